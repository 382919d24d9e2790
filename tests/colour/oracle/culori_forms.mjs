// The nine web forms of a CSS colour text, computed with culori: the
// independent side of the web colour tests and benchmark. As a program it
// reads one colour text per line and writes the forms joined by ";" (or
// "error: ...") per line, like `pmx css --batch`.
import {
  parse, converter, inGamut, toGamut, differenceEuclidean, colorsNamed,
} from 'culori';

const toRgb = converter('rgb');
const toHsl = converter('hsl');
const toHwb = converter('hwb');
const toLab = converter('lab');
const toLch = converter('lch');
const toOklab = converter('oklab');
const toOklch = converter('oklch');
const rgbInGamut = inGamut('rgb');
const culoriToGamut = toGamut('rgb', 'oklch', differenceEuclidean('oklch'), 0.02);
const okDistance = differenceEuclidean('oklab');

const clamp01 = (v) => Math.min(1, Math.max(0, v || 0));
const to8 = (v) => Math.round(clamp01(v) * 255);
const clip = (c) => ({ mode: 'rgb', r: clamp01(c.r), g: clamp01(c.g), b: clamp01(c.b) });

// The gamut mapping steps of the current CSS Color 4 draft on culori's
// conversions. culori's own toGamut follows an earlier draft (no early
// return of a clip within the JND, no exit once the clip is close enough).
export function cssGamutMap(colour) {
  const origin = toOklch(colour);
  const l = origin.l || 0;
  if (l >= 1) return { mode: 'rgb', r: 1, g: 1, b: 1 };
  if (l <= 0) return { mode: 'rgb', r: 0, g: 0, b: 0 };
  const rgb = toRgb(colour);
  if (rgbInGamut(rgb)) return rgb;
  const JND = 0.02;
  const EPSILON = 0.0001;
  let current = { mode: 'oklch', l, c: origin.c || 0, h: origin.h || 0 };
  let clipped = clip(toRgb(current));
  let e = okDistance(clipped, current);
  if (e < JND) return clipped;
  let min = 0;
  let max = current.c;
  let minInGamut = true;
  while (max - min > EPSILON) {
    const chroma = (min + max) / 2;
    current = { ...current, c: chroma };
    const candidate = toRgb(current);
    if (minInGamut && rgbInGamut(candidate)) {
      min = chroma;
      continue;
    }
    clipped = clip(candidate);
    e = okDistance(clipped, current);
    if (e < JND) {
      if (JND - e < EPSILON) return clipped;
      minInGamut = false;
      min = chroma;
    } else {
      max = chroma;
    }
  }
  return clipped;
}

// rgb(), hsl() and hwb() clamp (culori reads color(srgb) as rgb too, but CSS
// maps it); every other colour outside sRGB is mapped.
const CLAMPED = new Set(['rgb', 'hsl', 'hwb']);

