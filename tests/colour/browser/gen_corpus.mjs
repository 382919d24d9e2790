// Writes the CSS colour corpus that pmx is checked against Chromium with:
// one "GROUP<TAB>TEXT" line per text, valid and invalid texts of every
// syntax, the same for the same seed. Groups starting with "page" hold texts
// whose colour depends on a page (current colour, system colours, var(),
// CSS-wide keywords), alone or inside other syntax.
// Usage: node gen_corpus.mjs [SEED] > corpus.txt
import { prng } from '../oracle/gen_texts.mjs';
import { NAME_LIST } from '../oracle/culori_forms.mjs';

const rand = prng(Number(process.argv[2] || 20261215));
const pick = (list) => list[Math.floor(rand() * list.length)];
const chance = (p) => rand() < p;
const int = (lo, hi) => lo + Math.floor(rand() * (hi - lo + 1));
const fixed = (v, dec) => {
  const s = (+v.toFixed(dec)).toString();
  return s === '-0' ? '0' : s;
};
const num = (lo, hi, dec = 2) => fixed(lo + rand() * (hi - lo), dec);
const pct = (lo = 0, hi = 100, dec = 1) => `${num(lo, hi, dec)}%`;
const randomCase = (s) => [...s].map((c) => (chance(0.5) ? c.toUpperCase() : c.toLowerCase())).join('');
const someCase = (s) => pick([s, s, s.toUpperCase(), randomCase(s)]);
const hexDigits = (n) => Array.from({ length: n }, () => pick('0123456789abcdefABCDEF')).join('');

const RECT_SPACES = ['srgb', 'srgb-linear', 'display-p3', 'a98-rgb', 'prophoto-rgb', 'rec2020', 'xyz', 'xyz-d50',
  'xyz-d65'];
const MIX_RECT = [...RECT_SPACES, 'lab', 'oklab'];
const MIX_POLAR = ['hsl', 'hwb', 'lch', 'oklch'];
const HUE_METHODS = ['shorter', 'longer', 'increasing', 'decreasing'];
const ANGLE_UNITS = ['deg', 'grad', 'rad', 'turn'];
const SYSTEM_COLOURS = ['AccentColor', 'AccentColorText', 'ActiveText', 'ButtonBorder', 'ButtonFace', 'ButtonText',
  'Canvas', 'CanvasText', 'Field', 'FieldText', 'GrayText', 'Highlight', 'HighlightText', 'LinkText', 'Mark',
  'MarkText', 'SelectedItem', 'SelectedItemText', 'VisitedText', 'ActiveBorder', 'ActiveCaption', 'AppWorkspace',
  'Background', 'ButtonHighlight', 'ButtonShadow', 'CaptionText', 'InactiveBorder', 'InactiveCaption',
  'InactiveCaptionText', 'InfoBackground', 'InfoText', 'Menu', 'MenuText', 'Scrollbar', 'ThreeDDarkShadow',
  'ThreeDFace', 'ThreeDHighlight', 'ThreeDLightShadow', 'ThreeDShadow', 'Window', 'WindowFrame', 'WindowText'];
const WIDE_KEYWORDS = ['inherit', 'initial', 'unset', 'revert', 'revert-layer'];

// An angle in one of CSS's units, or a bare number of degrees.
function hue(lo = -30, hi = 400) {
  const deg = lo + rand() * (hi - lo);
  switch (pick(['', '', 'deg', 'grad', 'rad', 'turn'])) {
    case 'deg': return `${fixed(deg, 2)}${someCase('deg')}`;
    case 'grad': return `${fixed(deg / 0.9, 2)}grad`;
    case 'rad': return `${fixed((deg * Math.PI) / 180, 4)}rad`;
    case 'turn': return `${fixed(deg / 360, 4)}turn`;
    default: return fixed(deg, 2);
  }
}

// Three channels of a color() space near its grey axis, where even the wide
// spaces stay inside sRGB.
function nearGrey(space, dec = 3) {
  const grey = 0.25 + rand() * 0.5;
  const spread = { 'display-p3': 0.1, 'a98-rgb': 0.1, 'prophoto-rgb': 0.05, rec2020: 0.06 }[space] ?? 0.25;
  return [0, 1, 2].map(() => fixed(grey + (rand() * 2 - 1) * spread, dec));
}

// Alpha after "/" (modern) or "," (legacy), often absent.
function alpha(sep, p = 0.3) {
  if (!chance(p)) return '';
  return `${sep}${pick([num(0, 1, 2), pct(0, 100, 0), num(0, 1, 3), 'none', '1', '0', num(-0.5, 1.5, 2)])}`;
}

// A literal colour in one of the simple syntaxes, mostly inside sRGB.
function simpleColour() {
  switch (int(0, 9)) {
    case 0: return `#${hexDigits(pick([3, 6, 8]))}`;
    case 1: return pick(NAME_LIST);
    case 2: return `rgb(${int(0, 255)} ${int(0, 255)} ${int(0, 255)}${alpha(' / ', 0.2)})`;
    case 3: return `hsl(${hue(0, 360)} ${pct(0, 100)} ${pct(0, 100)}${alpha(' / ', 0.2)})`;
    case 4: return `hwb(${hue(0, 360)} ${pct(0, 50)} ${pct(0, 50)})`;
    case 5: return `lab(${num(20, 90)} ${num(-25, 25)} ${num(-25, 25)})`;
    case 6: return `lch(${num(20, 90)} ${num(0, 25)} ${hue(0, 360)})`;
    case 7: return `oklab(${num(0.3, 0.9, 3)} ${num(-0.06, 0.06, 3)} ${num(-0.06, 0.06, 3)})`;
    case 8: return `oklch(${num(0.3, 0.9, 3)} ${num(0, 0.06, 3)} ${hue(0, 360)}${alpha(' / ', 0.2)})`;
    default: {
      const space = pick(RECT_SPACES.slice(0, 6));
      return `color(${space} ${nearGrey(space).join(' ')})`;
    }
  }
}

