// Checks `pmx css --batch` against Chromium's recorded answers on the corpus:
// pmx takes a text exactly when Chromium does, but refuses what depends on a
// page with a reason naming the page; inside sRGB its 8-bit colour and alpha
// equal Chromium's, one step allowed only where the exact value sits on a
// half. Where the recorded colour lies outside sRGB Chromium clips it, so
// pmx is held to CSS's gamut mapping (computed with culori) instead; each
// such case, and each case where Chromium's single-precision arithmetic
// lands on another step than double precision does, is listed in
// deviations.tsv with its reason, and a listed case must really deviate.
// The corpus must also be what gen_corpus.mjs writes.
// Usage: node compare.mjs PMX [--answers FILE] [--mismatches FILE] [--suggest]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i < 0 ? null : args[i + 1];
};
const pmx = args[0];
const answersPath = option('--answers') ?? path.join(here, 'chromium_answers.tsv');
const mismatchesPath = option('--mismatches');
const suggest = args.includes('--suggest');

let oracle;
try {
  oracle = await import('../oracle/culori_forms.mjs');
} catch (e) {
  console.error(`culori is not installed in tests/colour/oracle: scripts/test.sh installs it (${e.message})`);
  process.exit(1);
}
const { cssGamutMap, readColour, toRgb, toOklch } = oracle;
// colorjs.io follows CSS where culori and Chromium keep older arithmetic (rec2020's curve).
const { default: Color } = await import('../oracle/node_modules/colorjs.io/dist/color.js');
const COLORJS_SPACES = { 'display-p3': 'p3', 'a98-rgb': 'a98rgb', 'prophoto-rgb': 'prophoto', xyz: 'xyz-d65' };

// A colour text as colorjs.io reads it, color-mix() of two colours included; null when it cannot.
function colorjsColour(text) {
  let t = text.trim();
  // CSS closes what the text leaves open.
  t += ')'.repeat(Math.max(0, (t.match(/\(/g) ?? []).length - (t.match(/\)/g) ?? []).length));
  const mix = /^color-mix\(\s*in ([a-z0-9-]+)(?: (shorter|longer|increasing|decreasing) hue)?\s*,(.*)\)$/.exec(t);
  try {
    if (!mix) return new Color(t);
    const parts = [];
    let depth = 0;
    let start = 0;
    for (let i = 0; i <= mix[3].length; i++) {
      const ch = mix[3][i];
      if (ch === '(') depth++;
      if (ch === ')') depth--;
      if ((ch === ',' && depth === 0) || i === mix[3].length) {
        parts.push(mix[3].slice(start, i).trim());
        start = i + 1;
      }
    }
    if (parts.length !== 2) return null;
    const [a, b] = parts.map((part) => {
      const m = /^(?:([\d.]+)%\s+)?(.*?)(?:\s+([\d.]+)%)?$/.exec(part);
      return { colour: colorjsColour(m[2]), p: m[1] ?? m[3] };
    });
    if (!a.colour || !b.colour) return null;
    let p1 = a.p === undefined ? undefined : +a.p;
    let p2 = b.p === undefined ? undefined : +b.p;
    if (p1 === undefined && p2 === undefined) p1 = p2 = 50;
    else if (p1 === undefined) p1 = 100 - p2;
    else if (p2 === undefined) p2 = 100 - p1;
    const mixed = Color.mix(a.colour, b.colour, p2 / (p1 + p2), {
      space: COLORJS_SPACES[mix[1]] ?? mix[1], hue: mix[2] ?? 'shorter', premultiplied: true,
    });
    if (p1 + p2 < 100) mixed.alpha *= (p1 + p2) / 100;
    return mixed;
  } catch {
    return null;
  }
}
// culori reads neither comments nor upper case: give it the text without them.
const forCulori = (text) => text.replace(/\/\*[^]*?(\*\/|$)/g, ' ').toLowerCase();

