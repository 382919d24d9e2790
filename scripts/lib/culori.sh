# ensure_culori: Node.js (and npm) from Debian when missing, then the npm
# packages that tests/colour/oracle/package-lock.json pins (culori, apca-w3,
# colorjs.io),
# into that folder, and Debian's colorspacious for the colour-vision
# reference. The oracle tests and the web colour benchmark compare with them.
# Needs packages.sh.
ensure_culori() {
  local dir
  dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/tests/colour/oracle"
  ensure_packages nodejs python3-numpy python3-colorspacious
  command -v npm >/dev/null || ensure_packages npm
  if [ ! -f "$dir/node_modules/culori/package.json" ] || [ ! -f "$dir/node_modules/apca-w3/package.json" ] ||
     [ ! -f "$dir/node_modules/colorjs.io/package.json" ] ||
     [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
  fi
}
