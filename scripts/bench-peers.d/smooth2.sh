# Peers of the bilateral smoothing, Gauss, median, colour-cloud and directional operators
# (bench/smooth2_bench.cpp): OpenCV from python3 and G'MIC on the same images. Every OpenCV timing includes
# starting python3 and reading the PNG; the "load" lines time exactly that, to be subtracted.
peer_need python3-opencv gmic

CV_LOAD16="import cv2, os; cv2.setNumThreads(int(os.environ['PEER_THREADS'])); im = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)"
CV_LOAD8="import cv2, os; cv2.setNumThreads(int(os.environ['PEER_THREADS'])); im = cv2.imread(os.environ['PEER_IMG8'], cv2.IMREAD_UNCHANGED)"

peer_time "opencv load 16-bit (subtract)" "$PEER_PYTHON" -c "$CV_LOAD16"
peer_time "opencv bilateralFilter d 9 float (channel smoothing radius 4)" "$PEER_PYTHON" -c \
    "$CV_LOAD16; import numpy as np; f = im.astype(np.float32) / 65535; cv2.bilateralFilter(f, 9, 0.1, 4)"
peer_time "opencv GaussianBlur sigma 2 16-bit (Gauss smoothing)" "$PEER_PYTHON" -c "$CV_LOAD16; cv2.GaussianBlur(im, (0, 0), 2)"
peer_time "opencv medianBlur 3 16-bit (median denoise)" "$PEER_PYTHON" -c "$CV_LOAD16; cv2.medianBlur(im, 3)"
peer_time "opencv load 8-bit (subtract)" "$PEER_PYTHON" -c "$CV_LOAD8"
peer_time "opencv edgePreservingFilter recursive sigma_s 60 8-bit (image smoothing)" "$PEER_PYTHON" -c \
    "$CV_LOAD8; cv2.edgePreservingFilter(im, flags=cv2.RECURS_FILTER, sigma_s=60, sigma_r=0.4)"
peer_time "G'MIC blur 2 (Gauss smoothing)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" tic blur 2 toc rm
peer_time "image load only (16-bit PNG, G'MIC)" gmic -v -1 "$PEER_IMG16" rm
