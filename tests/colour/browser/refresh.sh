#!/usr/bin/env bash
# Asks Debian's chromium again how it reads the corpus and checks pmx
# against those fresh answers; says how many differ from the kept ones.
# Usage: refresh.sh PMX [--write]   (--write keeps the fresh answers)
# Needs chromium and the packages of package-lock.json: scripts/test.sh
# installs both (ensure_chromium).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
pmx=$1
if [ ! -x /usr/bin/chromium ] || [ ! -f "$here/node_modules/puppeteer-core/package.json" ]; then
  echo "chromium or puppeteer-core is not installed: scripts/test.sh installs them (ensure_chromium)" >&2
  exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
node "$here/refresh.mjs" "$here/corpus.txt" "$tmp/answers.tsv"
changed=$(diff <(grep -v '^#' "$here/chromium_answers.tsv") <(grep -v '^#' "$tmp/answers.tsv") | grep -c '^>' || true)
echo "$changed answers differ from chromium_answers.tsv"
if [ "${2:-}" = --write ]; then
  cp "$tmp/answers.tsv" "$here/chromium_answers.tsv"
fi
node "$here/compare.mjs" "$pmx" --answers "$tmp/answers.tsv"
