# Peer of the translation search benchmark (bench/align_bench.cpp, BM_AlignScroll), sourced by
# scripts/bench-peers, which provides PEER_DIR, PEER_THREADS, peer_time and peer_need. Hand-run only.
# The pair is made like the benchmark's: value noise on a 48-pixel and an 11-pixel grid (0.75 / 0.25),
# 6000 x 4000, the second frame at half the brightness with its content 17 pixels further right and 11
# further up. OpenCV's AlignMTB takes 8-bit frames: calculateShift on their grey (the search alone) and
# process on the colour frames (grey, search and the shifted copy, the work of BM_AlignScroll). Its
# default search reaches 63 pixels (max_bits 6); the same with max_bits 9 reaches 511, about the radius
# of BM_AlignScroll (quality 1: 500 pixels). Times are taken inside Python, loading excluded.

peer_need python3-opencv

cat > "$PEER_DIR/align.py" <<'PY'
import sys, time, cv2, numpy as np
cv2.setNumThreads(int(sys.argv[1]))
W, H, DX, DY = 6000, 4000, 17, -11
rng = np.random.RandomState(2024)
def noise(cell):
    gw, gh = (W + 64) // cell + 3, (H + 64) // cell + 3
    grid = rng.random_sample((gh, gw)).astype(np.float32)
    return cv2.resize(grid, (gw * cell, gh * cell), interpolation=cv2.INTER_CUBIC)[:H + 64, :W + 64]
field = 0.75 * noise(48) + 0.25 * noise(11)
def frame(dx, dy, gain):
    v = field[32 - dy:32 - dy + H, 32 - dx:32 - dx + W] * gain
    g = np.clip(v * 255.0, 0, 255).astype(np.uint8)
    return cv2.merge([(g * 0.8).astype(np.uint8), g, (g * 0.9).astype(np.uint8)])
a, b = frame(0, 0, 1.0), frame(DX, DY, 0.5)
ga, gb = cv2.cvtColor(a, cv2.COLOR_BGR2GRAY), cv2.cvtColor(b, cv2.COLOR_BGR2GRAY)
def best(run):
    t = None
    for _ in range(3):
        t0 = time.perf_counter()
        out = run()
        ms = (time.perf_counter() - t0) * 1000.0
        t = ms if t is None or ms < t else t
    return t, out
for bits in (6, 9):
    mtb = cv2.createAlignMTB(bits, 4, True)
    ms, shift = best(lambda: mtb.calculateShift(ga, gb))
    print("  opencv AlignMTB(max_bits %d) calculateShift: %8.1f ms, shift %s" % (bits, ms, tuple(shift)))
    dst = []
    ms, _ = best(lambda: mtb.process([a, b], dst))
    print("  opencv AlignMTB(max_bits %d) process:        %8.1f ms" % (bits, ms))
PY
"$PEER_PYTHON" "$PEER_DIR/align.py" "$PEER_THREADS" || echo "  opencv AlignMTB failed"
