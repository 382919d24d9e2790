"""Compares `pmx vision --batch` and `pmx colors check` with an independent
reference: the Machado, Oliveira and Fernandes (2009) matrices as Debian's
python3-colorspacious carries and applies them, an achromatopsia grey and
an OKLab of this script's own (Ottosson's matrices from linear sRGB).

Each 8-bit channel must equal the reference, or lie one step away only where
the exact value sits on a half. Usage: vision_compare.py PMX
"""
import math
import random
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from colorspacious import cspace_convert

PMX = sys.argv[1]
TYPES = [("protan", "protanomaly"), ("deutan", "deuteranomaly"), ("tritan", "tritanomaly")]
failures = []


def lin(c):
    c = c / 255.0
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def encode(v):
    v = np.clip(v, 0, 1)
    return np.where(v <= 0.0031308, 12.92 * v, 1.055 * np.power(v, 1 / 2.4) - 0.055) * 255


def check_channels(label, exact, got):
    """exact: float 0..255 values, got: 8-bit ints."""
    want = np.floor(exact + 0.5)
    bad = np.nonzero(want != got)
    for i in zip(*bad):
        on_half = abs((exact[i] % 1) - 0.5) < 1e-6 and abs(exact[i] - got[i]) <= 0.5 + 1e-6
        if not on_half:
            failures.append(f"{label} row {i[0]}: pmx {int(got[i])}, reference {exact[i]:.6f}")


def pmx(*args, stdin=""):
    r = subprocess.run([PMX, *args], input=stdin, capture_output=True, text=True)
    if r.returncode != 0:
        failures.append(f"pmx {' '.join(args)}: status {r.returncode}: {r.stderr.strip()}")
    return r.stdout


rng = random.Random(20261214)
corners = [(r, g, b) for r in (0, 255) for g in (0, 255) for b in (0, 255)]
colours = np.array(corners + [(v, v, v) for v in range(0, 256, 17)] +
                   [tuple(rng.randrange(256) for _ in range(3)) for _ in range(3000)], dtype=float)
text = "".join("#%02x%02x%02x\n" % tuple(int(v) for v in c) for c in colours)

severities = [round(s / 10, 1) for s in range(11)] + [0.05, 0.25, 0.55, 0.95]
for sev in severities:
    lines = pmx("vision", "--batch", "--severity", str(sev), stdin=text).splitlines()
    if len(lines) != len(colours):
        failures.append(f"severity {sev}: {len(lines)} lines for {len(colours)} colours")
        continue
    got = np.array([[[int(h[i:i + 2], 16) for i in (1, 3, 5)] for h in line.split(";")] for line in lines])
    for k, (key, name) in enumerate(TYPES):
        exact = encode(cspace_convert(colours / 255, {"name": "sRGB1+CVD", "cvd_type": name,
                                                       "severity": sev * 100}, "sRGB1-linear"))
        check_channels(f"{key} {sev}", exact, got[:, k, :])
    y = lin(colours) @ np.array([0.2126, 0.7152, 0.0722])
    check_channels(f"achroma {sev}", np.repeat(encode(y)[:, None], 3, axis=1), got[:, 3, :])

# colors check: a random palette with pairs that some vision collapses.
M1 = np.array([[0.4122214708, 0.5363325363, 0.0514459929], [0.2119034982, 0.6806995451, 0.1073969566],
               [0.0883024619, 0.2817188376, 0.6299787005]])
M2 = np.array([[0.2104542553, 0.7936177850, -0.0040720468], [1.9779984951, -2.4285922050, 0.4505937099],
               [0.0259040371, 0.7827717662, -0.8086757660]])


def oklab(rgb8):
    return np.cbrt(lin(np.asarray(rgb8, dtype=float)) @ M1.T) @ M2.T


def simulate8(rgb8, name, sev):
    out = encode(cspace_convert(np.asarray(rgb8) / 255, {"name": "sRGB1+CVD", "cvd_type": name,
                                                          "severity": sev * 100}, "sRGB1-linear"))
    return np.floor(out + 0.5)


palette = [tuple(rng.randrange(256) for _ in range(3)) for _ in range(70)]
with tempfile.TemporaryDirectory() as tmp:
    d = Path(tmp)
    (d / "database").mkdir()
    (d / "database" / "templates.pmr").write_text("")
    (d / "database" / "colors.pmr").write_text("")
    (d / "palette.txt").write_text("".join("#%02x%02x%02x c%d\n" % (*c, i) for i, c in enumerate(palette)))
    pmx("--dir", tmp, "colors", "import", str(d / "palette.txt"))
    for sev in (1.0, 0.6):
        got = [tuple(line.split("\t")) for line in pmx("--dir", tmp, "colors", "check", "--severity",
                                                        str(sev)).splitlines()]
        seen = oklab(palette)
        want, unsure = [], set()
        for key, name in TYPES:
            sim = oklab(simulate8(palette, name, sev))
            for i in range(len(palette)):
                for j in range(i + 1, len(palette)):
                    d_sim = float(np.linalg.norm(sim[i] - sim[j])) * 100
                    d_orig = float(np.linalg.norm(seen[i] - seen[j])) * 100
                    if abs(d_sim - 5) < 1e-4 or abs(d_orig - 5) < 1e-4:
                        unsure.add((key, str(i), str(j)))
                    elif d_sim < 5 and d_orig >= 5:
                        want.append((key, str(i), str(j), "%.1f" % (math.floor(d_sim * 10 + 1e-9) / 10)))
        got_sure = [g for g in got if g[:3] not in unsure]
        if [w[:3] for w in want] != [g[:3] for g in got_sure]:
            failures.append(f"colors check {sev}: pmx {got_sure}, reference {want}")
        for w, g in zip(want, got_sure):
            if w[:3] == g[:3] and abs(float(w[3]) - float(g[3])) > 0.1 + 1e-9:
                failures.append(f"colors check {sev}: {g} against {w}")
        print(f"colors check at severity {sev}: {len(got)} pairs ({len(unsure)} on the threshold left out)")

print(f"{len(colours)} colours at {len(severities)} severities, four visions: {len(failures)} failures")
for f in failures[:20]:
    print("FAIL", f)
sys.exit(1 if failures else 0)