// Numbers written every way a CSS number token can be (and some it cannot).
function numberText(v) {
  switch (int(0, 9)) {
    case 0: return v.toExponential(int(0, 4)).replace('e+', pick(['e', 'e+', 'E']));
    case 1: return `${v >= 0 ? '+' : ''}${fixed(v, 3)}`;
    case 2: return fixed(v, 3).replace(/^0\./, '.').replace(/^-0\./, '-.');
    case 3: return `${fixed(v, 3)}${'0'.repeat(int(1, 20))}`.replace(/^(\d+)0+$/, '$1');
    case 4: return `00${fixed(Math.abs(v), 3)}`;
    default: return fixed(v, 3);
  }
}

const groups = {};
const seen = new Set();
const add = (group, text) => {
  if (seen.has(text)) return;
  seen.add(text);
  (groups[group] ||= new Set()).add(text);
};
const fill = (group, count, make) => {
  for (let guard = 0; (groups[group]?.size || 0) < count && guard < count * 20; guard++) add(group, make());
};

// Hex: every length, both cases, and what is not hex.
fill('hex', 160, () => {
  if (chance(0.7)) return `#${hexDigits(pick([3, 4, 6, 8]))}`;
  return pick([
    () => `#${hexDigits(pick([0, 1, 2, 5, 7, 9, 10]))}`,
    () => `#${hexDigits(5)}${pick('gxzG!')}`,
    () => hexDigits(6),
    () => `# ${hexDigits(6)}`,
    () => `#${hexDigits(3)} ${hexDigits(3)}`,
    () => `##${hexDigits(6)}`,
    () => `#${hexDigits(6)}${pick([' ', '  ', '\t'])}`,
    () => `#${hexDigits(2)}\\${hexDigits(1)} ${hexDigits(3)}`,
  ])();
});

// Names: every named colour (some in odd case), keywords, near misses, escapes.
for (const name of NAME_LIST) add('named', chance(0.3) ? randomCase(name) : name);
for (const t of ['transparent', 'TRANSPARENT', 'Transparent', 'none', 'None', 'reddish', 'gray1', 'blu', 'redd',
  'grey50', 'light-blue', 'rebecca-purple', 'r\\65 d', '\\72 ed', 're\\d', 'r\\45 D', '\\62 lue', 'gr\\65y',
  '\\74ransparent', 'red\\', 'r\\ed', 'bl\\ue', 'r e d', 'red red', 'red,', '"red"', "'red'", 'red;', 'red!important',
  '-red', '_red', 'red0', 'Transparent ', ' currentcolor2', 'color', 'rgb', 'hsl', 'colour', 'ff0000', 'abc']) {
  add('named', t);
}

// Legacy rgb()/rgba(): commas, all numbers or all percentages, alpha number or percentage.
fill('rgb-legacy', 260, () => {
  const fn = someCase(pick(['rgb', 'rgba']));
  const p = chance(0.3);
  const v = () => (p ? pct(0, 100, pick([0, 1, 2])) : `${chance(0.8) ? int(0, 255) : num(-20, 280, 1)}`);
  const parts = [v(), v(), v()];
  switch (int(0, 12)) {
    case 0: parts[int(0, 2)] = p ? `${int(0, 255)}` : pct(); break; // mixed number and percentage
    case 1: parts.pop(); break; // missing
    case 2: parts.push(v(), v()); break; // extra
    case 3: parts[int(0, 2)] = 'none'; break;
    case 4: return `${fn}(${parts.join(', ')},)`;
    case 5: return `${fn}(${parts.join(' , ')} / ${num(0, 1)})`;
    case 6: return `${fn}(${parts[0]}, ${parts[1]} ${parts[2]})`;
    default: break;
  }
  const a = chance(0.35) ? `, ${pick([num(0, 1, 2), pct(0, 100, 0), num(-1, 2, 1), '.5', '50%'])}` : '';
  const sep = pick([', ', ',', ' ,', ' , ']);
  return `${fn}(${parts.join(sep)}${a})`;
});

// Modern rgb(): blanks, none, numbers and percentages mixed, alpha after "/".
fill('rgb-modern', 260, () => {
  const fn = someCase(pick(['rgb', 'rgb', 'rgba']));
  const v = () => pick([`${int(0, 255)}`, num(0, 255, 2), pct(0, 100, 2), 'none', num(-50, 300, 1)]);
  const parts = [v(), v(), v()];
  switch (int(0, 10)) {
    case 0: parts.pop(); break;
    case 1: parts.push(v()); break;
    case 2: return `${fn}(${parts.join(' ')} / ${num(0, 1)} / ${num(0, 1)})`;
    case 3: return `${fn}(${parts.join(' ')} /)`;
    case 4: return `${fn}(${parts.join(' ')} ${num(0, 1)})`;
    case 5: return `${fn}(/ ${parts.join(' ')})`;
    default: break;
  }
  return `${fn}(${parts.join(pick([' ', '  ', ' '.repeat(3)]))}${alpha(pick([' / ', '/', ' /', '/ ']), 0.4)})`;
});

