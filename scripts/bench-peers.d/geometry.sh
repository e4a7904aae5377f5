# Geometry and enhancer peers on the same image and thread count: OpenCV's bilinear remap, warpAffine
# (rotation), warpPerspective, undistort (lens), flip (mirrors), detailEnhance and an unsharp mask, and
# ImageMagick's -swirl. Read with BM_Rotate, BM_Perspective, BM_LensCorrection, BM_HorMirror, BM_Twirl,
# BM_Enhance of scripts/bench. The Python peers' times include starting Python and reading the image; the
# last line times that part alone, to be subtracted.
peer_need python3-opencv imagemagick

cv_peer() {
  "$PEER_PYTHON" -c "
import cv2, os, time, numpy as np
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
img = cv2.imread(os.environ['$1'], cv2.IMREAD_UNCHANGED)
h, w = img.shape[:2]
$2"
}

peer_time "OpenCV remap bilinear 16-bit" cv_peer PEER_IMG16 "
ys, xs = np.indices((h, w), dtype=np.float32)
cv2.remap(img, xs * 0.95 + 10, ys * 0.95 + 10, cv2.INTER_LINEAR)"
peer_time "OpenCV warpAffine rotation 16-bit" cv_peer PEER_IMG16 "
m = cv2.getRotationMatrix2D((w / 2, h / 2), 20, 1.1)
cv2.warpAffine(img, m, (w, h), flags=cv2.INTER_LINEAR)"
peer_time "OpenCV warpPerspective 16-bit" cv_peer PEER_IMG16 "
src = np.float32([[0, 0], [w, 0], [w, h], [0, h]])
dst = np.float32([[w * 0.1, 0], [w * 0.9, 0], [w, h], [0, h]])
cv2.warpPerspective(img, cv2.getPerspectiveTransform(src, dst), (w, h), flags=cv2.INTER_LINEAR)"
peer_time "OpenCV undistort 16-bit" cv_peer PEER_IMG16 "
k = np.array([[w, 0, w / 2], [0, w, h / 2], [0, 0, 1]], dtype=np.float64)
cv2.undistort(img, k, np.array([-0.2, 0.05, 0, 0], dtype=np.float64))"
peer_time "OpenCV flip left-right 16-bit" cv_peer PEER_IMG16 "cv2.flip(img, 1)"
peer_time "OpenCV detailEnhance 8-bit" cv_peer PEER_IMG8 "cv2.detailEnhance(img, sigma_s=10, sigma_r=0.15)"
peer_time "OpenCV unsharp mask 16-bit (sigma 5)" cv_peer PEER_IMG16 "
cv2.addWeighted(img, 1.5, cv2.GaussianBlur(img, (0, 0), 5), -0.5, 0)"
peer_time "ImageMagick -swirl 90" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -swirl 90 null:
peer_time "image load only (16-bit PNG, OpenCV)" cv_peer PEER_IMG16 "pass"
