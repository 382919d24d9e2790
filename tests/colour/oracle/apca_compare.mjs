// Compares `pmx contrast A B --apca` with the apca-w3 package (0.1.9) on
// random pairs and the corners: the printed Lc must equal apca-w3's value
// with one decimal, or lie one step away only where the exact value sits on
// a half. Usage: node apca_compare.mjs PATH/TO/pmx [PAIRS]
import { spawnSync } from 'node:child_process';
import { APCAcontrast, sRGBtoY } from 'apca-w3';
import { prng } from './gen_texts.mjs';

const pmx = process.argv[2];
const count = Number(process.argv[3] || 2000);
const random = prng(28);
const hex = (c) => '#' + c.map((v) => v.toString(16).padStart(2, '0')).join('');
const channel = () => Math.floor(random() * 256);

const pairs = [[[0, 0, 0], [255, 255, 255]], [[255, 255, 255], [0, 0, 0]], [[0, 0, 0], [0, 0, 0]],
  [[255, 255, 255], [255, 255, 255]], [[1, 1, 1], [0, 0, 0]]];
while (pairs.length < count) pairs.push([[channel(), channel(), channel()], [channel(), channel(), channel()]]);

let failures = 0, halves = 0;
for (const [text, background] of pairs) {
  const r = spawnSync(pmx, ['contrast', hex(text), hex(background), '--apca'], { encoding: 'utf8' });
  const line = r.stdout.split('\n').find((l) => l.startsWith('APCA Lc: '));
  const exact = APCAcontrast(sRGBtoY(text), sRGBtoY(background));
  const want = exact.toFixed(1);
  const got = line ? line.slice('APCA Lc: '.length) : `(no line, status ${r.status})`;
  if (got === want || (want === '-0.0' && got === '0.0')) continue;
  const onHalf = Math.abs(Math.abs(exact * 10) % 1 - 0.5) < 1e-6 && Math.abs(Number(got) - exact) <= 0.05 + 1e-6;
  if (onHalf) { halves++; continue; }
  if (++failures <= 20) console.log(`FAIL ${hex(text)} on ${hex(background)}: pmx ${got}, apca-w3 ${exact}`);
}
console.log(`${pairs.length} pairs: ${failures} failures, ${halves} on a half`);
process.exit(failures ? 1 : 0);
