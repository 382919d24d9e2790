// Compares the core's color-mix() arithmetic (through tests/colour's
// css_mix_probe) with colorjs.io on random mixes over every interpolation
// space and hue method: colours in every space, in and out of sRGB, greys
// (whose hue is powerless), missing components in the space mixed in,
// alpha (premultiplied), and every form of the two percentages. Each 8-bit
// result must be within one step per channel of colorjs.io's, and at least
// 99 % of them equal; alpha must agree.
// Usage: node colorjs_mix.mjs [EMULATOR] PATH/TO/css_mix_probe
import { spawnSync } from 'node:child_process';
import Color from 'colorjs.io';
import { prng } from './gen_texts.mjs';
import { SPACES, HUES } from './colorjs_spaces.mjs';

const [probe, ...probeArgs] = process.argv.slice(2);
const count = 4000;

const NAMES = Object.keys(SPACES);

// A range per channel for colours written directly in a space, wider than
// sRGB.
const RANGES = {
  hsl: [[0, 360], [0, 100], [0, 100]], hwb: [[0, 360], [0, 60], [0, 60]],
  lab: [[0, 100], [-125, 125], [-125, 125]], lch: [[0, 100], [0, 150], [0, 360]],
  oklab: [[0, 1], [-0.4, 0.4], [-0.4, 0.4]], oklch: [[0, 1], [0, 0.4], [0, 360]],
};
const RGB_RANGE = [[-0.1, 1.1], [-0.1, 1.1], [-0.1, 1.1]];

const rand = prng(20261215);
const pick = (list) => list[Math.floor(rand() * list.length)];
const between = ([lo, hi]) => lo + rand() * (hi - lo);

// colorjs.io clips a colour into a bounded interpolation space (the rgb
// spaces, and sRGB for hsl and hwb) before mixing; CSS interpolates the
// converted values as they are. Mixes in those spaces take colours inside
// them, where the two agree; the core's tests cover the rest.
const BOUNDED = { hsl: 'srgb', hwb: 'srgb' };
for (const name of ['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020']) BOUNDED[name] = name;

// One colour: [css space name, coords (null: missing), alpha (null: missing)].
function randomColour(mixSpace) {
  const space = rand() < 0.3 ? mixSpace : pick(NAMES);
  const gamut = SPACES[BOUNDED[mixSpace] || 'srgb'];
  let coords;
  const kind = rand();
  if (kind < 0.1) {
    const v = rand();
    coords = new Color('srgb', [v, v, v]).to(SPACES[space]).coords;
  } else if (kind < 0.55 || BOUNDED[mixSpace]) {
    coords = new Color(gamut, [rand(), rand(), rand()]).to(SPACES[space]).coords;
  } else {
    coords = (RANGES[space] || RGB_RANGE).map(between);
  }
  coords = coords.slice();
  // Missing components where colorjs.io and CSS agree on them: in the space
  // mixed in (carrying them into another space is tested in the core).
  if (space === mixSpace && rand() < 0.2) coords[Math.floor(rand() * 3)] = null;
  const a = rand();
  const alpha = a < 0.6 ? 1 : a < 0.95 ? Math.round(rand() * 1000) / 1000 : null;
  return [space, coords, alpha];
}

function percentages() {
  const k = rand();
  const p = () => Math.round(rand() * 1000) / 10;
  if (k < 0.25) return [null, null];
  if (k < 0.45) return [p(), null];
  if (k < 0.65) return [null, p()];
  if (k < 0.68) return [0, 0];
  return [p(), p()];
}

const word = (v) => (v === null ? 'none' : String(v));
const cases = [];
for (let i = 0; i < count; i++) {
  const space = NAMES[i % NAMES.length];
  const hue = HUES[Math.floor(i / NAMES.length) % HUES.length];
  cases.push({ space, hue, a: randomColour(space), b: randomColour(space), p: percentages() });
}
const lines = cases.map(({ space, hue, a, b, p }) => [space, hue, ...p.map((v) => (v === null ? '-' : v)),
  a[0], ...a[1].map(word), word(a[2]), b[0], ...b[1].map(word), word(b[2])].join(' '));