// hsl()/hsla(): legacy commas (percentages required) and modern blanks.
fill('hsl', 260, () => {
  const fn = someCase(pick(['hsl', 'hsla']));
  if (chance(0.45)) {
    const parts = [hue(0, 360), pct(0, 100), pct(0, 100)];
    switch (int(0, 9)) {
      case 0: parts[1] = num(0, 100, 1); break; // legacy needs percentages
      case 1: parts.pop(); break;
      case 2: parts[0] = 'none'; break;
      case 3: parts[2] = `${num(0, 100, 1)}`; break;
      default: break;
    }
    return `${fn}(${parts.join(pick([', ', ',']))}${alpha(', ', 0.35)})`;
  }
  const sat = () => pick([pct(0, 100, 2), num(0, 100, 2), 'none', pct(100, 200, 1), pct(-50, 0, 1)]);
  const light = () => pick([pct(0, 100, 2), num(0, 100, 2), 'none', pct(-10, 110, 1)]);
  const parts = [pick([hue(), hue(), 'none', `${num(-720, 720, 1)}deg`]), sat(), light()];
  if (chance(0.1)) parts.push(pct());
  if (chance(0.05)) parts.pop();
  if (chance(0.05)) parts[0] = `${int(0, 360)}px`;
  return `${fn}(${parts.join(' ')}${alpha(' / ', 0.35)})`;
});

// hwb(): modern only.
fill('hwb', 170, () => {
  const fn = someCase('hwb');
  const wb = () => pick([pct(0, 60, 2), num(0, 60, 2), 'none', pct(40, 120, 1), pct(-20, 0, 1)]);
  const parts = [pick([hue(), 'none']), wb(), wb()];
  if (chance(0.1)) return `${fn}(${parts.join(', ')})`;
  if (chance(0.05)) parts.pop();
  if (chance(0.05)) parts.push(wb());
  return `${fn}(${parts.join(' ')}${alpha(' / ', 0.3)})`;
});

// lab(), lch(), oklab(), oklch(): numbers, percentages, none, hue units, out-of-range values.
// Mostly inside sRGB, so that most colours compare with Chromium's own; a
// few far out, where Chromium clips and CSS maps.
const rare = (p, common, unusual) => (chance(p) ? unusual() : common());
const labLike = {
  lab: () => [rare(0.12, () => pick([num(20, 90), pct(20, 90)]), () => pick([num(-10, 120), 'none'])),
    rare(0.1, () => pick([num(-25, 25), pct(-20, 20)]), () => 'none'),
    rare(0.12, () => pick([num(-25, 25), pct(-20, 20)]), () => pick(['none', num(-200, 200)]))],
  lch: () => [rare(0.12, () => pick([num(20, 90), pct(20, 90)]), () => pick([num(-10, 120), 'none'])),
    rare(0.15, () => pick([num(0, 25), pct(0, 15)]), () => pick(['none', num(-20, 0), num(60, 230)])),
    pick([hue(), hue(), 'none'])],
  oklab: () => [rare(0.12, () => pick([num(0.3, 0.9, 3), pct(30, 90)]), () => pick([num(-0.1, 1.2, 3), 'none'])),
    rare(0.1, () => pick([num(-0.06, 0.06, 4), pct(-15, 15)]), () => 'none'),
    rare(0.12, () => pick([num(-0.06, 0.06, 4), pct(-15, 15)]), () => pick(['none', num(-0.5, 0.5, 3)]))],
  oklch: () => [rare(0.12, () => pick([num(0.3, 0.9, 3), pct(30, 90)]), () => pick([num(-0.1, 1.2, 3), 'none'])),
    rare(0.15, () => pick([num(0, 0.06, 4), pct(0, 15)]), () => pick(['none', num(-0.1, 0, 3), num(0.2, 0.5, 3)])),
    pick([hue(), hue(), 'none'])],
};
for (const [fn, parts] of Object.entries(labLike)) {
  fill(fn, 160, () => {
    const p = parts();
    const name = someCase(fn);
    switch (int(0, 14)) {
      case 0: return `${name}(${p.join(', ')})`;
      case 1: p.pop(); break;
      case 2: p.push(num(0, 1)); break;
      case 3: p[0] = `${p[0]}px`; break;
      case 4: p[2] = `${num(0, 360)}${pick(ANGLE_UNITS)}`; break; // an angle where lab/oklab want a number
      default: break;
    }
    return `${name}(${p.join(' ')}${alpha(' / ', 0.3)})`;
  });
}

