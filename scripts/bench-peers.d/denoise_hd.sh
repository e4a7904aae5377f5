# Peer of the non-local-means denoisers (bench/denoise_hd_bench.cpp): OpenCV's fastNlMeansDenoisingColored
# on the 8-bit copy of the benchmark image, patch (template) window 5, search windows 21 and 7, filter
# strength 10 for luminance and colour (the image's noise is about 4.6 levels of 255). Every timing
# includes starting python3 and reading the PNG; the "load" line times exactly that, to be subtracted.
peer_need python3-opencv

NLM_LOAD8="import cv2; cv2.setNumThreads($PEER_THREADS); im = cv2.imread('$PEER_IMG8', cv2.IMREAD_UNCHANGED)"

peer_time "opencv load 8-bit (subtract)" "$PEER_PYTHON" -c "$NLM_LOAD8"
peer_time "opencv NLM colored, search 21 (LumHD q 1)" "$PEER_PYTHON" -c \
    "$NLM_LOAD8; cv2.fastNlMeansDenoisingColored(im, None, 10, 10, 5, 21)"
peer_time "opencv NLM colored, search 7 (LumHD, HD)" "$PEER_PYTHON" -c \
    "$NLM_LOAD8; cv2.fastNlMeansDenoisingColored(im, None, 10, 10, 5, 7)"
