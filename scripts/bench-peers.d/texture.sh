# Texture overlay peers: a picture stretched over the image and multiplied in (film frame; the texture
# vignette without its distortion) or mixed in (double exposure without its mask and colour steps), each
# with ImageMagick's composite. Read with BM_StructureFilmframe, BM_StructureVignette and BM_StructureDouble.
# The pictures are noise of the texture library's sizes, written once into the work folder.
peer_need imagemagick

for side in 1024 320 768; do
  [ -s "$PEER_DIR/texture$side.png" ] ||
    /usr/bin/convert -size "${side}x${side}" xc:gray +noise Random "$PEER_DIR/texture$side.png"
done

peer_time "ImageMagick multiply by a stretched 1024 x 1024 frame" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
  /usr/bin/convert "$PEER_IMG16" \( "$PEER_DIR/texture1024.png" -resize 6000x4000\! \) -compose multiply -composite null:
peer_time "ImageMagick multiply by a stretched 320 x 320 mask" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
  /usr/bin/convert "$PEER_IMG16" \( "$PEER_DIR/texture320.png" -resize 6000x4000\! \) -compose multiply -composite null:
peer_time "ImageMagick blend 37.5 % of a stretched 768 x 768 picture" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
  /usr/bin/convert "$PEER_IMG16" \( "$PEER_DIR/texture768.png" -resize 6000x4000\! \) \
  -define compose:args=37.5 -compose blend -composite null:
