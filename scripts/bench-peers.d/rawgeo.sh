# RAW development geometry peer on the same image and thread count: OpenCV's bilinear remap of the 16-bit
# image through a map with a lens term, a turn and a zoom. The map is built in numpy inside the timed
# command, as the geometry computes its mapping inside its one pass. Read with BM_RAWGeometry of
# scripts/bench; the Python start and the image read are timed alone by the last line of geometry.sh.
peer_need python3-opencv

peer_time "OpenCV remap 16-bit, lens + turn map" "$PEER_PYTHON" -c "
import cv2, os, numpy as np
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
img = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)
h, w = img.shape[:2]
ys, xs = np.indices((h, w), dtype=np.float32)
u, v = xs - w / 2, ys - h / 2
r2 = (u * u + v * v) / float(min(w, h)) ** 2
f = (1 + 0.05 * r2) * 0.98
c, s = np.cos(0.05), np.sin(0.05)
mx = (f * (c * u - s * v) + w / 2).astype(np.float32)
my = (f * (s * u + c * v) + h / 2).astype(np.float32)
cv2.remap(img, mx, my, cv2.INTER_LINEAR, borderMode=cv2.BORDER_CONSTANT)"

# Dissolve and the water waves: ImageMagick's random scatter of 3 pixels and its sine wave, G'MIC's water.
# Read with BM_Dissolve (50 passes of 3 pixels) and BM_WaveDistort.
peer_need imagemagick gmic
peer_time "ImageMagick -spread 3" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -spread 3 null:
peer_time "ImageMagick -wave 25x150" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -wave 25x150 null:
peer_time "G'MIC water 30" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" water 30,1.5 rm

# Histogram equalisation (read with BM_HistogramEqualize): G'MIC's equalize, timed inside with tic/toc.
peer_time "G'MIC equalize (tic/toc)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" tic equalize toc rm
