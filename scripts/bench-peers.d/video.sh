# Peer of the video frame loop (bench/video_bench.cpp, BM_VideoFrameLoop): ffmpeg alone transcoding the
# same 1920 x 1080, 25 fps, 2 s generated clip with the encoder arguments the frame loop uses (codec 0,
# quality 6: libx264, yuv420p, 14831 kbit/s). Divide 50 frames by the time for frames per second.
VIDEO_CLIP="$PEER_DIR/hd.mp4"
if [ ! -f "$VIDEO_CLIP" ]; then
    ffmpeg -v error -y -f lavfi -i testsrc=size=1920x1080:rate=25:duration=2 -c:v libx264 -pix_fmt yuv420p "$VIDEO_CLIP"
fi
peer_time "ffmpeg decode only (subtract)" ffmpeg -threads "$PEER_THREADS" -v quiet -i "$VIDEO_CLIP" -f null -
peer_time "ffmpeg transcode libx264 14831k (50 frames)" ffmpeg -threads "$PEER_THREADS" -v quiet -i "$VIDEO_CLIP" \
    -c:v libx264 -pix_fmt yuv420p -b:v 14831k -an -y "$PEER_DIR/hd_alone.mp4"
