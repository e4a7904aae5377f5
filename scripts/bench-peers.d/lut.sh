# ffmpeg's lut3d filter (trilinear, as our LUT stage) with a 64-point lattice written as a .cube file, on
# the 16-bit benchmark image. Read the filter's share as the run with the filter minus the run without it
# (decoding the PNG, null output).
# Compare with: scripts/bench --benchmark_filter='BM_LUTStage|BM_Memcpy$'
peer_need ffmpeg

"$PEER_PYTHON" - "$PEER_DIR/grade64.cube" <<'PY'
# The lattice of bench/lut_bench.cpp's gradeLattice(64), red fastest.
import sys
n = 64
with open(sys.argv[1], "w") as f:
    f.write("LUT_3D_SIZE %d\n" % n)
    for b in range(n):
        for g in range(n):
            for r in range(n):
                o = (r / (n - 1), g / (n - 1), b / (n - 1))
                f.write("%.6f %.6f %.6f\n" % (o[0] ** 0.5 * 0.9 + 0.1 * o[1], o[1] * o[1] * 0.8 + 0.2 * o[2],
                                              0.5 * o[2] + 0.25 * (o[0] + o[1])))
PY
lut_png=(-hide_banner -nostats -loglevel error -i "$PEER_IMG16")
peer_time "lut3d (ffmpeg, 64-point lattice)" ffmpeg "${lut_png[@]}" -threads "$PEER_THREADS" \
  -vf "lut3d=file=$PEER_DIR/grade64.cube:interp=trilinear" -f null -
peer_time "ffmpeg PNG read without filter" ffmpeg "${lut_png[@]}" -threads "$PEER_THREADS" -f null -
