// Compares `pmx css --batch` with culori on a table of named cases and on
// 10,000 random colour texts per syntax. Hex must match exactly where no
// gamut mapping was needed and within one step per channel after it; every
// printed number must be within one unit of its last digit of culori's value
// (hues around the circle); names must match unless the two nearest named
// colours are equally near within 1e-6.
// Usage: node compare.mjs PATH/TO/pmx [PER_SYNTAX]
import { spawnSync } from 'node:child_process';
import { rgb8Of, formValues, NAME_LIST } from './culori_forms.mjs';
import { generators, prng } from './gen_texts.mjs';

const pmx = process.argv[2];
const perSyntax = Number(process.argv[3] || 10000);

const NAMED_CASES = [
  ...NAME_LIST,
  '#f80', '#F80A', '#ff800080', 'rgb(255 128 0)', 'rgba(255, 128, 0, 0.5)', 'rgb(50%, 0%, 100%)',
  'rgb(100% 128 none / 50%)', 'hsl(120deg 100% 25%)', 'hsla(240, 50%, 50%)', 'hsl(0.6667turn 50% 50%)',
  'hsl(266.667grad 50% 50%)', 'hsl(4.18879rad 50% 50% / 1)', 'hsl(none 0% 50%)', 'hwb(0 100% 100%)',
  'hwb(none 0% 0%)', 'hwb(200 30% 90%)', 'lab(100 0 0)', 'lab(50% 40% -40%)', 'lch(50 150 none)',
  'lch(60 200 300)', 'oklab(1.2 0.3 0.3)', 'oklab(0.5 0.4 0.4)', 'oklch(0.7 0.4 30)', 'oklch(100% 0 0)',
  'oklch(0.2 0.5 260)', 'oklch(0.95 0.3 110)', 'color(srgb 1 0.5 0)', 'color(srgb 1.2 -0.1 0.5)',
  'color(srgb-linear 1 0 1)', 'color(display-p3 1 0 0)', 'color(display-p3 0 1 0)',
  'color(xyz-d65 0.9504559270516716 1 1.0890577507598784)', 'color(xyz-d50 0.2 0.5 0.9)',
  'color(xyz 0.1 0.1 0.9)', '  rebeccapurple  ', '#663398',
];

const FORMS = ['hex', 'rgb', 'hsl', 'hwb', 'lab', 'lch', 'oklab', 'oklch', 'name'];
const DECIMALS = { rgb: [0, 0, 0], hsl: [1, 1, 1], hwb: [1, 1, 1], lab: [2, 2, 2], lch: [2, 2, 2],
  oklab: [4, 5, 5], oklch: [4, 5, 2] };
const HUE_AT = { hsl: 0, hwb: 0, lch: 2, oklch: 2 };

function numbersOf(text) {
  return text.replace(/^[a-z]+\(/, '').replace(/\)$/, '').split(' ').map((t) => t.replace('%', ''));
}

// One mismatch text, or '' when the pmx line agrees with culori.
function check(text, line) {
  const ours = rgb8Of(text);
  if (!ours) return `culori cannot read it, pmx wrote ${line}`;
  if (line.startsWith('error:')) return `pmx refused it: ${line}`;
  const forms = line.split(';');
  if (forms.length !== 9) return `pmx wrote ${forms.length} forms: ${line}`;
  const hex = forms[0];
  const got = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  const steps = got.map((v, i) => Math.abs(v - ours.rgb[i]));
  if (Math.max(...steps) > (ours.mapped ? 1 : 0)) {
    return `hex ${hex}, culori ${formValues(ours.rgb).hex}${ours.mapped ? ' (gamut mapped)' : ''}`;
  }
  // The forms of pmx's own 8-bit colour, so a mapping step apart does not
  // show again in every number.
  const want = formValues(got);
  for (let f = 1; f < 8; f++) {
    const key = FORMS[f];
    const nums = numbersOf(forms[f]);
    for (let i = 0; i < 3; i++) {
      const w = want[key][i];
      const isHue = HUE_AT[key] === i;
      if (isHue && (w === null || nums[i] === 'none')) {
        if ((w === null) !== (nums[i] === 'none')) return `${key} hue ${nums[i]}, culori ${w}`;
        continue;
      }
      let diff = Math.abs(Number(nums[i]) - w);
      if (isHue) diff = Math.min(diff, 360 - diff);
      if (!(diff <= 10 ** -DECIMALS[key][i] * 1.0000001)) return `${key} ${forms[f]}, culori ${want[key]}`;
    }
  }
  if (forms[8] !== want.name) {
    const a = want.distances;
    const i = NAME_LIST.indexOf(forms[8].replace('~', ''));
    const j = NAME_LIST.indexOf(want.name.replace('~', ''));
    if (!a || i < 0 || Math.abs(a[i] - a[j]) > 1e-6) return `name ${forms[8]}, culori ${want.name}`;
    tiesAccepted++;
  }
  return '';
}

let tiesAccepted = 0;
let culoriMapped = 0;
let culoriMappedWithinOne = 0;
const groups = [['named cases', NAMED_CASES]];
const rand = prng(20261214);
for (const [syntax, gen] of Object.entries(generators(rand))) {
  groups.push([syntax, Array.from({ length: perSyntax }, gen)]);
}
const all = groups.flatMap(([, texts]) => texts);
const run = spawnSync(pmx, ['css', '--batch'], { input: `${all.join('\n')}\n`, maxBuffer: 1 << 30 });
if (run.error) throw run.error;
const lines = run.stdout.toString().split('\n');

let failed = 0;
let at = 0;
for (const [syntax, texts] of groups) {
  let bad = 0;
  let mapped = 0;
  for (const text of texts) {
    const why = check(text, lines[at++]);
    const ours = rgb8Of(text, true);
    if (ours?.mapped) {
      mapped++;
      culoriMapped++;
      const got = [1, 3, 5].map((i) => parseInt(lines[at - 1].slice(i, i + 2), 16));
      if (got.every((v, k) => Math.abs(v - ours.culori[k]) <= 1)) culoriMappedWithinOne++;
    }
    if (why) {
      if (bad < 5) console.log(`MISMATCH ${syntax}: ${text}: ${why}`);
      bad++;
    }
  }
  failed += bad;
  console.log(`${syntax}: ${texts.length - bad}/${texts.length} agree (${mapped} gamut mapped)`);
}
console.log(`culori's own toGamut (an earlier draft) within one step: ${culoriMappedWithinOne}/${culoriMapped}`);
console.log(`nearest-name ties within 1e-6 accepted: ${tiesAccepted}`);
console.log(failed ? `FAILED: ${failed} texts disagree` : 'all agree');
process.exitCode = failed ? 1 : 0;