// A CSS colour text as 8-bit sRGB: { rgb: [r, g, b], mapped, culori } or
// null; `culori` is what culori's own toGamut gives for a mapped colour.
// culori does not take blanks around the text, CSS does.
export function rgb8Of(text, withCuloriMapping = false) {
  const trimmed = text.trim();
  const colour = parse(trimmed);
  if (!colour) return null;
  let rgb = toRgb(colour);
  let mapped = false;
  let culori = null;
  const clamps = CLAMPED.has(colour.mode) && !/^color\(/i.test(trimmed);
  if (!clamps && (!rgbInGamut(rgb) || (toOklch(colour).l || 0) >= 1)) {
    mapped = !rgbInGamut(rgb);
    if (withCuloriMapping) culori = culoriToGamut(colour);
    rgb = cssGamutMap(colour);
  }
  const eight = (c) => [to8(c.r), to8(c.g), to8(c.b)];
  return { rgb: eight(rgb), mapped, culori: culori && eight(culori) };
}

// culori's reading of a CSS colour text, or null; culori throws on some
// texts it cannot read.
export function readColour(text) {
  try {
    return parse(text.trim()) ?? null;
  } catch {
    return null;
  }
}
export { toRgb, toOklch };

const NAMES = Object.keys(colorsNamed).sort();
const hex2 = (v) => v.toString(16).padStart(2, '0');
const hexOf = ([r, g, b]) => `#${hex2(r)}${hex2(g)}${hex2(b)}`;
const NAMED = NAMES.map((name) => ({
  name,
  hex: hexOf([colorsNamed[name] >> 16, (colorsNamed[name] >> 8) & 255, colorsNamed[name] & 255]),
}));
NAMED.forEach((n) => { n.ok = toOklab(n.hex); });

const NO_HUE = 0.0001;

// The unrounded numbers of each form; a hue is null when there is none.
export function formValues([r, g, b]) {
  const base = { mode: 'rgb', r: r / 255, g: g / 255, b: b / 255 };
  const hex = hexOf([r, g, b]);
  const hsl = toHsl(base);
  const hwb = toHwb(base);
  const lab = toLab(base);
  const lch = toLch(base);
  const oklab = toOklab(base);
  const oklch = toOklch(base);
  const noHsl = !hsl.s || hsl.h === undefined;
  const hue = (c) => (c.c < NO_HUE || c.h === undefined ? null : c.h);
  let name = NAMED.find((n) => n.hex === hex)?.name;
  let distances = null;
  if (!name) {
    distances = NAMED.map((n) => okDistance(n.ok, oklab));
    let best = 0;
    distances.forEach((d, i) => { if (d < distances[best]) best = i; });
    name = `~${NAMED[best].name}`;
  }
  return {
    hex,
    rgb: [r, g, b],
    hsl: [noHsl ? null : hsl.h, hsl.s * 100, hsl.l * 100],
    hwb: [noHsl ? null : hwb.h, hwb.w * 100, hwb.b * 100],
    lab: [lab.l, lab.a, lab.b],
    lch: [lch.l, lch.c, hue(lch)],
    oklab: [oklab.l, oklab.a, oklab.b],
    oklch: [oklch.l, oklch.c, hue(oklch)],
    name,
    distances,
  };
}

export const NAME_LIST = NAMES;

export function fmt(v, decimals) {
  let s = v.toFixed(decimals);
  if (s.includes('.')) s = s.replace(/0+$/, '').replace(/\.$/, '');
  return s === '-0' ? '0' : s;
}
const hueText = (h, d) => (h === null ? 'none' : (fmt(h, d) === '360' ? '0' : fmt(h, d)));

export function formTexts(v) {
  const f1 = (x) => fmt(x, 1);
  const f2 = (x) => fmt(x, 2);
  const f4 = (x) => fmt(x, 4);
  const f5 = (x) => fmt(x, 5);
  return [
    v.hex,
    `rgb(${v.rgb.join(' ')})`,
    `hsl(${hueText(v.hsl[0], 1)} ${f1(v.hsl[1])}% ${f1(v.hsl[2])}%)`,
    `hwb(${hueText(v.hwb[0], 1)} ${f1(v.hwb[1])}% ${f1(v.hwb[2])}%)`,
    `lab(${v.lab.map(f2).join(' ')})`,
    `lch(${f2(v.lch[0])} ${f2(v.lch[1])} ${hueText(v.lch[2], 2)})`,
    `oklab(${f4(v.oklab[0])} ${f5(v.oklab[1])} ${f5(v.oklab[2])})`,
    `oklch(${f4(v.oklch[0])} ${f5(v.oklch[1])} ${hueText(v.oklch[2], 2)})`,
    v.name,
  ];
}

async function main() {
  const { createInterface } = await import('node:readline');
  const rl = createInterface({ input: process.stdin, crlfDelay: Infinity });
  const out = [];
  let bad = false;
  const flush = () => { process.stdout.write(out.join('')); out.length = 0; };
  for await (const line of rl) {
    const c = rgb8Of(line);
    if (!c) {
      bad = true;
      out.push(`error: cannot parse "${line}"\n`);
    } else {
      out.push(`${formTexts(formValues(c.rgb)).join(';')}\n`);
    }
    if (out.length >= 4096) flush();
  }
  flush();
  process.exitCode = bad ? 1 : 0;
}

if (import.meta.url === `file://${process.argv[1]}`) main();
