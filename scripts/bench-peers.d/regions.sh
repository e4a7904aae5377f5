# Region-painting peer: OpenCV's mean-shift segmentation, which also paints grown colour regions with a
# mean colour (8-bit only). Read with BM_BrushDrawing and BM_BaroquePainting of scripts/bench.
peer_need python3-opencv

peer_time "OpenCV pyrMeanShiftFiltering 8-bit (sp 10, sr 20)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.pyrMeanShiftFiltering(cv2.imread(os.environ['PEER_IMG8']), 10, 20)"
peer_time "image load only (8-bit PNG, OpenCV)" "$PEER_PYTHON" -c "
import cv2, os
cv2.imread(os.environ['PEER_IMG8'])"
