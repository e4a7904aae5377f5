# Tone and tile artwork peers: posterize, solarize, local threshold, ordered halftone (ImageMagick),
# adaptive threshold (OpenCV), halftone, warhol tiles, rounded frame and plasma (G'MIC). Read with
# BM_Posterize, BM_ColorSolarize, BM_BlackWhite, BM_Halftone, BM_Popart, BM_Border and BM_SinePlasma.
# A G'MIC command with optional arguments takes the next word as its arguments, so its defaults are asked
# for with an empty argument (",").
peer_need gmic imagemagick python3-opencv

peer_time "ImageMagick -posterize 4" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -posterize 4 null:
peer_time "ImageMagick -solarize 50%" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -solarize 50% null:
peer_time "ImageMagick -lat 250x250-5%" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -colorspace gray -lat 250x250-5% null:
peer_time "ImageMagick -ordered-dither h8x8a" env MAGICK_THREAD_LIMIT="$PEER_THREADS" /usr/bin/convert "$PEER_IMG16" -ordered-dither h8x8a null:
peer_time "OpenCV adaptiveThreshold 8-bit (501)" "$PEER_PYTHON" -c "
import cv2, os
cv2.setNumThreads(int(os.environ['PEER_THREADS']))
g = cv2.cvtColor(cv2.imread(os.environ['PEER_IMG8']), cv2.COLOR_BGR2GRAY)
cv2.adaptiveThreshold(g, 255, cv2.ADAPTIVE_THRESH_MEAN_C, cv2.THRESH_BINARY, 501, 0)"
peer_time "G'MIC halftone" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" halftone , rm
peer_time "G'MIC warhol 2,2" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" warhol 2,2 rm
peer_time "G'MIC frame_round" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 "$PEER_IMG16" frame_round , rm
peer_time "G'MIC plasma" env OMP_NUM_THREADS="$PEER_THREADS" gmic -v -1 6000,4000,1,3 plasma rm
