# ffmpeg's lut3d filter, trilinear as the engine, with the 33-point lattice of BM_LUTtoImage
# (lattice_bench.cpp) on the 24-megapixel benchmark image as raw RGB48. Read the filter's share as the run
# with the filter minus the run without it (reading the raw frame, null output).
# Compare with: scripts/bench --benchmark_filter='BM_LUTtoImage/33/0'
peer_need ffmpeg

# The benchmark image (bench/bench_image.h) as raw little-endian RGB48, and the lattice as a .cube file
# (red fastest, as in the engine's lattice).
write_inputs() {
  cat > "$PEER_DIR/inputs.cpp" <<'CPP'
#include <cmath>
#include <cstdio>
#include "bench_image.h"
int main(int argc, char** argv)
{
    const bench::Image16& img = bench::fullImage();
    FILE* raw = std::fopen(argv[1], "wb");
    std::fwrite(img.pixels.data(), 1, img.bytes(), raw);
    std::fclose(raw);
    FILE* cube = std::fopen(argv[2], "w");
    const int n = 33;
    std::fprintf(cube, "LUT_3D_SIZE %d\n", n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float o[3] = {float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1)};
                std::fprintf(cube, "%.6f %.6f %.6f\n", std::sqrt(o[0]) * 0.9f + 0.1f * o[1],
                             o[1] * o[1] * 0.8f + 0.2f * o[2], 0.5f * o[2] + 0.25f * (o[0] + o[1]));
            }
    std::fclose(cube);
    std::printf("%d %d\n", img.width, img.height);
    return argc == 3 ? 0 : 1;
}
CPP
  g++ -std=c++20 -O2 -I"$ROOT/bench" "$PEER_DIR/inputs.cpp" -o "$PEER_DIR/inputs" -lbenchmark -lpthread
  "$PEER_DIR/inputs" "$PEER_DIR/image.raw" "$PEER_DIR/grade33.cube"
}

read -r lut_width lut_height < <(write_inputs)
lut_input=(-hide_banner -nostats -loglevel error -f rawvideo -pix_fmt rgb48le -s "${lut_width}x${lut_height}"
           -i "$PEER_DIR/image.raw")
peer_time "lut3d (ffmpeg, 33-point lattice)" ffmpeg "${lut_input[@]}" -threads "$PEER_THREADS" \
  -vf "lut3d=file=$PEER_DIR/grade33.cube:interp=trilinear" -f null -
peer_time "ffmpeg read without filter" ffmpeg "${lut_input[@]}" -threads "$PEER_THREADS" -f null -