// color() with every predefined space, and what it refuses.
for (const space of RECT_SPACES) {
  fill(`color-${space}`, 32, () => {
    const v = () => rare(0.07, () => pick([...nearGrey(space, pick([3, 4])), pct(25, 75, 1)]),
      () => pick(['none', num(-0.2, 1.2, 3), num(0, 1, 3)]));
    // XYZ near the white point's direction stays inside sRGB.
    const y = 0.1 + rand() * 0.7;
    const xyz = space.startsWith('xyz') && chance(0.9);
    const parts = xyz ? [fixed(y * (0.9 + rand() * 0.12), 4), fixed(y, 4), fixed(y * (space === 'xyz-d50' ? 0.78 : 1.0) * (0.92 + rand() * 0.16), 4)] : [v(), v(), v()];
    const sp = chance(0.15) ? space.toUpperCase() : space;
    switch (int(0, 11)) {
      case 0: parts.pop(); break;
      case 1: parts.push(v()); break;
      case 2: return `color(${sp}, ${parts.join(', ')})`;
      case 3: return `color(${parts.join(' ')})`;
      default: break;
    }
    return `${someCase('color')}(${sp} ${parts.join(' ')}${alpha(' / ', 0.3)})`;
  });
}
for (const t of ['color(srgb)', 'color()', 'color(unknown 1 0 0)', 'color(--custom 1 0 0)', 'color(display-p3)',
  'color(xyz-d60 0.5 0.5 0.5)', 'color(srgb 1 0 0 0)', 'color(rec2020 1 0 0 / 50%)', 'color(xyz 0.9505 1 1.089)',
  'color(xyz-d50 0.9642 1 0.8252)', 'color(prophoto-rgb 1 1 1)', 'color(a98-rgb 1 1 1)',
  'color(srgb-linear 0.5 0.5 0.5)', 'color(display-p3 1 1 1)', 'color(rec2020 0 0 0)', 'color(srgb 50% 50% 50%)',
  'color(srgb 1e0 5e-1 0)', 'color(srgb 1 0 0 / none)', 'color(srgb none none none / none)',
  'color(display-p3-linear 0.2 0.3 0.25)', 'color(display-p3-linear 40% 50% 45% / 0.5)', 'color(rec2100-linear 0.5 0.5 0.5)',
  'color(rec2100-pq 0.5 0.5 0.5)', 'color(srgb 0.5 0.5 0.5 / 0.5 0.5)']) {
  add('color-other', t);
}