// The colour in CSS's arithmetic, in double precision: culori's reading of
// the text or, where culori cannot read it (math, color-mix(), relative
// colours, light-dark(), escapes), of Chromium's computed value, which
// Chromium prints with six digits before any conversion to sRGB. A reading
// whose conversion overflows a double (a channel of 1e308) is passed over:
// CSS keeps such a colour finite. Where neither reads, deviations.tsv may
// give a text of the same colour ("read as ..."). Null for a legacy computed
// value, which Chromium has already rounded to 8 bits.
function exactColour(text, chromium) {
  const readAs = / read as (.+)$/.exec(deviations.get(text)?.reason ?? '')?.[1] ?? '';
  for (const t of [forCulori(text), /^rgba?\(/.test(chromium.value) ? '' : chromium.value, readAs]) {
    const colour = t && readColour(t);
    if (!colour) continue;
    const { l, c } = toOklch(colour);
    if (Number.isFinite(l) && Number.isFinite(c ?? 0)) return colour;
  }
  return null;
}

const afterTab = (line, n) => {
  let at = 0;
  for (let i = 0; i < n; i++) at = line.indexOf('\t', at) + 1;
  return [line.slice(0, at - 1).split('\t'), line.slice(at)];
};
const readLines = (file) => fs.readFileSync(file, 'utf8').split('\n').slice(0, -1);

const corpusText = fs.readFileSync(path.join(here, 'corpus.txt'), 'utf8');
const generated = spawnSync(process.execPath, [path.join(here, 'gen_corpus.mjs')], { maxBuffer: 1 << 28 });
if (generated.stdout.toString() !== corpusText) {
  console.log('corpus.txt is not what gen_corpus.mjs writes: regenerate it and refresh the answers');
  process.exit(1);
}
const corpus = corpusText.split('\n').slice(0, -1).map((line) => {
  const [[group], text] = afterTab(line, 1);
  return { group, text };
});
const answerLines = readLines(answersPath).filter((l) => !l.startsWith('#'));
if (answerLines.length !== corpus.length) {
  console.log(`${answersPath} has ${answerLines.length} answers for ${corpus.length} texts: refresh it`);
  process.exit(1);
}
const answers = answerLines.map((line, i) => {
  const [[supported, value, rgb, darkValue, darkRgb], text] = afterTab(line, 5);
  if (text !== corpus[i].text) {
    console.log(`answer ${i + 1} is for ${JSON.stringify(text)}, the corpus has ${JSON.stringify(corpus[i].text)}`);
    process.exit(1);
  }
  const colour = (v, c) => (v === '-' ? null : { value: v, srgb: c === '-' ? null : c.split(' ').map(Number) });
  const light = supported === '1' ? colour(value, rgb) : null;
  return { supported: supported === '1', light, dark: darkValue === '-' ? light : colour(darkValue, darkRgb) };
});

const deviations = new Map();
for (const line of readLines(path.join(here, 'deviations.tsv'))) {
  if (line.startsWith('#') || line === '') continue;
  const [[kind], rest] = afterTab(line, 1);
  const tab = rest.lastIndexOf('\t');
  deviations.set(rest.slice(0, tab), { kind, reason: rest.slice(tab + 1), used: false });
}

// Chromium's colour as 8-bit channels and alpha, each with the steps it allows.
const HALF = 0.002; // steps: six printed digits and single precision stay well inside
const NEAR = 0.05; // steps: the error of Chromium's single-precision mixing
const steps = (x) => {
  const f = x - Math.floor(x);
  return Math.abs(f - 0.5) < HALF ? [Math.floor(x), Math.floor(x) + 1] : [Math.floor(x + 0.5)];
};
const clamp01 = (v) => Math.min(1, Math.max(0, v));
const OUTSIDE = 1e-4;
function chromiumColour(c) {
  if (!c.srgb || c.srgb.some(Number.isNaN)) return null;
  const [r, g, b, a] = c.srgb;
  const legacy = /^rgba?\(/.test(c.value);
  const ints = legacy ? c.value.match(/[\d.]+/g).slice(0, 3).map(Number) : null;
  // Legacy colours are computed to 8 bits by Chromium; their floats only show halves.
  const channel = (v, i) => {
    const allowed = steps(clamp01(v) * 255);
    return legacy && !allowed.includes(ints[i]) ? [ints[i]] : allowed;
  };
  return {
    rgb: [r, g, b].map(channel),
    alpha: steps(clamp01(a) * 255),
    outside: !legacy && [r, g, b].some((v) => v < -OUTSIDE || v > 1 + OUTSIDE),
    legacy,
    srgb: [r, g, b],
  };
}

// pmx's answer on one line of --json output.
function pmxColour(line) {
  let j;
  try {
    j = JSON.parse(line);
  } catch {
    return { error: `unreadable output ${line}` };
  }
  if (j.error !== undefined) return { error: j.error };
  const rgb = [1, 3, 5].map((i) => parseInt(j.hex.slice(i, i + 2), 16));
  let alpha = 1;
  // pmx prints alpha with up to four decimals, trailing zeros dropped.
  let digits = 6;
  const a = j.alpha ?? /\/ ([\d.]+)\)$/.exec(j.rgb ?? '')?.[1];
  if (a === undefined && j.hex.length === 9) {
    alpha = parseInt(j.hex.slice(7, 9), 16) / 255;
  } else if (a !== undefined) {
    alpha = Number(a);
    digits = Math.max(4, String(a).includes('.') ? String(a).split('.')[1].length : 0);
  }
  return { rgb, alpha, digits, hex: j.hex };
}

function runPmx(texts, extra) {
  if (!texts.length) return [];
  const run = spawnSync(pmx, ['css', '--batch', '--json', ...extra], {
    input: `${texts.join('\n')}\n`,
    maxBuffer: 1 << 28,
  });
  if (run.error) throw run.error;
  const lines = run.stdout.toString().split('\n');
  if (lines.length < texts.length) {
    return texts.map(() => ({ error: `pmx css --batch ${extra.join(' ')} failed: ${run.stderr.toString().trim()}` }));
  }
  return lines.slice(0, texts.length).map(pmxColour);
}

const show = (c) => `rgb(${c.rgb.map((s) => s.join('|')).join(' ')}) alpha ${c.alpha.join('|')}/255`;
const showPmx = (p) => (p.error !== undefined ? `error: ${p.error}` : `${p.hex} alpha ${+p.alpha.toFixed(6)}`);

// What a recorded colour asks of pmx: Chromium's steps, and CSS's mapping
// where Chromium's colour lies outside sRGB and clipping it gives another colour.
function expectation(text, chromium) {
  const want = chromiumColour(chromium);
  if (!want || want.legacy) return { want, mapped: null, exact: null };
  const exact = exactColour(text, chromium);
  // Outside sRGB by Chromium's conversion or by the exact one: Chromium's
  // single precision turns an enormous chroma into black.
  const out = (v) => Math.abs((v || 0) - 0.5) > 0.5 + OUTSIDE;
  if (exact) {
    const { r, g, b } = toRgb(exact);
    if ([r, g, b].some(out)) want.outside = true;
  }
  if (!want.outside) {
    // Where Chromium's step is not one that double precision allows.
    const steps8 = exactSteps(text, chromium);
    const agree = !steps8 || steps8.every((a, i) => want.rgb[i].some((s) => a.includes(s)));
    return { want, mapped: null, exact: agree ? null : steps8 };
  }
  const inGamut = cssGamutMap(exact ?? { mode: 'rgb', r: want.srgb[0], g: want.srgb[1], b: want.srgb[2] });
  const mapped = [inGamut.r, inGamut.g, inGamut.b].map((v) => Math.round(clamp01(v) * 255));
  const differs = mapped.some((v, i) => v !== want.rgb[i][0]);
  return { want, mapped: differs ? mapped : null, exact: null };
}

// The steps CSS's exact arithmetic allows inside sRGB, or null.
function exactSteps(text, chromium) {
  const exact = exactColour(text, chromium);
  if (!exact) return null;
  const { r, g, b } = toRgb(exact);
  return [r, g, b].map((v) => steps(clamp01(v || 0) * 255));
}

// Why pmx's colour disagrees with what is expected, or '' when it agrees.
function colourMismatch(text, chromium, { want, mapped, exact }, ours, dev) {
  const alphaSlack = 0.5 + 255 * 0.5 * 10 ** -ours.digits + 1e-6;
  if (!want.alpha.some((s) => Math.abs(ours.alpha * 255 - s) <= alphaSlack)) {
    return `${showPmx(ours)}, Chromium alpha ${want.alpha.join('|')}/255`;
  }
  if (dev?.kind === 'rec2020') {
    // CSS decodes rec2020 with BT.1886's gamma 2.4, Chromium with BT.2020's camera curve.
    const readAs = / read as (.+)$/.exec(dev.reason)?.[1];
    const colour = [readAs, forCulori(text), chromium.value].map((t) => t && colorjsColour(t)).find(Boolean);
    if (!colour) return 'listed as rec2020, but colorjs.io reads neither the text nor Chromium\'s value';
    const srgb = colour.to('srgb');
    const mappedToo = !srgb.inGamut();
    const ref = srgb.toGamut({ space: 'srgb', method: 'css' }).coords.map((v) => steps(clamp01(v || 0) * 255));
    // Listed for the scheme where Chromium's colour is another: light-dark() has one of each.
    if (ref.some((a, i) => !want.rgb[i].some((s) => a.includes(s)))) dev.used = true;
    // Mapping may land one step from colorjs.io's, as with culori.
    const slack = mappedToo ? 1 : 0;
    return ref.every((a, i) => a.some((s) => Math.abs(s - ours.rgb[i]) <= slack)) ? '' :
      `${showPmx(ours)}, colorjs.io gives rgb(${ref.map((a) => a.join('|')).join(' ')}) where Chromium gives ${show(want)}`;
  }
  if (mapped) {
    // Mapping may land one step apart where culori's conversions and pmx's round differently.
    return mapped.every((v, i) => Math.abs(v - ours.rgb[i]) <= 1) ? '' :
      `${showPmx(ours)}, CSS maps it to rgb(${mapped.join(' ')}) where Chromium clips to ${show(want)}`;
  }
  if (exact) {
    return exact.every((a, i) => a.includes(ours.rgb[i])) ? '' :
      `${showPmx(ours)}, double precision gives rgb(${exact.map((a) => a.join('|')).join(' ')}) where Chromium gives ${show(want)}`;
  }
  if (dev?.kind === 'ref') {
    // Chromium computes this colour wrongly; the reason names the right one.
    const readAs = / read as (.+)$/.exec(dev.reason)?.[1];
    const colour = readAs && readColour(readAs);
    if (!colour) return 'listed as ref, but names no colour culori reads';
    const { r, g, b } = toRgb(colour);
    const ref = [r, g, b].map((v) => steps(clamp01(v || 0) * 255));
    if (ref.every((a, i) => want.rgb[i].some((s) => a.includes(s)))) return 'listed as ref, but Chromium agrees';
    dev.used = true;
    return ref.every((a, i) => a.includes(ours.rgb[i])) ? '' :
      `${showPmx(ours)}, ${readAs} is rgb(${ref.map((a) => a.join('|')).join(' ')}) where Chromium gives ${show(want)}`;
  }
  if (dev?.kind === 'near') {
    // A colour Chromium mixes or derives in single precision, a channel of
    // it within NEAR of a half: the exact value may lie on either side.
    const near = want.srgb.map((v) => Math.abs(((clamp01(v) * 255) % 1) - 0.5) < NEAR);
    if (want.legacy || !near.some(Boolean)) return 'listed as near, but no channel of Chromium\'s is near a half';
    dev.used = true;
    const wide = want.rgb.map((a, i) => (near[i] ? [Math.floor(clamp01(want.srgb[i]) * 255), Math.floor(clamp01(want.srgb[i]) * 255) + 1] : a));
    return wide.every((a, i) => a.includes(ours.rgb[i])) ? '' : `${showPmx(ours)}, Chromium ${show(want)}`;
  }
  if (dev?.kind === 'clamp') {
    // CSS converts the colour as written and clips the result to sRGB.
    const colour = readColour(forCulori(text));
    if (!colour || !want.legacy) return 'listed as clamp, but is no legacy colour culori reads';
    const { r, g, b } = toRgb(colour);
    const clipped = [r, g, b].map((v) => steps(clamp01(v || 0) * 255));
    if (clipped.every((a, i) => want.rgb[i].some((s) => a.includes(s)))) return 'listed as clamp, but Chromium agrees';
    dev.used = true;
    return clipped.every((a, i) => a.includes(ours.rgb[i])) ? '' :
      `${showPmx(ours)}, CSS gives rgb(${clipped.map((a) => a.join('|')).join(' ')}) where Chromium gives ${show(want)}`;
  }
  // Where the exact value sits on a half, either neighbour is right.
  const steps8 = want.legacy ? null : exactSteps(text, chromium);
  const allowed = want.rgb.map((a, i) => (steps8 ? [...a, ...steps8[i]] : a));
  if (allowed.every((a, i) => a.includes(ours.rgb[i]))) return '';
  const hint = steps8 ? `, double precision rgb(${steps8.map((a) => a.join('|')).join(' ')})` : '';
  return `${showPmx(ours)}, Chromium ${show(want)}${hint}`;
}

const page = corpus.map((c) => c.group.startsWith('page'));
const light = runPmx(corpus.map((c) => c.text), []);
const darkAt = corpus.map((c, i) => i).filter((i) => !page[i] && answers[i].dark !== answers[i].light);
const dark = runPmx(darkAt.map((i) => corpus[i].text), ['--dark']);
const darkOf = new Map(darkAt.map((i, k) => [i, dark[k]]));

const mismatches = [];
const tally = new Map();
const suggestions = [];
const gaps = [];
corpus.forEach(({ group, text }, i) => {
  const answer = answers[i];
  const dev = deviations.get(text);
  const problems = [];
  const ours = light[i];
  if (page[i]) {
    if (answer.supported && !/page/i.test(ours.error ?? '')) {
      problems.push(['depends on the page (Chromium takes it)', showPmx(ours)]);
    } else if (!answer.supported && ours.error === undefined) {
      problems.push(['refused', showPmx(ours)]);
    }
  } else if (dev?.kind === 'accept') {
    dev.used = true;
    if ((ours.error === undefined) === answer.supported) {
      problems.push([`${answer.supported ? 'taken' : 'refused'}, listed as read otherwise`, showPmx(ours)]);
    }
  } else if (answer.supported) {
    for (const [scheme, chromium, pmxAnswer] of [['', answer.light, ours], ['dark: ', answer.dark, darkOf.get(i)]]) {
      if (!pmxAnswer) continue;
      const expected = expectation(text, chromium);
      if (!expected.want) {
        problems.push([`${scheme}${chromium.value}`, 'no sRGB value recorded']);
        continue;
      }
      if (dev?.kind === 'rec2020') {
        expected.mapped = null;
        expected.exact = null;
      }
      if (expected.mapped) {
        if (dev?.kind === 'gamut') {
          dev.used = true;
        } else {
          problems.push([`${scheme}${chromium.value} clipped to ${show(expected.want)}`,
            `CSS maps it to rgb(${expected.mapped.join(' ')}): list it in deviations.tsv as gamut`]);
          suggestions.push(`gamut\t${text}\tChromium clips, CSS maps`);
        }
      }
      if (expected.exact) {
        if (dev?.kind === 'float') {
          dev.used = true;
        } else {
          problems.push([`${scheme}${chromium.value} is ${show(expected.want)}`,
            `double precision gives rgb(${expected.exact.map((a) => a.join('|')).join(' ')}): list it in deviations.tsv as float`]);
          suggestions.push(`float\t${text}\tChromium converts in single precision`);
        }
      }
      if (pmxAnswer.error !== undefined) {
        problems.push([`${scheme}taken: ${chromium.value}`, showPmx(pmxAnswer)]);
        continue;
      }
      const why = colourMismatch(text, chromium, expected, pmxAnswer, dev);
      if (why) problems.push([`${scheme}${chromium.value}`, why]);
    }
  } else if (ours.error === undefined) {
    problems.push(['refused', showPmx(ours)]);
  }
  const t = tally.get(group) ?? { total: 0, bad: 0 };
  t.total++;
  if (dev?.kind === 'gap') {
    // What pmx does not read yet, each case named: reported, not failed on.
    dev.used = true;
    if (problems.length) gaps.push(`${group}\t${text}\t${dev.reason}`);
    else gaps.push(`${group}\t${text}\tclosed: pmx agrees now, remove it from deviations.tsv`);
  } else if (problems.length) {
    t.bad++;
    for (const [chromium, pmxSide] of problems) mismatches.push(`${group}\t${text}\tChromium: ${chromium}\tpmx: ${pmxSide}`);
  }
  tally.set(group, t);
});
for (const [text, dev] of deviations) {
  if (!dev.used) mismatches.push(`deviations.tsv\t${text}\tlisted as ${dev.kind}, but it is not one`);
}

for (const [group, t] of tally) console.log(`${group}: ${t.total - t.bad}/${t.total} agree`);
for (const g of gaps) console.log(`GAP ${g}`);
for (const m of mismatches.slice(0, 40)) console.log(`MISMATCH ${m}`);
if (mismatchesPath) {
  fs.writeFileSync(mismatchesPath, `# ${new Date().toISOString()}: ${mismatches.length} mismatches of pmx against Chromium (group, text, Chromium, pmx)\n${mismatches.join('\n')}\n`);
}
if (suggest) console.log(suggestions.join('\n'));
console.log(mismatches.length ? `FAILED: ${mismatches.length} mismatches` :
  `all ${corpus.length} texts agree${gaps.length ? `, but for the ${gaps.length} gaps listed` : ''}`);
process.exitCode = mismatches.length ? 1 : 0;
