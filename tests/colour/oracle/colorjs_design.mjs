// Compares `pmx steps` and `pmx scheme` with colorjs.io on random cases:
// steps between random colours (greys among them, whose hue is missing) in
// every interpolation space with every hue method, and every scheme kind of
// random colours (greys among them, which have only a monochrome scheme).
// Every colour must be within one step per channel of colorjs.io's (CSS
// gamut mapping, 8 bits halves up), and at least 99 % of the cases equal.
// SHOW_NEAR=1 lists the cases one step apart.
// Usage: node colorjs_design.mjs PATH/TO/pmx [CASES_PER_COMMAND]
import { spawnSync } from 'node:child_process';
import Color from 'colorjs.io';
import { prng } from './gen_texts.mjs';
import { SPACES, HUES } from './colorjs_spaces.mjs';

const pmx = process.argv[2];
const count = Number(process.argv[3] || 1000);
const rand = prng(20261216);
const pick = (list) => list[Math.floor(rand() * list.length)];
const hex2 = (v) => v.toString(16).padStart(2, '0');

function randomHex() {
  const v = () => Math.floor(rand() * 256);
  if (rand() < 0.1) {
    const g = v();
    return `#${hex2(g)}${hex2(g)}${hex2(g)}`;
  }
  return `#${hex2(v())}${hex2(v())}${hex2(v())}`;
}

// The 8-bit colour, and each channel's value before rounding: where it sits
// on a half (within the arithmetic's noise, as interpolating two 8-bit
// colours in a gamma-encoded space often gives) either neighbour is exact.
const unrounded = (c) => c.to('srgb').toGamut({ method: 'css' }).coords
  .map((v) => Math.min(1, Math.max(0, v ?? 0)) * 255);
const to8 = (c) => unrounded(c).map((v) => Math.round(v));
const hexOf = (rgb) => `#${rgb.map(hex2).join('')}`;
const onHalf = (v) => Math.abs(v - Math.floor(v) - 0.5) < 1e-9;
const halves = {};
function equalOrHalf(line, colour) {
  const got = [1, 3, 5].map((i) => parseInt(line.slice(i, i + 2), 16));
  const raw = unrounded(colour);
  return got.every((g, i) => g === Math.round(raw[i]) || (onHalf(raw[i]) && Math.abs(Math.abs(g - raw[i]) - 0.5) < 1e-9));
}
const stepsApart = (a, b) => Math.max(...[1, 3, 5].map((i) => Math.abs(
  parseInt(a.slice(i, i + 2), 16) - parseInt(b.slice(i, i + 2), 16))));

function run(args) {
  const r = spawnSync(pmx, args);
  if (r.error) throw r.error;
  return { status: r.status, lines: r.stdout.toString().trim().split('\n').filter(Boolean), err: r.stderr.toString() };
}

// One tally per command: cases, exact cases, failures.
function compare(name, got, want, what, wantColours) {
  const t = (tallies[name] ??= { n: 0, exact: 0, failed: 0 });
  t.n++;
  const bad = got.status !== 0 || got.lines.length !== want.length ||
    got.lines.some((line, i) => !/^#[0-9a-f]{6}$/.test(line) || stepsApart(line, want[i]) > 1);
  if (bad) {
    t.failed++;
    if (t.failed <= 5) console.log(`MISMATCH ${what}\n  pmx:     ${got.lines.join(' ')} ${got.err}\n  colorjs: ${want.join(' ')}`);
  } else if (got.lines.every((line, i) => line === want[i])) {
    t.exact++;
  } else if (wantColours && got.lines.every((line, i) => equalOrHalf(line, wantColours[i]))) {
    t.exact++;
    halves[name] = (halves[name] ?? 0) + 1;
  } else if (process.env.SHOW_NEAR) {
    console.log(`NEAR ${what}\n  pmx:     ${got.lines.join(' ')}\n  colorjs: ${want.join(' ')}`);
  }
}
const tallies = {};

const NAMES = Object.keys(SPACES);
for (let i = 0; i < count; i++) {
  const a = randomHex();
  const b = randomHex();
  const n = i === 0 ? 256 : 2 + Math.floor(rand() * 11);
  const space = NAMES[i % NAMES.length];
  const hue = pick(HUES);
  const ca = new Color(a);
  const cb = new Color(b);
  const colours = Array.from({ length: n }, (_, k) => Color.mix(ca, cb, k / (n - 1),
    { space: SPACES[space], hue, premultiplied: true }));
  compare('steps', run(['steps', a, b, String(n), '--in', space, '--hue', hue]), colours.map((c) => hexOf(to8(c))),
    `steps ${a} ${b} ${n} --in ${space} --hue ${hue}`, colours);
}

const TURNS = {
  complementary: [0, 180], analogous: [-30, 0, 30], triadic: [0, 120, 240], split: [0, 150, 210],
  tetradic: [0, 90, 180, 270],
};
const KINDS = [...Object.keys(TURNS), 'monochrome'];
for (let i = 0; i < count; i++) {
  const colour = randomHex();
  const kind = KINDS[i % KINDS.length];
  const [l, c, h] = new Color(colour).to('oklch').coords;
  const got = run(['scheme', colour, kind]);
  const t = (tallies.scheme ??= { n: 0, exact: 0, failed: 0 });
  if (kind !== 'monochrome' && c < 0.0001) {
    // No hue: pmx must refuse, with status 1 and a reason.
    t.n++;
    if (got.status === 1 && got.lines.length === 0 && got.err.includes('achromatic')) t.exact++;
    else {
      t.failed++;
      console.log(`MISMATCH scheme ${colour} ${kind}: an achromatic colour, pmx gave ${got.lines} ${got.err}`);
    }
    continue;
  }
  const want = kind === 'monochrome'
    ? [0.30, 0.45, 0.60, 0.75, 0.90].map((light) => hexOf(to8(new Color('oklch', [light, c, h ?? 0]))))
    : TURNS[kind].map((turn) => hexOf(to8(new Color('oklch', [l, c, (h ?? 0) + turn]))));
  compare('scheme', got, want, `scheme ${colour} ${kind}`);
}

let ok = true;
for (const [name, t] of Object.entries(tallies)) {
  console.log(`${name}: ${t.n - t.failed}/${t.n} within one step, ${t.exact}/${t.n} exact` +
    ` (${halves[name] ?? 0} of them with a channel on an exact half, rounded the other way)`);
  if (t.failed > 0 || t.exact < 0.99 * t.n) ok = false;
}
console.log(ok ? 'all agree' : 'FAILED');
process.exitCode = ok ? 0 : 1;
