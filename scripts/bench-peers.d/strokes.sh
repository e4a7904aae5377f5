# Strokes, meshes and lit reliefs: brush strokes, polygon mesh, kaleidoscope, lit relief and cartoon
# (G'MIC), watercolour-like stylisation (OpenCV). Read with BM_Paintbrush100Layers, BM_AquaPaintbrush,
# BM_Polygonize, BM_Kaleidoskop, BM_StructureMetal and BM_ComicPaint of scripts/bench.
peer_need gmic python3-opencv

peer_time "G'MIC brushify (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" brushify rm
peer_time "G'MIC polygonize 300" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" polygonize 300 rm
peer_time "G'MIC kaleidoscope (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" kaleidoscope rm
peer_time "G'MIC light_relief (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" light_relief rm
peer_time "G'MIC cartoon (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" cartoon rm
peer_time "OpenCV stylization 8-bit (60, 0.45)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.stylization(cv2.imread(os.environ['PEER_IMG8']), sigma_s=60, sigma_r=0.45)"
