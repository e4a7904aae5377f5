# Peers of the box blurs, the 3D lattice and the bilateral windows, timed on the benchmark image.
# Sourced by scripts/bench-peers, which defines PEER_IMG16, PEER_IMG8, PEER_THREADS and peer_time.

# OpenCV's Python module and G'MIC come from Debian for the run, never as dependencies of the program.
peer_need python3-opencv gmic

# OpenCV in process: the image loaded before the clock starts, then the best of five calls with the given
# thread count, printed like peer_time's lines (the start of Python and the PNG decoding left out).
speed_opencv() {
  "$PEER_PYTHON" - "$1" "$2" "$PEER_IMG16" <<'PY'
import sys, time, cv2
op, threads, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
cv2.setNumThreads(threads)
img = cv2.imread(path, cv2.IMREAD_UNCHANGED)
best = None
for _ in range(5):
    start = time.perf_counter()
    if op == "box5":
        cv2.boxFilter(img, -1, (5, 5))
    elif op == "box21":
        cv2.boxFilter(img, -1, (21, 21))
    else:
        cv2.GaussianBlur(img, (0, 0), 10)
    ms = (time.perf_counter() - start) * 1000
    best = ms if best is None or ms < best else best
label = f"OpenCV {op} ({threads} thread{'s' if threads > 1 else ''}, in process)"
print(f"{label:<40} {best:8.1f} ms")
PY
}

# An identity 33-point cube for ffmpeg's lut3d.
speed_cube=$(mktemp --suffix=.cube)
"$PEER_PYTHON" - "$speed_cube" <<'PY'
import sys
n = 33
with open(sys.argv[1], "w") as f:
    f.write(f"LUT_3D_SIZE {n}\n")
    for b in range(n):
        for g in range(n):
            for r in range(n):
                f.write(f"{r / (n - 1):.6f} {g / (n - 1):.6f} {b / (n - 1):.6f}\n")
PY

for speed_threads in "$PEER_THREADS" 1; do
  speed_opencv box5 "$speed_threads"
  speed_opencv box21 "$speed_threads"
  speed_opencv gauss "$speed_threads"
done
peer_time "ffmpeg lut3d 33" ffmpeg -v error -threads "$PEER_THREADS" -i "$PEER_IMG16" -vf "lut3d=file=$speed_cube" -f null -
peer_time "G'MIC bilateral 10,7" gmic -v -1 "$PEER_IMG16" bilateral 10,7 rm
rm -f "$speed_cube"
