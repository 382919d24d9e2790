# ensure_chromium: Debian's chromium, and the npm packages that
# tests/colour/browser/package-lock.json pins (puppeteer-core, which drives
# that chromium and fetches no browser of its own), into that folder. The
# test that asks Chromium how it reads the CSS colour corpus needs them.
# Needs packages.sh.
ensure_chromium() {
  local dir
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/colour/browser"
  ensure_packages chromium nodejs
  command -v npm >/dev/null || ensure_packages npm
  if [ ! -f "$dir/node_modules/puppeteer-core/package.json" ] ||
     [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
  fi
}
