#!/usr/bin/env bash
# Builds the fuzz targets under tests/fuzz with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while. Not part of the normal build or test run.
#
#   tests/fuzz/build_and_run.sh [seconds per target, default 300] [extra libFuzzer options...]
#
# Builds into build/fuzz; corpora grow in build/fuzz/corpus/<target>, findings land in
# build/fuzz/findings/<target>. Installs clang from Debian when it is missing.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
OUT=$ROOT/build/fuzz
SECONDS_PER_TARGET=${1:-300}
shift || true

if ! command -v clang++ >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get update -qq && apt-get install -y -qq clang; else sudo apt-get update -qq && sudo apt-get install -y -qq clang; fi
fi

mkdir -p "$OUT"
CXXFLAGS=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined
          -fno-sanitize-recover=undefined -I"$ROOT" $(pkg-config --cflags Qt6Core))
LIBS=($(pkg-config --libs Qt6Core))

# target name -> its sources beside the fuzz file
declare -A SOURCES=(
  [sidefile_fuzz]="engine/ops/merge/sidefile.cpp platform/memory.cpp"
)

# Seed inputs: valid side files of a few sizes, raw and compressed in one and several pieces.
seed_sidefile() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, struct, sys, zlib
out = sys.argv[1]
random.seed(1)
n = 0
for w, h in [(1, 1), (8, 8), (13, 10), (20, 7)]:
    data = bytes(random.getrandbits(8) for _ in range(6 * w * h))
    for mode in (0, 3, 8):
        for compressed in (0, 1):
            for count in (1, 3):
                if count > len(data):
                    continue
                body = b""
                for k in range(count):
                    piece = data[len(data) * k // count: len(data) * (k + 1) // count]
                    if compressed:
                        piece = struct.pack(">I", len(piece)) + zlib.compress(piece, 3)
                    body += piece
                head = bytes([w - 1, h - 1, mode | (compressed << 4) | ((count - 1) << 5)])
                with open(os.path.join(out, "seed%03d" % n), "wb") as f:
                    f.write(head + body)
                n += 1
PY
}

for target in "${!SOURCES[@]}"; do
  srcs=()
  for s in ${SOURCES[$target]}; do srcs+=("$ROOT/$s"); done
  echo "== building $target"
  clang++ "${CXXFLAGS[@]}" "$ROOT/tests/fuzz/$target.cpp" "${srcs[@]}" "${LIBS[@]}" -o "$OUT/$target"
  corpus=$OUT/corpus/$target
  findings=$OUT/findings/$target
  mkdir -p "$corpus" "$findings"
  if [ -z "$(ls -A "$corpus")" ] && declare -F "seed_${target%_fuzz}" >/dev/null; then
    "seed_${target%_fuzz}" "$corpus"
  fi
  echo "== running $target for ${SECONDS_PER_TARGET}s"
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$OUT/$target" "$corpus" -max_total_time="$SECONDS_PER_TARGET" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$@"
done
