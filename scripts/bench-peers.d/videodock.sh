# Peer of the video dock's timeline (bench/videodock_bench.cpp, BM_VideoDockTimelineAllStages): ffmpeg
# extracting the same 65 thumbnails of a 10 s 1920 x 1080, 25 fps generated clip on its own, one run per
# frame with quick seeking, scaled to 168 x 128 (four times the thumbnail of a 1080-pixel screen) as PNG.
DOCK_CLIP="$PEER_DIR/hd10.mp4"
if [ ! -f "$DOCK_CLIP" ]; then
    ffmpeg -v error -y -f lavfi -i testsrc=size=1920x1080:rate=25:duration=10 -c:v libx264 -pix_fmt yuv420p "$DOCK_CLIP"
fi
videodock_65_frames() {
    local i ms
    for i in $(seq 0 64); do
        ms=$(( 10000 * i / 64 ))
        ffmpeg -threads "$PEER_THREADS" -v quiet -noaccurate_seek -ss "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))" \
            -i "$DOCK_CLIP" -frames:v 1 -vf scale=168:128 -q:v 2 -y "$PEER_DIR/dock_frame.png" || return 1
    done
}
export -f videodock_65_frames
export DOCK_CLIP
peer_time "ffmpeg 65 timeline thumbnails" bash -c videodock_65_frames
