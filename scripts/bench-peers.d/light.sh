# Relief light, drawing, streak and sky peers: pencil sketches (OpenCV, G'MIC), light relief (G'MIC, for wax
# paint and foil), stars and light rays (G'MIC, for the starry sky and the warp streaks). Read with
# BM_PencilPaint, BM_WaxPaint, BM_Plastics, BM_Stars and BM_Warp of scripts/bench. Every command takes the
# peer's own defaults where none are given. A G'MIC command with optional arguments takes the next word as its
# arguments, so its defaults are asked for with an empty argument (",").
peer_need gmic python3-opencv

peer_time "OpenCV pencilSketch 8-bit (60, 0.07, 0.02)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.pencilSketch(cv2.imread(os.environ['PEER_IMG8']), sigma_s=60, sigma_r=0.07, shade_factor=0.02)"
peer_time "G'MIC pencilbw" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" pencilbw , rm
peer_time "G'MIC light_relief" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" light_relief , rm
peer_time "G'MIC stars" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" stars , rm
peer_time "G'MIC lightrays" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" lightrays , rm
