# Peers of the whole bracket road (BM_BracketRoadTiff16_3x24MP in bench/io_bench.cpp: load, alignment,
# merge, first picture), sourced by scripts/bench-peers, which provides PEER_DIR, PEER_IMG16,
# PEER_THREADS, peer_time and peer_need. Hand-run only. The bracket is the benchmark one: the 16-bit
# image at gains 0.5, 1 and 2 (clipped), frame k shifted left by 3k and up by 3k / 2 pixels (the last
# column and row repeated), written once as 16-bit TIFFs.
#   align_image_stack + enfuse    the frames aligned (the tool's defaults), then fused; TIFFs in and out
#   OpenCV AlignMTB + MergeMertens  the TIFFs read, shifts found on 8-bit copies, frames shifted, fused,
#                                   the result written as a 16-bit TIFF
# Besides the best wall time of three runs, each peer's peak resident memory (GNU time's maximum resident
# set size of the largest process) is printed, to be read against the road's PeakMB counter.

peer_need python3-opencv enfuse hugin-tools time

if [ ! -s "$PEER_DIR/road2.tif" ]; then
    "$PEER_PYTHON" - "$PEER_IMG16" "$PEER_DIR" <<'PY'
import sys, cv2, numpy as np
img = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED)[:, :, ::-1].astype(np.float64)  # RGB as the benchmark
h, w, _ = img.shape
for k, gain in enumerate((0.5, 1.0, 2.0)):
    sx, sy = 3 * k, (3 * k) // 2
    xs = np.minimum(np.arange(w) + sx, w - 1)
    ys = np.minimum(np.arange(h) + sy, h - 1)
    frame = np.minimum(img[ys][:, xs] * gain, 65535.0).astype(np.uint16)
    cv2.imwrite(f"{sys.argv[2]}/road{k}.tif", np.ascontiguousarray(frame[:, :, ::-1]))
PY
fi

cat > "$PEER_DIR/road_enfuse.sh" <<'SH'
#!/bin/sh
set -e
d=$1
rm -f "$d"/road_aligned_*.tif
align_image_stack --use-given-order -a "$d/road_aligned_" "$d/road0.tif" "$d/road1.tif" "$d/road2.tif"
OMP_NUM_THREADS="$2" enfuse -o "$d/road_enfused.tif" "$d"/road_aligned_000*.tif
SH
chmod +x "$PEER_DIR/road_enfuse.sh"

cat > "$PEER_DIR/road_mertens.py" <<'PY'
import sys, cv2, numpy as np
cv2.setNumThreads(int(sys.argv[2]))
d = sys.argv[1]
frames = [cv2.imread(f"{d}/road{k}.tif", cv2.IMREAD_UNCHANGED) for k in range(3)]
small = [(f >> 8).astype(np.uint8) for f in frames]
align = cv2.createAlignMTB()
gray = [cv2.cvtColor(s, cv2.COLOR_BGR2GRAY) for s in small]
reference = 1
for k in (0, 2):
    shift = align.calculateShift(gray[reference], gray[k])
    frames[k] = align.shiftMat(frames[k], shift)
fused = cv2.createMergeMertens().process(frames)
cv2.imwrite(f"{d}/road_mertens.tif", np.clip(fused * 65535.0, 0, 65535).astype(np.uint16))
PY

# peer_peak <label> <command...>: the peak resident memory of one run, in MB.
peer_peak() {
    local label=$1; shift
    local kb
    kb=$(/usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1)
    printf '%-40s %8d MB peak\n' "$label" "$(( kb / 1024 ))"
}

peer_time "align_image_stack + enfuse (road)" "$PEER_DIR/road_enfuse.sh" "$PEER_DIR" "$PEER_THREADS"
peer_peak "align_image_stack (road)" align_image_stack --use-given-order \
    -a "$PEER_DIR/road_aligned_" "$PEER_DIR/road0.tif" "$PEER_DIR/road1.tif" "$PEER_DIR/road2.tif"
peer_peak "enfuse (road)" env OMP_NUM_THREADS="$PEER_THREADS" enfuse -o "$PEER_DIR/road_enfused.tif" \
    "$PEER_DIR/road_aligned_0000.tif" "$PEER_DIR/road_aligned_0001.tif" "$PEER_DIR/road_aligned_0002.tif"
peer_time "opencv AlignMTB + MergeMertens (road)" "$PEER_PYTHON" "$PEER_DIR/road_mertens.py" "$PEER_DIR" "$PEER_THREADS"
peer_peak "opencv AlignMTB + MergeMertens (road)" "$PEER_PYTHON" "$PEER_DIR/road_mertens.py" "$PEER_DIR" "$PEER_THREADS"
