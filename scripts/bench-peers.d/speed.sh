# Peers of the box blurs, the 3D lattice and the bilateral windows, timed on the benchmark image.
# Sourced by scripts/bench-peers, which defines PEER_IMG16, PEER_IMG8, PEER_THREADS and peer_time.

# OpenCV's Python module comes from Debian for the run, never as a dependency of the program.
if ! python3 -c 'import cv2' 2>/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3-opencv
  else
    sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3-opencv
  fi
fi

# OpenCV: one call on the 16-bit image, loaded before the clock starts; prints nothing.
speed_opencv() {
  python3 - "$1" "$PEER_IMG16" "$PEER_THREADS" <<'PY'
import sys, time, cv2
op, path, threads = sys.argv[1], sys.argv[2], int(sys.argv[3])
cv2.setNumThreads(threads)
img = cv2.imread(path, cv2.IMREAD_UNCHANGED)
start = time.perf_counter()
if op == "box":
    cv2.boxFilter(img, -1, (5, 5))
else:
    cv2.GaussianBlur(img, (0, 0), 10)
print(f"{(time.perf_counter() - start) * 1000:.1f} ms in process", file=sys.stderr)
PY
}

# An identity 33-point cube for ffmpeg's lut3d.
speed_cube=$(mktemp --suffix=.cube)
python3 - "$speed_cube" <<'PY'
import sys
n = 33
with open(sys.argv[1], "w") as f:
    f.write(f"LUT_3D_SIZE {n}\n")
    for b in range(n):
        for g in range(n):
            for r in range(n):
                f.write(f"{r / (n - 1):.6f} {g / (n - 1):.6f} {b / (n - 1):.6f}\n")
PY

peer_time "OpenCV boxFilter 5x5" speed_opencv box
peer_time "OpenCV GaussianBlur sigma 10" speed_opencv gauss
peer_time "ffmpeg lut3d 33" ffmpeg -v error -threads "$PEER_THREADS" -i "$PEER_IMG16" -vf "lut3d=file=$speed_cube" -f null -
peer_time "G'MIC bilateral 10,7" gmic -v -1 "$PEER_IMG16" bilateral 10,7 rm
rm -f "$speed_cube"
