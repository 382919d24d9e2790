// Records how Debian's chromium reads each text of the corpus: whether
// CSS.supports('color', text) takes it, its computed value, and that colour
// in sRGB as Chromium converts it (unclipped, with alpha), in a light and a
// dark colour scheme.
//
// Why the computed value and not a pixel: a canvas stores its pixels
// premultiplied in 8 bits, so any colour with alpha below 1 comes back
// rounded twice, an out-of-sRGB colour comes back silently clipped (the
// caller cannot tell it was outside), and a canvas does not take light-dark().
// The computed value is what Chromium keeps for the element; wrapping the
// text in `color(from TEXT srgb r g b / alpha)` makes Chromium itself convert
// it to unclipped sRGB and print it with six significant digits, so the test
// can tell inside from outside sRGB and see when a channel sits on a half.
//
// Usage: node refresh.mjs CORPUS OUT [CHROMIUM]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [corpusPath, outPath, executable = '/usr/bin/chromium'] = process.argv.slice(2);
const entries = fs.readFileSync(corpusPath, 'utf8').split('\n').filter((l) => l !== '').map((line) => {
  const tab = line.indexOf('\t');
  return line.slice(tab + 1);
});

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pigmenta-chromium-'));
// The flags that keep Chromium off the network, which this machine does not have.
const browser = await puppeteer.launch({
  executablePath: executable,
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
let rows;
let version;
try {
  version = await browser.version();
  const page = await browser.newPage();
  await page.setContent('<!doctype html><body><div id="light"></div><div id="dark" style="color-scheme: dark"></div>');
  rows = await page.evaluate((texts) => {
    const light = document.getElementById('light');
    const dark = document.getElementById('dark');
    const computed = (el, text) => {
      el.style.color = '';
      el.style.color = text;
      return el.style.color === '' ? null : getComputedStyle(el).color;
    };
    // Chromium's own conversion to sRGB; a text it takes whole but that
    // cannot stand inside another function (one left open, an unterminated
    // comment) is converted from its computed value instead.
    const srgb = (el, text, value) => {
      const got = computed(el, `color(from ${text} srgb r g b / alpha)`) ??
        computed(el, `color(from ${value} srgb r g b / alpha)`);
      const m = got && /^color\(srgb ([^ ]+) ([^ ]+) ([^ /)]+)(?: \/ ([^ )]+))?\)$/.exec(got);
      return m ? `${m[1]} ${m[2]} ${m[3]} ${m[4] ?? '1'}` : '-';
    };
    return texts.map((text) => {
      if (!CSS.supports('color', text)) return ['0', '-', '-', '-', '-'];
      const value = computed(light, text);
      const rgb = srgb(light, text, value);
      const darkValue = computed(dark, text);
      const darkRgb = srgb(dark, text, darkValue);
      const same = darkValue === value && darkRgb === rgb;
      return ['1', value ?? '-', rgb, same ? '-' : darkValue ?? '-', same ? '-' : darkRgb];
    });
  }, entries);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

const header = `# ${version}: supported, computed value, sRGB r g b alpha, the same two in a dark scheme (- when equal), text`;
const body = rows.map((row, i) => [...row, entries[i]].join('\t'));
fs.writeFileSync(outPath, `${[header, ...body].join('\n')}\n`);
console.log(`${version}: ${rows.length} texts, ${rows.filter((r) => r[0] === '1').length} supported`);
