# ensure_culori: Node.js (and npm) from Debian when missing, then the culori
# that tests/colour/oracle/package-lock.json pins, into that folder. The web
# colour oracle test and benchmark compare with it. Needs packages.sh.
ensure_culori() {
  local dir
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/colour/oracle"
  ensure_packages nodejs
  command -v npm >/dev/null || ensure_packages npm
  if [ ! -f "$dir/node_modules/culori/package.json" ] ||
     [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
  fi
}
