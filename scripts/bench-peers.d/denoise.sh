# Peers of the denoise, sharpen and local-contrast operators (bench/denoise_bench.cpp, bench/smooth_bench.cpp):
# OpenCV from python3 on the same images. Every timing includes starting python3 and reading the PNG; the
# "load" lines time exactly that, to be subtracted.
CV_PY=/usr/bin/python3
if ! "$CV_PY" -c 'import cv2' 2>/dev/null; then
    apt-get install -y python3-opencv >/dev/null || sudo apt-get install -y python3-opencv >/dev/null
fi

CV_LOAD16="import cv2; cv2.setNumThreads($PEER_THREADS); im = cv2.imread('$PEER_IMG16', cv2.IMREAD_UNCHANGED)"
CV_LOAD8="import cv2; cv2.setNumThreads($PEER_THREADS); im = cv2.imread('$PEER_IMG8', cv2.IMREAD_UNCHANGED)"

peer_time "opencv load 16-bit (subtract)" "$CV_PY" -c "$CV_LOAD16"
peer_time "opencv medianBlur 3 16-bit (min-max, average denoise)" "$CV_PY" -c "$CV_LOAD16; cv2.medianBlur(im, 3)"
peer_time "opencv unsharp mask sigma 2 16-bit (Sharpen, SubSharpen)" "$CV_PY" -c \
    "$CV_LOAD16; b = cv2.GaussianBlur(im, (0, 0), 2); cv2.addWeighted(im, 1.5, b, -0.5, 0)"
peer_time "opencv load 8-bit (subtract)" "$CV_PY" -c "$CV_LOAD8"
peer_time "opencv detailEnhance 8-bit (local contrast)" "$CV_PY" -c "$CV_LOAD8; cv2.detailEnhance(im)"
