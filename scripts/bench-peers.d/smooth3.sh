# Peers of the erode, dither, radial blur and axis blur operators (bench/smooth3_bench.cpp): OpenCV from
# python3, ImageMagick and G'MIC on the same images. Every timing includes starting the program and
# reading the PNG; the "load" lines time exactly that, to be subtracted.
peer_need python3-opencv imagemagick gmic

CV_LOAD16="import cv2, os; cv2.setNumThreads(int(os.environ['PEER_THREADS'])); im = cv2.imread(os.environ['PEER_IMG16'], cv2.IMREAD_UNCHANGED)"

peer_time "opencv load 16-bit (subtract)" "$PEER_PYTHON" -c "$CV_LOAD16"
peer_time "opencv erode 3 x 3 16-bit (erode radius 1)" "$PEER_PYTHON" -c \
    "$CV_LOAD16; import numpy as np; cv2.erode(im, np.ones((3, 3), np.uint8))"
peer_time "opencv blur 201 x 1 16-bit (horizontal blur)" "$PEER_PYTHON" -c "$CV_LOAD16; cv2.blur(im, (201, 1))"
peer_time "opencv blur 1 x 201 16-bit (vertical blur)" "$PEER_PYTHON" -c "$CV_LOAD16; cv2.blur(im, (1, 201))"

# The radial blur's defaults turn each arc by 0.4 * 0.3 * 0.1 pi radians, 2.16 degrees.
peer_time "ImageMagick load 16-bit (subtract)" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
    convert "$PEER_IMG16" null:
peer_time "ImageMagick -rotational-blur 2.16 (radial blur)" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
    convert "$PEER_IMG16" -rotational-blur 2.16 null:
peer_time "ImageMagick -dither FloydSteinberg -posterize 33 (dither)" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
    convert "$PEER_IMG16" -dither FloydSteinberg -posterize 33 null:
peer_time "G'MIC blur_radial 2.16 (radial blur)" env OMP_NUM_THREADS="$PEER_THREADS" \
    gmic -v -1 "$PEER_IMG16" tic blur_radial 2.16 toc rm
peer_time "image load only (16-bit PNG, G'MIC)" gmic -v -1 "$PEER_IMG16" rm