// Math functions wherever a number, percentage or angle stands.
const MATH = [
  () => `calc(${int(0, 255)})`,
  () => `calc(${int(0, 200)} + ${int(0, 55)})`,
  () => `calc(${int(0, 100)} * ${num(0, 2.5, 2)})`,
  () => `calc(${int(200, 500)} / ${int(2, 5)})`,
  () => `calc((${int(0, 100)} + ${int(0, 100)}) * ${num(0.5, 1.5, 1)})`,
  () => `calc(${int(0, 255)}${pick([' - ', ' + '])}calc(${int(0, 10)} * ${int(0, 5)}))`,
  () => `min(${int(0, 300)}, ${int(0, 300)})`,
  () => `max(${int(0, 100)}, ${int(0, 100)}, ${int(0, 100)})`,
  () => `clamp(${int(0, 50)}, ${int(-50, 400)}, ${int(100, 255)})`,
  () => `round(${pick(['', 'nearest, ', 'up, ', 'down, ', 'to-zero, '])}${num(0, 255, 2)}, ${pick(['1', '5', '10', '0.5'])})`,
  () => `round(${num(0, 255, 2)})`,
  () => `mod(${int(-300, 300)}, ${int(7, 256)})`,
  () => `rem(${int(-300, 300)}, ${int(7, 256)})`,
  () => `abs(${int(-255, 255)})`,
  () => `calc(${int(1, 255)} * sign(${num(-2, 2, 1)}))`,
  () => `calc(255 * ${pick(['sin', 'cos'])}(${pick([`${int(0, 90)}deg`, `${num(0, 1.5, 2)}`, `${num(0, 0.25, 3)}turn`])}))`,
  () => `calc(100 * tan(${int(0, 45)}deg))`,
  () => `calc(${pick(['asin', 'acos', 'atan'])}(${num(0, 1, 2)}) / 1deg)`,
  () => `calc(atan2(${int(-10, 10)}, ${int(-10, 10)}) / 1deg)`,
  () => `pow(${num(1, 2.5, 2)}, ${int(2, 6)})`,
  () => `sqrt(${int(0, 65025)})`,
  () => `hypot(${int(0, 150)}, ${int(0, 150)})`,
  () => `calc(${int(10, 100)} * log(${num(1, 10, 1)}${pick(['', ', 10', ', 2', ', e'])}))`,
  () => `calc(${int(1, 60)} * exp(${num(0, 1.5, 2)}))`,
  () => `calc(${pick(['e', 'pi', 'E', 'PI', 'Pi'])} * ${int(1, 80)})`,
  () => `calc(${pick(['infinity', '-infinity', 'NaN', 'nan', 'INFINITY', '-INFINITY'])})`,
  () => `calc(${pick(['infinity', 'NaN'])} * ${pick(['0', '-1', '1'])})`,
  () => `calc(1 / 0)`,
  () => `min(${int(0, 255)}, max(${int(0, 255)}, calc(${int(0, 255)} / 2)))`,
  () => `calc(${int(0, 100)}px)`,
  () => `calc(${int(0, 100)}deg)`,
  () => `calc(${int(0, 100)} + ${int(0, 100)}%)`,
  () => `calc(${int(0, 100)}%)`,
  () => `calc(${int(0, 100)}% * 2)`,
  () => `calc( ${int(0, 255)} )`,
  () => `calc(${int(0, 100)}+${int(0, 100)})`,
  () => `calc(${int(0, 100)} +${int(0, 100)})`,
  () => `calc()`,
  () => `calc(${int(0, 255)}`,
  () => `CALC(${int(0, 255)})`,
  () => `-webkit-calc(${int(0, 255)})`,
  () => `calc(/* c */ ${int(0, 255)} /* d */)`,
];
const MATH_ANGLE = [
  () => `calc(${int(0, 360)}deg + ${num(0, 1, 2)}turn)`,
  () => `calc(1turn / ${int(2, 7)})`,
  () => `calc(${num(0, 3.1, 2)}rad)`,
  () => `min(${int(0, 360)}deg, ${int(0, 400)}grad)`,
  () => `calc(${int(0, 360)})`,
  () => `calc(${int(0, 360)}deg * 2)`,
  () => `calc(${int(0, 360)}deg / 1deg)`,
  () => `atan2(${int(-10, 10)}, ${int(-10, 10)})`,
  () => `acos(${num(-1, 1, 2)})`,
  () => `asin(${num(-1, 1, 2)})`,
  () => `calc(pi * 1rad)`,
  () => `mod(${int(-720, 720)}deg, 360deg)`,
  () => `round(${num(0, 360, 2)}deg, 15deg)`,
  () => `calc(${int(0, 360)}deg + ${int(0, 30)})`,
  () => `calc(${int(0, 360)}deg + ${int(0, 30)}%)`,
];
fill('math', 380, () => {
  const m = () => pick(MATH)();
  const a = () => pick(MATH_ANGLE)();
  switch (int(0, 11)) {
    case 0: case 1: case 2: return `rgb(${m()} ${int(0, 255)} ${chance(0.5) ? m() : int(0, 255)})`;
    case 3: return `rgb(${m()}, ${int(0, 255)}, ${int(0, 255)})`;
    case 4: return `rgb(${int(0, 255)} ${int(0, 255)} ${int(0, 255)} / calc(${num(0, 1, 2)} ${pick(['*', '/', '+'])} ${num(0.5, 2, 1)}))`;
    case 5: return `hsl(${a()} ${pct()} ${pct()})`;
    case 6: return `hsl(${int(0, 360)} calc(${int(0, 50)}% + ${int(0, 50)}%) ${pick([`calc(${int(0, 100)}% / 2)`, `min(${pct()}, ${pct()})`, `calc(${int(0, 100)})`])})`;
    case 7: return `oklch(calc(${num(0.3, 0.8, 2)} ${pick(['+', '-'])} ${num(0, 0.1, 2)}) ${pick([`calc(${num(0, 0.06, 3)} * 1)`, `min(0.05, ${num(0, 0.3, 2)})`])} ${a()})`;
    case 8: return `lab(${pick([`calc(${int(20, 90)})`, `clamp(0, ${int(-20, 120)}, 100)`, `calc(${int(30, 100)}% - 10%)`])} ${pick([`calc(${int(-25, 25)} * ${num(0.5, 1, 1)})`, `calc(-1 * ${int(0, 25)})`, `min(${int(-25, 25)}, ${int(-25, 25)})`])} ${int(-25, 25)})`;
    case 9: {
      const space = pick(RECT_SPACES.slice(0, 6));
      const [r, g, b] = nearGrey(space, 2);
      return `color(${space} ${pick([`calc(${r} * 2 / 2)`, `min(${r}, ${num(0, 2, 2)})`, `calc(${Math.round(r * 100)}% / 1)`, `calc(${fixed(r * 4, 2)} / pi * pi / 4)`])} ${g} ${b})`;
    }
    case 10: return `hwb(${a()} calc(${int(0, 30)}% * 1.5) ${pct(0, 30)})`;
    default: return `rgb(calc(${m()} ${pick(['+', '-', '*', '/'])} ${pick(['1', '2', m()])}) ${int(0, 255)} ${int(0, 255)})`;
  }
});

