// Random CSS colour texts of every syntax, the same for a given seed.
// As a program: node gen_texts.mjs COUNT [SEED] [--with-mix] writes COUNT
// texts, the syntaxes taking turns (with color-mix() and relative colours
// among them after --with-mix).
import { NAME_LIST } from './culori_forms.mjs';

export function prng(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function generators(rand) {
  const num = (lo, hi, dec = 3) => +(lo + rand() * (hi - lo)).toFixed(dec);
  const pick = (list) => list[Math.floor(rand() * list.length)];
  const hexDigits = (n) => Array.from({ length: n }, () => pick('0123456789abcdefABCDEF')).join('');
  const alpha = (sep) => (rand() < 0.2 ? `${sep}${num(0, 1, 2)}` : '');
  const hue = () => {
    const h = num(-30, 400, 2);
    return pick([`${h}`, `${h}deg`, `${+(h / 360).toFixed(5)}turn`]);
  };
  const modern = (fn, parts) => `${fn}(${parts.join(' ')}${alpha(' / ')})`;
  return {
    hex: () => `#${hexDigits(pick([3, 4, 6, 8]))}`,
    rgb: () => {
      if (rand() < 0.5) {
        const pct = rand() < 0.3;
        const v = () => (pct ? `${num(0, 100, 1)}%` : `${Math.floor(rand() * 256)}`);
        return `${pick(['rgb', 'rgba'])}(${v()}, ${v()}, ${v()}${alpha(', ')})`;
      }
      const v = () => (rand() < 0.2 ? `${num(0, 100, 2)}%` : `${num(0, 255, 2)}`);
      return modern('rgb', [v(), v(), v()]);
    },
    hsl: () => (rand() < 0.5
      ? `${pick(['hsl', 'hsla'])}(${num(0, 360, 1)}, ${num(0, 100, 1)}%, ${num(0, 100, 1)}%${alpha(', ')})`
      : modern('hsl', [hue(), `${num(0, 100, 2)}%`, `${num(0, 100, 2)}%`])),
    hwb: () => modern('hwb', [hue(), `${num(0, 60, 2)}%`, `${num(0, 60, 2)}%`]),
    lab: () => modern('lab', [`${num(0, 100, 2)}`, `${num(-125, 125, 2)}`, `${num(-125, 125, 2)}`]),
    lch: () => modern('lch', [`${num(0, 100, 2)}`, `${num(0, 150, 2)}`, hue()]),
    oklab: () => modern('oklab', [`${num(0, 1, 4)}`, `${num(-0.4, 0.4, 4)}`, `${num(-0.4, 0.4, 4)}`]),
    oklch: () => modern('oklch', [`${num(0, 1, 4)}`, `${num(0, 0.4, 4)}`, hue()]),
    'color-srgb': () => `color(srgb ${num(-0.1, 1.1, 4)} ${num(0, 1, 4)} ${num(0, 1, 4)})`,
    'color-srgb-linear': () => `color(srgb-linear ${num(0, 1, 4)} ${num(0, 1, 4)} ${num(0, 1, 4)})`,
    'color-display-p3': () => `color(display-p3 ${num(0, 1, 4)} ${num(0, 1, 4)} ${num(0, 1, 4)})`,
    'color-xyz-d50': () => `color(xyz-d50 ${num(0, 1, 4)} ${num(0, 1, 4)} ${num(0, 1, 4)})`,
    'color-xyz-d65': () => `color(xyz-d65 ${num(0, 1, 4)} ${num(0, 1, 4)} ${num(0, 1, 4)})`,
    named: () => pick(NAME_LIST),
  };
}

// color-mix() and relative colours, which culori does not read: only the
// benchmark's input has them, not the culori comparison.
export function mixGenerators(rand) {
  const base = generators(rand);
  const pick = (list) => list[Math.floor(rand() * list.length)];
  const colour = () => base[pick(['hex', 'rgb', 'hsl', 'lab', 'oklch', 'named'])]();
  const pct = () => (rand() < 0.5 ? '' : ` ${Math.floor(rand() * 101)}%`);
  const spaces = ['srgb', 'srgb-linear', 'display-p3', 'lab', 'oklab', 'xyz', 'hsl', 'hwb', 'lch', 'oklch'];
  const methods = ['', ' shorter hue', ' longer hue', ' increasing hue', ' decreasing hue'];
  return {
    'color-mix': () => {
      const space = pick(spaces);
      const hue = ['hsl', 'hwb', 'lch', 'oklch'].includes(space) ? pick(methods) : '';
      return `color-mix(in ${space}${hue}, ${colour()}${pct()}, ${colour()}${pct()})`;
    },
    relative: () => pick([
      () => `rgb(from ${colour()} r g calc(b * 0.5))`,
      () => `hsl(from ${colour()} calc(h + 180) s l)`,
      () => `oklch(from ${colour()} l c calc(h + ${Math.floor(rand() * 360)}))`,
      () => `lab(from ${colour()} l calc(a * -1) b / alpha)`,
      () => `color(from ${colour()} display-p3 r g b)`,
    ])(),
  };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const count = Number(process.argv[2] || 1000);
  const rand = prng(Number(process.argv[3] || 1));
  const withMix = process.argv.includes('--with-mix');
  const gens = Object.values({ ...generators(rand), ...(withMix ? mixGenerators(rand) : {}) });
  const lines = [];
  for (let i = 0; i < count; i++) {
    lines.push(gens[i % gens.length]());
    if (lines.length === 8192) { process.stdout.write(`${lines.join('\n')}\n`); lines.length = 0; }
  }
  if (lines.length) process.stdout.write(`${lines.join('\n')}\n`);
}
