#!/usr/bin/env bash
# Trains the standard networks of networks.txt into app/files/ai (release build, two runs side by side of
# one worker each); with --verify trains into a temporary folder instead and compares with the committed
# files. Further arguments go to TrainNetworks (for example --only Denoise).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$ROOT/scripts/lib.sh"
BUILD=${QUORREL_RUN_BUILD:-$ROOT/build/release}
QUORREL_TARGETS=TrainNetworks configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUORREL_TESTS=OFF -DQUORREL_BENCH=OFF
verify=0
args=()
for arg in "$@"; do
  case "$arg" in
    --verify) verify=1 ;;
    *) args+=("$arg") ;;
  esac
done
export QT_QPA_PLATFORM=offscreen
out="$ROOT/app/files/ai"
if [ "$verify" = 1 ]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
for k in 0 1; do
  "$BUILD/bin/TrainNetworks" "$ROOT/tools/train_networks/networks.txt" "$out" --part "$k/2" ${args[@]+"${args[@]}"} >/dev/null &
done
wait
if [ "$verify" = 1 ]; then
  diff -r "$out" "$ROOT/app/files/ai" && echo "The committed networks are reproduced byte for byte."
fi
