# Drawn artwork peers: the 16-colour home-computer palette as an ImageMagick -remap without dithering. Read
# with BM_C64 of scripts/bench (the load-only line is the share of the time that is image input); no
# packaged program does the other drawn looks (light drawing, hatching, bubbles, cubes, chalk, ornament).
peer_need imagemagick

palette="$PEER_DIR/c64palette.png"
if [ ! -f "$palette" ]; then
    /usr/bin/convert xc:'rgb(0,0,0)' xc:'rgb(255,255,255)' xc:'rgb(104,55,43)' xc:'rgb(112,164,178)' \
        xc:'rgb(111,61,134)' xc:'rgb(88,141,67)' xc:'rgb(53,40,121)' xc:'rgb(184,199,111)' xc:'rgb(111,79,37)' \
        xc:'rgb(67,57,0)' xc:'rgb(154,103,89)' xc:'rgb(68,68,68)' xc:'rgb(108,108,108)' xc:'rgb(154,210,132)' \
        xc:'rgb(108,94,181)' xc:'rgb(149,149,149)' +append "$palette"
fi
peer_time "ImageMagick +dither -remap (16 colours)" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
    /usr/bin/convert "$PEER_IMG16" +dither -remap "$palette" null:
peer_time "image load only (16-bit PNG, ImageMagick)" env MAGICK_THREAD_LIMIT="$PEER_THREADS" \
    /usr/bin/convert "$PEER_IMG16" null:
