#!/usr/bin/env python3
"""Checks that the folders depend one way.

- A core source (listed for pmcore) includes only core headers, and among the
  core folders only those below its own (CORE_LEVELS): io/ includes only
  io/; colour/ io/; output/ colour/ and io/; store/ and picker/ those three
  but not each other; prefs/ (the language tables name every subject's
  texts) any of them.
- Only main/ includes main/ (the program entry lives there).
- The shared window base, gui/, includes nothing of a window folder but
  controls/ (plain widgets).
- A window file includes no window file of another folder but gui/ and
  controls/ (main/ excepted: it creates them all).
- pmx (cli/) includes only core files and its own.
Run from anywhere: the tree is the folder above this script's.
"""
import os
import re
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
folders = ["io", "colour", "output", "store", "prefs", "controls", "gui", "picker", "info", "main", "cli"]
# The core's own order: a core file includes core files of its folder or of a lower level.
CORE_LEVELS = {"io": 0, "colour": 1, "output": 2, "store": 3, "picker": 3, "prefs": 4}


def core_sources():
    core = set()
    for folder in folders:
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.exists(path):
            continue
        text = open(path, encoding="utf-8").read()
        for block in re.findall(r"target_sources\(\s*pmcore\s+PRIVATE(.*?)\)", text, re.S):
            for name in block.split():
                core.add(f"{folder}/{name.replace('${CMAKE_CURRENT_LIST_DIR}/', '')}")
    return core


core = core_sources()
include = re.compile(r'^\s*#\s*include\s+"([a-z_]+/[^"]+)"', re.M)
faults = []
for folder in folders:
    for name in sorted(os.listdir(os.path.join(root, folder))):
        if not name.endswith((".h", ".cpp")):
            continue
        file = f"{folder}/{name}"
        text = open(os.path.join(root, file), encoding="utf-8", errors="replace").read()
        for target in include.findall(text):
            top = target.split("/")[0]
            if top not in folders or not os.path.exists(os.path.join(root, target)):
                continue  # generated headers (pigmenta/version.h, prefs/maker_config.h)
            if file in core and target not in core:
                faults.append(f"{file}: core code includes the window file {target}")
            elif file in core and top != folder and CORE_LEVELS.get(top, 99) >= CORE_LEVELS.get(folder, 99):
                faults.append(f"{file}: the core folder {folder}/ may not include {target} (CORE_LEVELS)")
            elif top == "main" and folder != "main":
                faults.append(f"{file}: only main/ may include {target}")
            elif folder == "gui" and top not in ("gui", "controls") and target not in core:
                faults.append(f"{file}: the shared window base includes the window file {target}")
            elif folder == "cli" and target not in core and top != "cli":
                faults.append(f"{file}: pmx includes the window file {target}")
            elif (file not in core and folder not in ("main", "gui", "cli") and target not in core
                  and top not in (folder, "gui", "controls")):
                faults.append(f"{file}: a window includes another folder's window file {target}")
if not core:
    faults.append("no core sources found in the folders' CMakeLists.txt")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
