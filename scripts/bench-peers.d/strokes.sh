# Strokes, meshes and lit reliefs: brush strokes, polygon mesh, kaleidoscope, lit relief and cartoon
# (G'MIC), watercolour-like stylisation (OpenCV). Read with BM_Paintbrush100Layers, BM_AquaPaintbrush,
# BM_Polygonize, BM_Kaleidoskop, BM_StructureMetal and BM_ComicPaint of scripts/bench.
# A G'MIC command with optional arguments takes the next word as its arguments, so the defaults are asked
# for with an empty argument (","); brushify needs a brush picture, here its manual's soft elongated brush.
# Selections in brackets are quoted against the shell's file-name patterns. The G'MIC and OpenCV
# load-only lines are the share of each time that is start-up and image input.
peer_need gmic python3-opencv

# brushify takes minutes for one megapixel, so it paints the image scaled to 1200 x 800 (a 25th of the
# pixels; read it against BM_Paintbrush100Layers/1, whose 1920 x 1280 preview has 2.56 times as many).
peer_time "G'MIC brushify (gaussian brush), 1200 x 800" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 \
    "$PEER_IMG16" resize 1200,800,1,3,2 40,40 'gaussian[-1]' 10,4 'spread[-1]' 10,0 'brushify[0]' '[1],1' rm
peer_time "G'MIC polygonize (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" polygonize , rm
peer_time "G'MIC kaleidoscope (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" kaleidoscope , rm
peer_time "G'MIC light_relief (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" light_relief , rm
peer_time "G'MIC cartoon (defaults)" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" cartoon , rm
peer_time "image load only (16-bit PNG, G'MIC)" gmic -v -1 "$PEER_IMG16" rm
peer_time "OpenCV stylization 8-bit (60, 0.45)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.stylization(cv2.imread(os.environ['PEER_IMG8']), sigma_s=60, sigma_r=0.45)"
peer_time "image load only (8-bit PNG, OpenCV)" "$PEER_PYTHON" -c "
import cv2, os
cv2.imread(os.environ['PEER_IMG8'])"