const run = spawnSync(probe, probeArgs, { input: `${lines.join('\n')}\n`, maxBuffer: 1 << 28 });
if (run.error) throw run.error;
if (run.status !== 0) throw new Error(`${probe} failed: ${run.stderr}`);
const out = run.stdout.toString().trim().split('\n');

// CSS Color 5's percentage normalisation: colorjs.io mixes at a progress.
function normalised([p1, p2]) {
  if (p1 === null && p2 === null) [p1, p2] = [50, 50];
  else if (p2 === null) p2 = 100 - p1;
  else if (p1 === null) p1 = 100 - p2;
  const sum = p1 + p2;
  if (sum === 0) return null;
  return { progress: p2 / sum, alphaScale: sum < 100 ? sum / 100 : 1 };
}

// A grey converted into hsl or hwb has a powerless hue, missing in CSS;
// colorjs.io keeps the hue that rounding gives it (the channels of a grey
// from another space differ by 1e-16). Such colours are handed to colorjs.io
// converted, with the hue missing.
let greyHues = 0;
function inMixSpace([space, coords, alpha], mixSpace) {
  const c = new Color(SPACES[space], coords, alpha);
  if (space === mixSpace || (mixSpace !== 'hsl' && mixSpace !== 'hwb')) return c;
  const m = c.to(SPACES[mixSpace]);
  const [h, x, y] = m.coords;
  const grey = mixSpace === 'hsl' ? Math.abs(x) < 1e-9 : x + y >= 100 - 1e-9;
  if (!grey || h === null) return c;
  greyHues++;
  return new Color(SPACES[mixSpace], [null, x, y], m.alpha);
}

const to8 = (c) => {
  const mapped = c.to('srgb').toGamut({ method: 'css' }).coords;
  return mapped.map((v) => Math.round(Math.min(1, Math.max(0, v ?? 0)) * 255));
};

let exact = 0;
let within = 0;
let failed = 0;
let invalid = 0;
const perSpace = {};
cases.forEach((k, i) => {
  const line = lines[i];
  const got = out[i];
  const n = normalised(k.p);
  const tally = (perSpace[`${k.space} ${k.hue}`] ??= { n: 0, exact: 0 });
  tally.n++;
  if (!n) {
    if (got !== 'invalid') {
      failed++;
      console.log(`MISMATCH ${line}: percentages add up to 0, probe gave ${got}`);
    } else {
      invalid++;
      tally.exact++;
    }
    return;
  }
  const ca = inMixSpace(k.a, k.space);
  const cb = inMixSpace(k.b, k.space);
  const want = Color.mix(ca, cb, n.progress, { space: SPACES[k.space], hue: k.hue, premultiplied: true });
  const wantAlpha = (want.alpha ?? 1) * n.alphaScale;
  const want8 = to8(want);
  const parts = got.split(' ');
  const got8 = [1, 3, 5].map((j) => parseInt(parts[4].slice(j, j + 2), 16));
  const gotAlpha = parts[3] === 'none' ? 1 : Number(parts[3]);
  const steps = Math.max(...got8.map((v, j) => Math.abs(v - want8[j])));
  if (steps === 0) {
    exact++;
    tally.exact++;
  }
  if (steps <= 1 && Math.abs(gotAlpha - wantAlpha) < 1e-9) {
    within++;
  } else {
    failed++;
    if (failed <= 10) {
      console.log(`MISMATCH ${line}\n  probe:    ${got}\n  colorjs:  ${want.coords.join(' ')} ${wantAlpha} ` +
        `rgb(${want8.join(' ')})`);
    }
  }
});
const valid = cases.length - invalid;
for (const [key, t] of Object.entries(perSpace)) if (t.exact < t.n) console.log(`${key}: ${t.exact}/${t.n} exact`);
console.log(`${cases.length} mixes (${invalid} with percentages adding up to 0): ${within}/${valid} within one step, ` +
  `${exact}/${valid} exact; ${greyHues} greys converted into hsl or hwb given to colorjs.io with a missing hue`);
const ok = failed === 0 && exact >= 0.99 * valid;
console.log(ok ? 'all agree' : `FAILED: ${failed} differ, ${exact} exact of ${valid}`);
process.exitCode = ok ? 0 : 1;
