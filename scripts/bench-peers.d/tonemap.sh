# Peers of the tone-mapping benchmarks (bench/tonemap_bench.cpp), sourced by scripts/bench-peers, which
# provides PEER_DIR, PEER_IMG16, PEER_IMG8, PEER_THREADS, peer_time and peer_memcpy_ms. Hand-run only.
#   BM_TMfattal          against pfstmo_fattal02 on the same image as a pfs stream (from the page cache)
#   BM_TMmean*           against OpenCV's Reinhard tone mapper on the float image (time inside Python, printed after the line with load)
#   BM_Retinex*          against G'MIC's retinex (time inside G'MIC with tic/toc, printed after it)

tonemap_sudo=""
[ "$(id -u)" -eq 0 ] || tonemap_sudo=sudo
for pkg in pfstools pfstmo python3-opencv gmic; do
    dpkg -s "$pkg" >/dev/null 2>&1 || $tonemap_sudo apt-get install -y "$pkg"
done

# The 16-bit image as a pfs stream, written once; the timed runs read it from the page cache.
if [ ! -s "$PEER_DIR/full.pfs" ]; then
    pfsinimgmagick "$PEER_IMG16" > "$PEER_DIR/full.pfs" 2>/dev/null || pfsin "$PEER_IMG16" > "$PEER_DIR/full.pfs"
fi
cat "$PEER_DIR/full.pfs" > /dev/null
peer_time "pfstmo_fattal02 (defaults)" bash -c "pfstmo_fattal02 < '$PEER_DIR/full.pfs' > /dev/null"

cat > "$PEER_DIR/reinhard.py" <<'PY'
import sys, time, cv2, numpy as np
cv2.setNumThreads(int(sys.argv[2]))
img = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED).astype(np.float32) / 65535.0
tm = cv2.createTonemapReinhard(1.0, 0.0, 1.0, 0.0)
best = min((lambda t0: (tm.process(img), time.perf_counter() - t0)[1])(time.perf_counter()) for _ in range(3))
print("  opencv reinhard, inside python: %.1f ms" % (best * 1000.0))
PY
peer_time "opencv createTonemapReinhard (with load)" "$PEER_PYTHON" "$PEER_DIR/reinhard.py" "$PEER_IMG16" "$PEER_THREADS"
"$PEER_PYTHON" "$PEER_DIR/reinhard.py" "$PEER_IMG16" "$PEER_THREADS"

# retinex takes optional arguments: the empty argument (",") asks for its defaults, so toc stays a command.
peer_time "gmic retinex (with load)" \
    env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" tic retinex , toc rm
printf '  gmic retinex alone: %s\n' "$(env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" tic retinex , toc rm 2>&1 |
    grep -o 'Elapsed time: [0-9.]* s')"
