# Main window peers: turning a picture into a display picture with an alpha channel (OpenCV), and twelve
# 24-megapixel 16-bit masks written to raw files and read back, in threads and one after another (numpy).
# Read with BM_PixmapHandOver, BM_MaskFilesParallel and BM_MaskFilesOneByOne of scripts/bench.
peer_need python3-opencv

peer_time "OpenCV imread 8-bit + BGR to BGRA" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.cvtColor(cv2.imread(os.environ['PEER_IMG8']), cv2.COLOR_BGR2BGRA)"
peer_time "numpy 12 masks write+read, threads" "$PEER_PYTHON" -c "
import cv2, os, tempfile, numpy as np
from concurrent.futures import ThreadPoolExecutor
mask = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)[:, :, 1].copy()
d = tempfile.mkdtemp(dir=os.environ['PEER_DIR'])
paths = [os.path.join(d, 'mask%d' % i) for i in range(12)]
with ThreadPoolExecutor(int(os.environ['PEER_THREADS'])) as pool:
    list(pool.map(lambda p: mask.tofile(p), paths))
    list(pool.map(lambda p: np.fromfile(p, dtype=np.uint16), paths))
for p in paths: os.remove(p)
os.rmdir(d)"
peer_time "numpy 12 masks write+read, one by one" "$PEER_PYTHON" -c "
import cv2, os, tempfile, numpy as np
mask = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)[:, :, 1].copy()
d = tempfile.mkdtemp(dir=os.environ['PEER_DIR'])
paths = [os.path.join(d, 'mask%d' % i) for i in range(12)]
for p in paths: mask.tofile(p)
for p in paths: np.fromfile(p, dtype=np.uint16)
for p in paths: os.remove(p)
os.rmdir(d)"
