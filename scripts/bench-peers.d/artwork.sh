# Artwork and structure peers: oil paint (OpenCV, ImageMagick), Kuwahara, canvas texture and Mandelbrot
# (G'MIC). Read with BM_Oilpaint, BM_StructureCloth and BM_Mandelbrot of scripts/bench.
peer_need gmic imagemagick python3-opencv

peer_time "OpenCV xphoto.oilPainting 8-bit (10, 1)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
cv2.xphoto.oilPainting(cv2.imread(os.environ['PEER_IMG8']), 10, 1)"
peer_time "ImageMagick -paint 10" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -paint 10 null:
peer_time "G'MIC kuwahara 10" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" kuwahara 10 rm
peer_time "G'MIC texturize_canvas 20,3,0.6" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" texturize_canvas 20,3,0.6 rm
peer_time "G'MIC mandelbrot 256 iterations" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 6000,4000,1,3 mandelbrot -2.3,-1.1,1.0,1.1,256 rm
peer_time "image load only (16-bit PNG, G'MIC)" gmic -v -1 "$PEER_IMG16" rm
