# Shared by run.sh and test.sh: say what happens, install what is missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"

say() { printf '\n==> %s\n' "$*"; }

# Build and test dependencies (Debian 12 package names).
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libboost-regex-dev libespeak-ng-dev libpcaudio-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  dbus xvfb xauth
  zlib1g-dev
  qt6-translations-l10n fonts-liberation2
  clang-format
)

# Sources of the dictionaries that the run command builds (see docs/DATA.md). The tests
# never need them.
DATA_PACKAGES=(
  dict-freedict-eng-fra dict-freedict-fra-eng dict-freedict-eng-spa dict-freedict-spa-eng
  dict-freedict-eng-ita dict-freedict-ita-eng dict-freedict-eng-por dict-freedict-por-eng
  dict-freedict-eng-nor dict-freedict-eng-lat dict-freedict-lat-eng
  dict-freedict-fra-deu dict-freedict-deu-fra dict-freedict-fra-ita dict-freedict-fra-por
  dict-freedict-por-fra dict-freedict-fra-spa dict-freedict-spa-deu dict-freedict-deu-spa
  dict-freedict-spa-por dict-freedict-por-spa dict-freedict-deu-ita dict-freedict-ita-deu
  dict-freedict-deu-por dict-freedict-por-deu dict-freedict-ita-por dict-freedict-ita-spa
  dict-de-en
  wordnet-base
  mythes-en-us mythes-fr mythes-es mythes-de mythes-it mythes-pt-pt mythes-no
  verbiste
  gconjugue-common
)

# Install the given Debian packages that are not installed yet.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    say "Debian packages: all ${#@} present"
    return
  fi
  say "Installing Debian packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# node and npm for the Spanish conjugation source (tools/conjugation/es). Some nodejs
# packages bring npm, Debian's has it apart: look for the programs, not the packages.
ensure_node() {
  if command -v node >/dev/null && command -v npm >/dev/null; then
    return
  fi
  ensure_packages nodejs npm
}

# configure_build DIR [cmake options...]
configure_build() {
  local dir="$1"; shift
  # A compiler cache, where the machine has one, makes rebuilds of other checkouts cheap.
  local launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S "$ROOT" -B "$ROOT/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
}
