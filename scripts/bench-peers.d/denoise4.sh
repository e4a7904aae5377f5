# Peers of variance denoise, gradient sharpen, masked local contrast and local contour
# (bench/denoise4_bench.cpp): OpenCV from python3 on the same images. Every timing includes starting python3
# and reading the PNG; the "load" lines time exactly that, to be subtracted. Read BM_DeNoiseVariance (r = 10)
# against bilateralFilter d = 21 on the 8-bit copy, BM_GradientHDSharpen against the unsharp mask, and
# BM_MaskLocalContrast and BM_LocalContour against detailEnhance on the 8-bit copy.
peer_need python3-opencv

D4_LOAD16="import cv2; cv2.setNumThreads($PEER_THREADS); im = cv2.imread('$PEER_IMG16', cv2.IMREAD_UNCHANGED)"
D4_LOAD8="import cv2; cv2.setNumThreads($PEER_THREADS); im = cv2.imread('$PEER_IMG8', cv2.IMREAD_UNCHANGED)"

peer_time "opencv load 8-bit (subtract)" "$PEER_PYTHON" -c "$D4_LOAD8"
peer_time "opencv bilateralFilter d 21 8-bit (variance denoise)" "$PEER_PYTHON" -c \
    "$D4_LOAD8; cv2.bilateralFilter(im, 21, 25, 10)"
peer_time "opencv detailEnhance 8-bit (masked local contrast, local contour)" "$PEER_PYTHON" -c \
    "$D4_LOAD8; cv2.detailEnhance(im)"
peer_time "opencv load 16-bit (subtract)" "$PEER_PYTHON" -c "$D4_LOAD16"
peer_time "opencv unsharp mask sigma 2 16-bit (gradient sharpen)" "$PEER_PYTHON" -c \
    "$D4_LOAD16; b = cv2.GaussianBlur(im, (0, 0), 2); cv2.addWeighted(im, 1.5, b, -0.5, 0)"
