# Peer of the painter's flood fill (BM_PainterFloodFill in bench/painter_bench.cpp): OpenCV's floodFill from
# the centre of a 6000 x 4000 8-bit mask of zeros, so the whole mask is flooded as in the benchmark. The
# timing includes starting python3 and making the mask; the "setup" line times exactly that.
peer_need python3-opencv
FILL_SETUP="import cv2, numpy as np; cv2.setNumThreads($PEER_THREADS); m = np.zeros((4000, 6000), np.uint8)"
peer_time "opencv floodFill setup (subtract)" "$PEER_PYTHON" -c "$FILL_SETUP"
peer_time "opencv floodFill 8-bit 24 MP (flood fill)" "$PEER_PYTHON" -c \
    "$FILL_SETUP; cv2.floodFill(m, None, (3000, 2000), 192)"