// Each math function, rounding strategy and constant at least once in a channel that takes it.
for (const t of ['rgb(round(up, 100.2, 1) round(down, 100.8, 1) round(to-zero, -5.5, 1))',
  'rgb(round(nearest, 127.5, 1) round(127.5, 10) round(up, 7, 0.5))', 'rgb(mod(300, 256) rem(-300, 256) abs(-200))',
  'rgb(calc(255 * sign(-0.5)) calc(255 * sign(0.5)) calc(255 * sign(0)))', 'hsl(atan(1) 50% 50%)',
  'hsl(atan(-1) 50% 50%)', 'hsl(atan2(1, 1) 50% 50%)', 'hsl(asin(0.5) 50% 50%)', 'hsl(acos(-0.5) 50% 50%)',
  'rgb(calc(255 * sin(30deg)) calc(255 * cos(60deg)) calc(100 * tan(45deg)))', 'rgb(pow(2, 7) sqrt(16384) hypot(30, 40))',
  'rgb(calc(50 * log(e)) calc(50 * log(100, 10)) calc(50 * exp(1)))', 'rgb(calc(e * 50) calc(pi * 50) calc(E * 10))',
  'oklch(0.7 0.1 calc(pi * 1rad))', 'hsl(calc(e * 1rad) 50% 50%)', 'rgb(calc(infinity) calc(-infinity) calc(NaN))',
  'rgb(calc(1 / infinity) calc(-1 * infinity) calc(NaN * 0))', 'rgb(min(infinity, 200) max(-infinity, 20) 0)',
  'hsl(calc(infinity * 1deg) 50% 50%)', 'hsl(calc(NaN * 1deg) 50% 50%)', 'rgb(0 0 0 / calc(NaN))',
  'rgb(0 0 0 / calc(infinity))', 'rgb(0 0 0 / calc(-infinity))', 'color(srgb calc(infinity) 0 0)',
  'color(srgb calc(NaN) 0.5 0.5)', 'lab(calc(infinity) 0 0)', 'oklch(0.5 calc(infinity) 30)',
  'oklch(0.5 0.1 calc(NaN * 1deg))', 'rgb(clamp(0, calc(300 - 100), 255) clamp(10, 5, 0) clamp(0, 128, none))',
  'rgb(calc(sqrt(2) * 100) calc(pow(10, -1) * 1000) calc(hypot(3, 4) * 10))', 'hwb(mod(-30deg, 360deg) 10% 10%)',
  'hwb(rem(-30deg, 360deg) 10% 10%)', 'lch(60 20 round(up, 33deg, 10deg))', 'rgb(abs(-10%) sign(-10%) 0)',
  'rgb(calc(log(0)) calc(sqrt(-1)) calc(asin(2) / 1deg))', 'rgb(calc(exp(1000)) calc(pow(10, 400)) 0)']) {
  add('math', t);
}

