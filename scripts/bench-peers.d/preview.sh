# Central view peers: a 24-megapixel 16-bit result turned into an 8-bit display picture (numpy), and the
# 8-bit picture scaled smoothly to fit a 1600 x 1000 view (OpenCV area resampling). Read with
# BM_PreviewPixmapFromWorkBuffer and BM_PreviewPaintFit of scripts/bench.
peer_need python3-opencv

peer_time "numpy 16-bit RGB to 8-bit BGRA" "$PEER_PYTHON" -c "
import cv2, os, numpy as np
img = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)
out = np.empty(img.shape[:2] + (4,), np.uint8)
out[:, :, :3] = img >> 8
out[:, :, 3] = 255"
peer_time "OpenCV resize to fit 1600 x 1000" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
img = cv2.imread(os.environ['PEER_IMG8'])
cv2.resize(img, (1500, 1000), interpolation=cv2.INTER_AREA)"
