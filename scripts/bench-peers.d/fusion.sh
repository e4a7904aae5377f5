# Peers of the bracket merge benchmarks (bench/fusion_bench.cpp), sourced by scripts/bench-peers, which
# provides PEER_DIR, PEER_IMG16, PEER_THREADS, peer_time and peer_need. Hand-run only. The bracket is the
# benchmark one: the 16-bit image at gains 0.5, 1 and 2 (clipped), written once as 16-bit TIFFs (and
# 8-bit PNGs for the response recovery, which takes 8-bit frames only).
#   BM_FuseBracket     against OpenCV MergeMertens on the 16-bit frames and enfuse on the 16-bit TIFFs
#   BM_RadianceMerge   against OpenCV CalibrateDebevec + MergeDebevec on the 8-bit frames
# The OpenCV times are taken inside Python (loading excluded) and printed after the lines with loading.
# MergeMertens holds the frames and their pyramids in float: give it about 4 GB of free memory.

peer_need python3-opencv enfuse

if [ ! -s "$PEER_DIR/bracket2.tif" ]; then
    "$PEER_PYTHON" - "$PEER_IMG16" "$PEER_DIR" <<'PY'
import sys, cv2, numpy as np
img = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED).astype(np.float32)
for k, gain in enumerate((0.5, 1.0, 2.0)):
    frame = np.clip(img * gain, 0, 65535).astype(np.uint16)
    cv2.imwrite(f"{sys.argv[2]}/bracket{k}.tif", frame)
    cv2.imwrite(f"{sys.argv[2]}/bracket{k}_8.png", (frame >> 8).astype(np.uint8))
PY
fi

cat > "$PEER_DIR/fusion.py" <<'PY'
import sys, time, cv2, numpy as np
cv2.setNumThreads(int(sys.argv[2]))
d = sys.argv[1]
what = sys.argv[3]
if what == "mertens":
    frames = [cv2.imread(f"{d}/bracket{k}.tif", cv2.IMREAD_UNCHANGED) for k in range(3)]
    merge = cv2.createMergeMertens()
    run = lambda: merge.process(frames)
else:
    frames = [cv2.imread(f"{d}/bracket{k}_8.png") for k in range(3)]
    times = np.array([0.5, 1.0, 2.0], dtype=np.float32)
    calibrate, merge = cv2.createCalibrateDebevec(), cv2.createMergeDebevec()
    run = lambda: merge.process(frames, times, calibrate.process(frames, times))
best = None
for _ in range(3):
    t0 = time.perf_counter()
    run()
    ms = (time.perf_counter() - t0) * 1000.0
    best = ms if best is None or ms < best else best
print("  opencv %s, inside python: %.1f ms" % (what, best))
PY
peer_time "opencv MergeMertens (with load)" "$PEER_PYTHON" "$PEER_DIR/fusion.py" "$PEER_DIR" "$PEER_THREADS" mertens || echo "  opencv mertens failed (memory?)"
"$PEER_PYTHON" "$PEER_DIR/fusion.py" "$PEER_DIR" "$PEER_THREADS" mertens || echo "  opencv mertens failed (memory?)"
peer_time "opencv Calibrate+MergeDebevec (with load)" "$PEER_PYTHON" "$PEER_DIR/fusion.py" "$PEER_DIR" "$PEER_THREADS" debevec || echo "  opencv debevec failed (memory?)"
"$PEER_PYTHON" "$PEER_DIR/fusion.py" "$PEER_DIR" "$PEER_THREADS" debevec || echo "  opencv debevec failed (memory?)"
peer_time "enfuse (16-bit TIFFs, with load and save)" \
    env OMP_NUM_THREADS="$PEER_THREADS" enfuse -o "$PEER_DIR/enfused.tif" \
    "$PEER_DIR/bracket0.tif" "$PEER_DIR/bracket1.tif" "$PEER_DIR/bracket2.tif"