// color-mix() in every space and hue method, with and without percentages.
fill('mix', 340, () => {
  const polar = chance(0.4);
  const space = polar ? pick(MIX_POLAR) : pick(MIX_RECT);
  const method = polar && chance(0.7) ? ` ${pick(HUE_METHODS)} hue` : '';
  const p = () => pick(['', '', ` ${pct(0, 100, 0)}`, ` ${pct(0, 100, 1)}`, ` ${pct(0, 60, 0)}`]);
  let c1 = `${simpleColour()}${p()}`;
  let c2 = `${simpleColour()}${p()}`;
  if (chance(0.15)) c1 = `${pct(0, 100, 0)} ${simpleColour()}`;
  let head = `in ${chance(0.1) ? space.toUpperCase() : space}${method}`;
  switch (int(0, 20)) {
    case 0: c1 = `${simpleColour()} 0%`; c2 = `${simpleColour()} 0%`; break;
    case 1: c1 = `${simpleColour()} ${pct(101, 150, 0)}`; break;
    case 2: c1 = `${simpleColour()} -${pct(1, 50, 0)}`; break;
    case 3: head = `in ${pick(MIX_RECT)} ${pick(HUE_METHODS)} hue`; break; // hue method on a rectangular space
    case 4: head = `${space}`; break;
    case 5: head = `in ${space} ${pick(HUE_METHODS)}`; break;
    case 6: return `color-mix(${head}, ${c1})`;
    case 7: return `color-mix(${head}, ${c1}, ${c2}, ${simpleColour()})`;
    case 8: return `color-mix(${c1}, ${c2})`;
    case 9: c1 = `${simpleColour()} calc(${int(10, 40)}% + ${int(0, 20)}%)`; break;
    case 10: c2 = `color-mix(in ${pick(MIX_RECT)}, ${simpleColour()}, ${simpleColour()})`; break;
    case 11: c1 = `${pick(['rgb', 'hsl', 'oklch'])}(none ${int(0, 100)}% ${int(0, 100)}%)`.replace(/^rgb\(none (\d+)%/, 'rgb(none $1'); break;
    case 12: c1 = `${simpleColour().replace(/\)$/, '')}`; if (!c1.includes('(')) c1 = simpleColour(); else c1 += ' / 0.5)'; break;
    case 13: head = `in ${pick(['hsv', 'cmyk', 'rgb', 'xyz-d60', 'display-p3-linear', 'srgb-linear', 'a98rgb'])}`; break;
    case 14: return `color-mix(${head}, ${c1}, ${c2}`;
    default: break;
  }
  return `${someCase('color-mix')}(${head}, ${c1}, ${c2})`;
});

// Relative colours with channel keywords, alone and in math.
const REL = {
  rgb: ['r', 'g', 'b'], hsl: ['h', 's', 'l'], hwb: ['h', 'w', 'b'], lab: ['l', 'a', 'b'], lch: ['l', 'c', 'h'],
  oklab: ['l', 'a', 'b'], oklch: ['l', 'c', 'h'],
};
fill('relative', 340, () => {
  const kind = pick([...Object.keys(REL), 'color', 'color', 'rgba', 'hsla']);
  const fn = kind === 'rgba' ? 'rgb' : kind === 'hsla' ? 'hsl' : kind;
  const space = pick(RECT_SPACES);
  const ch = fn === 'color' ? (space.startsWith('xyz') ? ['x', 'y', 'z'] : ['r', 'g', 'b']) : REL[fn];
  const origin = chance(0.15) ? `color-mix(in oklab, ${simpleColour()}, ${simpleColour()})` : simpleColour();
  const chan = (i) => {
    const k = ch[i];
    switch (int(0, 9)) {
      case 0: return `calc(${k} * ${num(0.3, 1.2, 2)})`;
      case 1: return `calc(${k} + ${fn === 'oklab' || fn === 'oklch' || fn === 'color' ? num(0, 0.1, 2) : int(0, 30)})`;
      case 2: return chance(0.3) ? pick(ch) : k;
      case 3: return chance(0.3) ? 'none' : k;
      case 4: return `min(${k}, ${fn === 'color' || fn.startsWith('ok') ? num(0, 1, 2) : int(0, 200)})`;
      case 5: return (ch[i] === 'h' ? `calc(h + ${int(0, 360)})` : `clamp(0, ${k}, ${fn === 'color' || fn.startsWith('ok') ? 1 : 100})`);
      default: return k;
    }
  };
  let parts = [chan(0), chan(1), chan(2)];
  const a = pick(['', '', ' / alpha', ` / calc(alpha * ${num(0, 1, 2)})`, ` / ${num(0, 1, 2)}`]);
  switch (int(0, 16)) {
    case 0: parts = ['h', 's', 'l']; break; // keywords of another space
    case 1: parts.pop(); break;
    case 2: parts.push('alpha'); break;
    case 3: return `${fn}(from ${origin}, ${parts.join(', ')})`;
    case 4: return `${fn}(${origin} from ${parts.join(' ')})`;
    case 5: parts[0] = 'x'; break;
    case 6: return `${kind}(from ${origin} ${parts.join(' ')}${a}`;
    default: break;
  }
  if (fn === 'color') return `color(from ${origin} ${pick([space, space, space, 'unknown'])} ${parts.join(' ')}${a})`;
  return `${someCase(kind)}(${someCase('from')} ${origin} ${parts.join(' ')}${a})`;
});
for (const t of ['oklch(from red l c calc(h + 180))', 'rgb(from rgb(10 20 30) b g r)', 'rgb(from red r g b / alpha)',
  'hsl(from green h s l / 0.5)', 'color(from red srgb r g b)', 'color(from red xyz x y z)',
  'rgb(from rgb(from blue b r g) r g b)', 'rgb(from red calc(r / 2) g b)', 'lab(from #123456 l a b)',
  'rgb(from red 1 2 3)', 'rgb(from red)', 'rgb(from)', 'rgb(from red r g b alpha)', 'rgb(from red r r r)',
  'oklab(from oklab(0.5 0.1 0.1) l calc(-1 * a) calc(-1 * b))', 'hwb(from red h w b)', 'lch(from lime l c h)']) {
  add('relative', t);
}

// light-dark(): the first colour in a light scheme, the second in a dark one.
fill('light-dark', 70, () => {
  switch (int(0, 6)) {
    case 0: return `light-dark(${simpleColour()})`;
    case 1: return `light-dark(${simpleColour()}, ${simpleColour()}, ${simpleColour()})`;
    case 2: return `color-mix(in srgb, light-dark(${simpleColour()}, ${simpleColour()}), ${simpleColour()})`;
    case 3: return `light-dark(light-dark(${simpleColour()}, ${simpleColour()}), ${simpleColour()})`;
    case 4: return `${someCase('light-dark')}(${simpleColour()} , ${simpleColour()})`;
    default: return `light-dark(${simpleColour()}, ${simpleColour()})`;
  }
});

// What depends on a page, alone and inside other syntax.
for (const t of [...SYSTEM_COLOURS, 'currentcolor', 'currentColor', 'CURRENTCOLOR', ...WIDE_KEYWORDS, 'INHERIT',
  'Initial', '-webkit-link', '-webkit-text', '-webkit-activelink', '-webkit-focus-ring-color', 'var(--x)',
  'var(--x, red)', 'var(--x,)', 'env(safe-area-inset-top)', 'env(unknown, red)', 'attr(data-c type(<color>))',
  'attr(data-c)', 'canvas', 'CANVAS', 'linktext']) {
  add('page', t);
}
fill('page-nested', 110, () => {
  const page = pick(['currentcolor', pick(SYSTEM_COLOURS), 'var(--x)', 'var(--c, red)', pick(WIDE_KEYWORDS)]);
  switch (int(0, 7)) {
    case 0: return `color-mix(in ${pick([...MIX_RECT, ...MIX_POLAR])}, ${page}, ${simpleColour()})`;
    case 1: return `rgb(from ${page} r g b)`;
    case 2: return `light-dark(${page}, ${simpleColour()})`;
    case 3: return `rgb(var(--r) ${int(0, 255)} ${int(0, 255)})`;
    case 4: return `oklch(from ${page} l c calc(h + ${int(0, 360)}))`;
    case 5: return `rgb(calc(var(--x) * 2) 0 0)`;
    case 6: return `${page} ${simpleColour()}`;
    default: return `hsl(${int(0, 360)} var(--s) 50%)`;
  }
});

// Blanks, comments, case, escapes and texts left open at the end.
fill('syntax', 260, () => {
  const c = simpleColour();
  const blank = () => pick([' ', '  ', '\t', ' \t ', '/**/', '/* x */', ' /* c */ ']);
  switch (int(0, 13)) {
    case 0: return `${blank()}${c}${blank()}`;
    case 1: return c.replace(/ /g, () => pick([' ', '  ', '\t', '/**/ ', ' /* , */ ']));
    case 2: return c.replace(/\(/, `(${blank()}`).replace(/\)$/, `${blank()})`);
    case 3: return c.replace(/\)$/, '');
    case 4: return c.replace(/\)$/, pick([' /* open', '/*', ' ']));
    case 5: return `${c}/*`;
    case 6: return `${c} /* unterminated`;
    case 7: return c.replace(/^([a-z-]+)\(/, (m, f) => `${f} (`);
    case 8: return c.replace(/^([a-z-]+)\(/, (m, f) => `${[...f].map((ch, i) => (i === 1 ? `\\${ch.charCodeAt(0).toString(16)} ` : ch)).join('')}(`);
    case 9: return c.toUpperCase();
    case 10: return `${c}${pick([' x', ')', ';', ',', ' !important', ' 1', '(('])}`;
    case 11: return `${blank()}/* before */${c}`;
    case 12: return c.replace(/ /g, pick([',', ', ', ' , ']));
    default: return randomCase(c);
  }
});
for (const t of ['', ' ', '/**/', '/* only */', 'rgb(1 2 3', 'rgb(1 2 3 / 0.5', 'rgb(', 'rgb(1, 2, 3',
  'hsl(120 50% 50%', 'color-mix(in srgb, red, blue', 'rgb(calc(1 + 2) 0 0', 'rgb(calc(1 + 2 0 0', '#abc /* x */',
  '/* x */ #abc', 'red /* x */', 'rgb(1/**/2/**/3)', 'rgb(1,/**/2,3)', 'rgb(1 2 3)/**/', 'rgb(1\t2\t3)', '\tred\t',
  'r\\65 d', '\\72 gb(1 2 3)', 'rgb\\(1 2 3)', 'RGB(1 2 3)', 'Rgb(1 2 3)', 'rGb(1, 2, 3)', 'HWB(0 0% 0%)',
  'rgb(1 2 3) rgb(1 2 3)', 'rgb(1 2 3),', 'rgb((1) 2 3)', 'rgb([1] 2 3)', 'rgb({1} 2 3)', 'rgb(1 2 3}', 'rgb(1 2 3]',
  'rgb(1 2 3))', 'rgb(1 2 "3")', 'rgb(1 2 url(x))', '\u00a0red', 'red\u00a0', 'r\u00e9d', '#\u00e9\u00e9\u00e9',
  '\\000072 ed', 'r\\000065 d']) {
  add('syntax', t);
}

// Numbers: exponents, signs, huge and tiny values, digits without end, units.
fill('numbers', 230, () => {
  const v = () => numberText(int(0, 255) + (chance(0.5) ? rand() : 0));
  switch (int(0, 13)) {
    case 0: return `rgb(${v()} ${v()} ${v()})`;
    case 1: return `rgb(${v()}, ${v()}, ${v()})`;
    case 2: return `rgb(${pick(['1e308', '1e309', '1e400', '-1e400', '9e999', '1e-400', '-1e-400', '1e-45', '3.4e38', '1.8e308'])} ${pick(['0 0', '128 64', '255 255'])})`;
    case 3: return `color(${pick(['srgb', 'xyz'])} ${pick(['1e308', '1e309', '1e400', '-1e400', '1e-400', '1e38', '1e39', '-1e39'])} ${pick(['0.5 0.25', '0 0'])})`;
    case 4: return `hsl(${pick(['1e400', '-1e400', '1e10', '1e20', '360e-1', '3.6e2', '1e-400', '7.2E2'])} 50% 50%)`;
    case 5: return `oklch(${pick(['0.5', '0.7'])} ${pick(['1e400', '1e-400', '1e5', '0.1e-1', '1e-7'])} ${pick(['30', '140', '260'])})`;
    case 6: return `lab(${pick(['1e400', '-1e400', '5e1', '50e0', '0.5e2', '1e-400'])} ${pick(['0 0', '10 -10', '-20 5'])})`;
    case 7: return `rgb(${int(0, 255)} ${int(0, 255)} ${int(0, 255)} / ${pick(['1e400', '-1e400', '1e-400', '5e-1', '50e0%', '0.5E0', '.5', '+.5', '5.'])})`;
    case 8: return `rgb(${int(0, 255)}${pick(['.', '.0', '.00000000001', '.99999999999', 'e', 'e+', 'e1e1', '.5.5', '..5', '+-1', '--1'])} 0 0)`;
    case 9: return `rgb(${int(0, 255)}${pick(['px', 'em', '%%', 'deg', 'e1px', 'x', '\\%'])} 0 0)`;
    case 10: return `hsl(${int(0, 360)}${pick(['deg', 'DEG', 'Deg', 'grad', 'rad', 'turn', 'TURN', 'px', 'e0deg', 'e1deg', 'degs', 'd\\65 g'])} 50% 50%)`;
    case 11: return `rgb(${'9'.repeat(int(20, 400))} 0 0)`;
    case 12: return `rgb(0.${'0'.repeat(int(10, 330))}1 0 0)`;
    default: return `color(display-p3 ${nearGrey('display-p3', 6).map((x) => numberText(+x)).join(' ')})`;
  }
});

const order = Object.keys(groups);
const lines = [];
for (const group of order) for (const text of groups[group]) lines.push(`${group}\t${text}`);
process.stdout.write(`${lines.join('\n')}\n`);
process.stderr.write(`${lines.length} texts\n`);
