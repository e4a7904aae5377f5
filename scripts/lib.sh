# Shared by scripts/run and scripts/test: installs missing Debian packages, configures and builds.
set -euo pipefail

QUORREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

QUORREL_PACKAGES=(
  cmake ninja-build ccache g++ lld pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libfreeimage-dev libexiv2-dev imagemagick libmagickcore-6.q16-6-extra libimage-exiftool-perl
  opencl-headers ocl-icd-opencl-dev ocl-icd-libopencl1 pocl-opencl-icd
  libgtest-dev libgmock-dev libbenchmark-dev
  ffmpeg xvfb xauth dbus poppler-utils python3 fonts-liberation
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  local p
  for p in "${QUORREL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_and_build <build dir> <cmake args...>
configure_and_build() {
  local dir=$1; shift
  export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/quorrel-ccache}
  export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
  # Paths relative to the checkout, so several checkouts of the tree share one cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$QUORREL_ROOT}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # Objects compiled against a precompiled header are cached only with these two relaxed.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$QUORREL_ROOT" -B "$dir" -G Ninja "$@"
  fi
  # Moc sometimes misses Q_OBJECT headers that appear in an existing build folder: let it rescan.
  find "$dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
  # QUORREL_TARGETS (optional, blank-separated) builds only those targets, e.g. one test program.
  local targets=()
  local t
  for t in ${QUORREL_TARGETS:-}; do targets+=(--target "$t"); done
  cmake --build "$dir" -j "${QUORREL_JOBS:-$(nproc)}" "${targets[@]}"
}
