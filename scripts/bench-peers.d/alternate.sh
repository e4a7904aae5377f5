# Five operators against their library peers on the 24-megapixel benchmark image, ours and the peer
# alternated case by case for three rounds, so each ratio comes from one round's load: pencil paint against
# pencilSketch, the high-key style against detailEnhance, variance denoise against bilateralFilter d 21, the
# local-mean logarithmic tone mapper against TonemapDrago and Perspective against warpPerspective. Ours is
# the release benchmark's case (real time, the engine's workers = the processors the process may run on, so
# run it under taskset for a pinned figure) with its multiple of BM_Memcpy from the same round; the peer is
# timed inside Python (best of three calls, the image read before the clock starts) with PEER_THREADS
# threads. Sourced by scripts/bench-peers, which defines PEER_IMG16, PEER_IMG8 and PEER_THREADS; needs
# build/bench/bin/quorrel_bench (scripts/bench builds it) or QUORREL_BENCH_BIN.

peer_need python3-opencv

alt_bin=${QUORREL_BENCH_BIN:-$ROOT/build/bench/bin/quorrel_bench}

# alt_ours <case>: the case's real time in ms (its first argument 0, the 24-megapixel image).
alt_ours() {
  "$alt_bin" --benchmark_filter="^BM_$1/0/real_time\$" --benchmark_min_time=1 --benchmark_format=json 2>/dev/null |
    "$PEER_PYTHON" -c '
import json, sys
runs = [r for r in json.load(sys.stdin)["benchmarks"] if r.get("run_type") != "aggregate" and not r.get("error_occurred")]
unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
print("%.1f" % (runs[0]["real_time"] * unit[runs[0].get("time_unit", "ns")]) if runs else "nan")'
}

# alt_memcpy: BM_Memcpy's real time in ms.
alt_memcpy() {
  "$alt_bin" --benchmark_filter='^BM_Memcpy/real_time$' --benchmark_format=json 2>/dev/null |
    "$PEER_PYTHON" -c '
import json, sys
r = json.load(sys.stdin)["benchmarks"][0]
print("%.2f" % (r["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[r.get("time_unit", "ns")]))'
}

# alt_peer <call>: the best of three in-process times of the OpenCV call in ms.
alt_peer() {
  "$PEER_PYTHON" - "$1" <<'PY'
import os, sys, time, cv2, numpy as np
cv2.setNumThreads(int(os.environ["PEER_THREADS"]))
call = sys.argv[1]
img8 = cv2.imread(os.environ["PEER_IMG8"])
img16 = cv2.imread(os.environ["PEER_IMG16"], cv2.IMREAD_UNCHANGED)
h, w = img16.shape[:2]
imgf = img16.astype(np.float32) / 65535.0
src = np.float32([[0, 0], [w, 0], [w, h], [0, h]])
dst = np.float32([[w * 0.1, 0], [w * 0.9, 0], [w, h], [0, h]])
quad = cv2.getPerspectiveTransform(src, dst)
drago = cv2.createTonemapDrago(1.0, 1.0, 0.85)
calls = {
    "pencilSketch": lambda: cv2.pencilSketch(img8, sigma_s=60, sigma_r=0.07, shade_factor=0.02),
    "detailEnhance": lambda: cv2.detailEnhance(img8),
    "bilateralFilter21": lambda: cv2.bilateralFilter(img8, 21, 25, 10),
    "TonemapDrago": lambda: drago.process(imgf),
    "warpPerspective": lambda: cv2.warpPerspective(img16, quad, (w, h), flags=cv2.INTER_LINEAR),
}
best = None
for _ in range(3):
    start = time.perf_counter()
    calls[call]()
    ms = (time.perf_counter() - start) * 1000.0
    best = ms if best is None or ms < best else best
print("%.1f" % best)
PY
}

alt_cases=("PencilPaint pencilSketch" "StyleHighKey detailEnhance" "DeNoiseVariance bilateralFilter21"
           "TMmeanlog TonemapDrago" "Perspective warpPerspective")
if [ -x "$alt_bin" ]; then
  printf '%-6s %-18s %10s %8s %-18s %10s %8s   %s\n' round ours ms memcpy× peer ms "peer/ours" load
  for alt_round in 1 2 3; do
    alt_copy=$(alt_memcpy)
    for alt_case in "${alt_cases[@]}"; do
      read -r alt_name alt_call <<< "$alt_case"
      alt_a=$(alt_ours "$alt_name")
      alt_b=$(alt_peer "$alt_call")
      alt_load=$(cut -d' ' -f1 /proc/loadavg)
      "$PEER_PYTHON" -c "
a, b, m = float('$alt_a'), float('$alt_b'), float('$alt_copy')
print('%-6s %-18s %10.1f %8.1f %-18s %10.1f %8.2f   %s' % ('$alt_round', '$alt_name', a, a / m, '$alt_call', b, b / a, '$alt_load'))"
    done
  done
else
  echo "alternate: no benchmark program at $alt_bin (run scripts/bench first)"
fi
