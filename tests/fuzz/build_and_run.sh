#!/usr/bin/env bash
# Builds the fuzz targets under tests/fuzz with clang's libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a while. Not part of the normal build or test run.
#
#   tests/fuzz/build_and_run.sh [seconds per target, default 300] [extra libFuzzer options...]
#   FUZZ_TARGETS="side_file_read_fuzz sidefile_fuzz" tests/fuzz/build_and_run.sh ...   (only these)
#
# Builds into build/fuzz; corpora grow in build/fuzz/corpus/<target>, findings land in
# build/fuzz/findings/<target>. Installs clang from Debian when it is missing.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
OUT=$ROOT/build/fuzz
SECONDS_PER_TARGET=${1:-300}
shift || true

if ! command -v clang++ >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get update -qq && apt-get install -y -qq clang; else sudo apt-get update -qq && sudo apt-get install -y -qq clang; fi
fi

mkdir -p "$OUT"
CXXFLAGS=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined,float-cast-overflow
          -fno-sanitize-recover=undefined -I"$ROOT" $(pkg-config --cflags Qt6Core Qt6Gui Qt6Concurrent))
LIBS=($(pkg-config --libs Qt6Core Qt6Gui Qt6Concurrent) -lfreeimage -ldl)

# target name -> its sources beside the fuzz file
# extra libFuzzer options per target
declare -A OPTIONS=(
  [image_decode_fuzz]="-fork=2 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=20"
)

declare -A SOURCES=(
  [sidefile_fuzz]="engine/ops/merge/sidefile.cpp platform/memory.cpp"
  [side_file_read_fuzz]="model/side_files.cpp engine/ops/merge/sidefile.cpp platform/memory.cpp platform/ownfile.cpp platform/savefile.cpp"
  [image_decode_fuzz]="tools/image_decoder/decode.cpp model/loading/decoded_bitmap.cpp"
  [preset_fuzz]="model/postprocessing/preset_file.cpp model/postprocessing/postprocessing.cpp platform/ownfile.cpp platform/inifile.cpp"
  [project_fuzz]="model/project.cpp platform/ownfile.cpp platform/inifile.cpp"
  [decoded_bitmap_fuzz]="model/loading/decoded_bitmap.cpp model/loading/image_files.cpp model/loading/bitmap_convert.cpp engine/core/convert.cpp engine/core/mathutil.cpp"
  [cube_fuzz]="model/lut/cube_file.cpp platform/ownfile.cpp platform/savefile.cpp"
  [raw_profile_fuzz]="model/raw_module_data.cpp model/raw_module_content.cpp model/raw_settings.cpp gui/base/helpers.cpp"
  [raw_module_project_fuzz]="model/raw_module_project.cpp model/raw_module_data.cpp model/raw_module_content.cpp model/raw_settings.cpp gui/base/helpers.cpp"
  [cml_fuzz]="model/colormodule/color_layer.cpp platform/ownfile.cpp platform/inifile.cpp"
  [sec_fuzz]="ui/painters/stencils.cpp"
  [spb_fuzz]="ui/painters/sepa_brushfiles.cpp"
  [network_file_fuzz]="ui/postprocessing/networkfile.cpp platform/ownfile.cpp engine/ops/ai/network.cpp engine/core/netslots.cpp engine/core/runlock.cpp model/loading/decoded_bitmap.cpp model/loading/image_files.cpp model/loading/bitmap_convert.cpp engine/core/convert.cpp engine/core/mathutil.cpp platform/savefile.cpp platform/inifile.cpp"
  [addon_start_fuzz]="ui/addons/addon_files.cpp"
  [addon_import_fuzz]="ui/addons/addon_import.cpp ui/addons/addon_files.cpp platform/inifile.cpp platform/ownfile.cpp"
  [tdb_fuzz]="model/textures/user_textures.cpp platform/savefile.cpp"
  [version_file_fuzz]="ui/news/versionfile.cpp"
  [frame_bitmap_fuzz]="ui/video/job/frameimage.cpp"
  [painter_project_fuzz]="model/painter/buffer_files.cpp model/painter/buffer_container.cpp model/painter/painter_buffers.cpp model/painter/mask_description.cpp gui/base/argument_pack.cpp gui/base/data_buffers.cpp gui/base/buffers.cpp model/side_files.cpp engine/ops/merge/sidefile.cpp engine/core/blend.cpp engine/core/settings.cpp platform/memory.cpp platform/ownfile.cpp platform/savefile.cpp"
)

# Seed inputs: valid side files of a few sizes, raw and compressed in one and several pieces.
seed_sidefile() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, struct, sys, zlib
out = sys.argv[1]
random.seed(1)
n = 0
for w, h in [(1, 1), (8, 8), (13, 10), (20, 7)]:
    data = bytes(random.getrandbits(8) for _ in range(6 * w * h))
    for mode in (0, 3, 8):
        for compressed in (0, 1):
            for count in (1, 3):
                if count > len(data):
                    continue
                body = b""
                for k in range(count):
                    piece = data[len(data) * k // count: len(data) * (k + 1) // count]
                    if compressed:
                        piece = struct.pack(">I", len(piece)) + zlib.compress(piece, 3)
                    body += piece
                head = bytes([w - 1, h - 1, mode | (compressed << 4) | ((count - 1) << 5)])
                with open(os.path.join(out, "seed%03d" % n), "wb") as f:
                    f.write(head + body)
                n += 1
PY
}

# Seed inputs of the project's side-file reader: buffers of a few sizes written in one to four pieces,
# raw and as Qt-compressed streams (4-byte big-endian length, then zlib), as the writer makes them.
seed_side_file_read() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, struct, sys, zlib
out = sys.argv[1]
random.seed(3)
n = 0
for total in (1, 7, 100, 4099):
    data = bytes(random.getrandbits(3) for _ in range(total))
    for compressed in (0, 1):
        for count in (1, 2, 4):
            if count > total:
                continue
            pieces = [data[total * k // count: total * (k + 1) // count] for k in range(count)]
            if compressed:
                pieces = [struct.pack(">I", len(p)) + zlib.compress(p, 1) for p in pieces]
            body = b"".join(struct.pack("<H", len(p)) + p for p in pieces[:-1]) + pieces[-1]
            head = bytes([compressed | ((count - 1) << 1), (total - 1) & 0xFF, (total - 1) >> 8, 0])
            with open(os.path.join(out, "seed%03d" % n), "wb") as f:
                f.write(head + body)
            n += 1
            # The same raw bytes with some pieces framed by the target, and with bent headers.
            raw = [data[total * k // count: total * (k + 1) // count] for k in range(count)]
            body = b"".join(struct.pack("<H", len(p)) + p for p in raw[:-1]) + raw[-1]
            for mask, bend in ((0xFF, 0), (0x05, 0), (0xFF, 0x10)):
                head = bytes([compressed | ((count - 1) << 1) | bend, (total - 1) & 0xFF, (total - 1) >> 8, mask])
                with open(os.path.join(out, "seed%03d" % n), "wb") as f:
                    f.write(head + body)
                n += 1
PY
}

# Seed inputs of the decode path: a small picture in every format FreeImage writes (at a depth the format
# takes). The decoders run in this process here, so a crash inside FreeImage (the decoder process's reason
# to exist) is recorded and the run goes on (fork mode) instead of stopping at the first.
seed_image_decode() {
  local dir=$1
  cat > "$OUT/make_image_seeds.cpp" <<'CPP'
#include <FreeImage.h>
#include <string>
int main(int, char** argv)
{
    FIBITMAP* rgb = FreeImage_Allocate(23, 17, 24);
    for (unsigned y = 0; y < 17; ++y) {
        BYTE* line = FreeImage_GetScanLine(rgb, int(y));
        for (unsigned x = 0; x < 23 * 3; ++x) line[x] = BYTE(x * 11 + y * 7);
    }
    FIBITMAP* forms[] = {rgb, FreeImage_ConvertTo8Bits(rgb), FreeImage_ConvertTo32Bits(rgb),
                         FreeImage_ConvertToType(rgb, FIT_RGB16), FreeImage_ConvertToType(rgb, FIT_RGBF),
                         FreeImage_ConvertTo4Bits(rgb), FreeImage_Threshold(rgb, 128)};
    for (int f = 0; f < FreeImage_GetFIFCount(); ++f) {
        const auto format = FREE_IMAGE_FORMAT(f);
        if (!FreeImage_FIFSupportsWriting(format)) continue;
        for (FIBITMAP* form : forms) {
            if (form == nullptr || !FreeImage_FIFSupportsExportType(format, FreeImage_GetImageType(form))) continue;
            if (FreeImage_GetImageType(form) == FIT_BITMAP && !FreeImage_FIFSupportsExportBPP(format, int(FreeImage_GetBPP(form)))) continue;
            const std::string path = std::string(argv[1]) + "/seed_" + FreeImage_GetFormatFromFIF(format) + "." +
                                     FreeImage_GetFIFExtensionList(format);
            if (FreeImage_Save(format, form, path.substr(0, path.find(',')).c_str(), 0)) break;
        }
    }
    return 0;
}
CPP
  clang++ -O1 "$OUT/make_image_seeds.cpp" -lfreeimage -o "$OUT/make_image_seeds"
  "$OUT/make_image_seeds" "$dir"
}

# Seed inputs of the program's side: bitmap records of a few types and depths with their palettes and
# pixels, as the decoder sends them.
seed_decoded_bitmap() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, struct, sys
out = sys.argv[1]
random.seed(2)
# (FreeImage type, bits per pixel, line bytes per pixel or None for packed, palette entries)
kinds = [(1, 1, None, 2), (1, 4, None, 16), (1, 8, 1, 256), (1, 16, 2, 0), (1, 24, 3, 0), (1, 32, 4, 0),
         (2, 16, 2, 0), (9, 48, 6, 0), (10, 64, 8, 0), (11, 96, 12, 0), (12, 128, 16, 0), (6, 32, 4, 0)]
n = 0
for kind, bpp, per, palette in kinds:
    for w, h in [(1, 1), (5, 3), (17, 9)]:
        line = (w * bpp + 7) // 8
        masks = (0xF800, 0x07E0, 0x001F) if bpp == 16 and kind == 1 else (0, 0, 0)
        orientation = random.choice([0, 1, 3, 6, 8])
        record = struct.pack("<IIiiiIIIIIIIIIIiI", 0x31444951, 3, 0, 13, kind, bpp, w, h, line, *masks,
                             palette, 2835, 2835, orientation, 0)
        body = bytes(random.getrandbits(8) for _ in range(palette * 4 + line * h))
        with open(os.path.join(out, "seed%03d" % n), "wb") as f:
            f.write(record + body)
        n += 1
PY
}

# Seed inputs of the preset reader: preset files with a few operators and slots of every kind.
seed_preset() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, sys
out = sys.argv[1]
for n, ops in enumerate([1, 2, 5]):
    text = "[General]\nTimeStamp=1700000000\nDisplayName=Seed\nCategory=user\nSearchTag=Stadt\n"
    for i in range(ops):
        text += "\n[Operator_%06i]\nKernel=MP_calcPixelSepia\neType=4\nbActive=true\niprecalcSmooth=%d\n" % (i, i % 2)
        text += "bReadBWPoint=false\nbCalcBW=true\nbCalcGradation=false\n"
        for j, kind in enumerate([0, 1, 2, 3, 4, 5, 6]):
            text += "Parameter_%x\\eType=%d\n" % (j, kind)
            text += "Parameter_%x\\pfValues\\size=3\n" % j
            text += "Parameter_%x\\pfValues\\1\\uiValue=%d\n" % (j, 500 + j)
            text += "Parameter_%x\\pfValues\\3\\uiValue=4294967046\n" % j
    with open(os.path.join(out, "seed%03d.ini" % n), "w") as f:
        f.write(text)
PY
}

# Seed inputs of the project file reader: headers as the program writes them, with and without their key
# count, and with values at the edges of their types.
seed_project() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, sys
out = sys.argv[1]
values = ["3", "0", "-1", "nan", "inf", "-inf", "1e30", "9223372036854775807", "-9223372036854775808", "text", ""]
for n, v in enumerate(values):
    keys = [("PostProcessing", "true"), ("SaveMode", v), ("IsActualProjectUndo", "false"), ("Version", "300"),
            ("VersionBuild", v if n % 2 else "4078"), ("VersionMajor", "2"), ("VersionMinor", "13"),
            ("VideoDuration", v), ("VideoFilePath", "/tmp/a.mp4"), ("VideoFrameNr", v), ("VideoIsLoaded", "false")]
    text = "[General]\n"
    if n % 3 == 0:
        text += "0KeyCount=%d\n" % (len(keys) + 2)
    text += "".join("%s=%s\n" % kv for kv in keys) + "\n[Stub]\nGeneration=%s\n" % v
    with open(os.path.join(out, "seed%02d.quorrelProject" % n), "w") as f:
        f.write(text)
PY
}

# Seed inputs of the network file readers: a description and side file of a small network, with and
# without training images, as the first two bytes (the description's length) and the two files.
seed_network_file() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, struct, sys
out = sys.argv[1]
random.seed(4)
n = 0
for sxy, ch, hidden in [(1, 3, 3), (3, 1, 4), (2, 3, 12)]:
    s1 = sxy * sxy * ch
    sizes = [s1, hidden, hidden, hidden, 3]
    count = sum((sizes[k] + 1) * sizes[k + 1] for k in range(4))
    weights = struct.pack("<%df" % count, *[random.uniform(-1, 1) for _ in range(count)])
    for images in (0, 1):
        w, h = (3, 2) if images else (0, 0)
        text = "[General]\nsx=%d\nsy=%d\ndx=1\ndy=1\nsp=0\n" % (sxy, sxy)
        text += "".join("%s=%d\n" % (k, v) for k, v in zip(["s1", "s2", "s3", "s4", "se"], sizes))
        text += "sourcechannel=%d\ndestchannel=3\neta=0.5\niter=3\nconvolutionblur=0\n" % ch
        text += "imagewidth=%d\nimageheight=%d\ndisableImageSaving=%s\n" % (w, h, "false" if images else "true")
        side = bytes(random.getrandbits(8) for _ in range(12 * w * h)) + weights
        body = text.encode()
        with open(os.path.join(out, "seed%03d" % n), "wb") as f:
            f.write(struct.pack("<H", len(body)) + body + side)
        n += 1
PY
}

# Seed inputs of the ".cube" reader: small files in the writer's layout and in other programs' forms
# (leading blanks, tabs, one or two numbers a line, CR LF, comments, keywords of other tools).
seed_cube() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, sys
out = sys.argv[1]
random.seed(5)
forms = [lambda v: "%8.6f %8.6f %8.6f" % v, lambda v: "  %g\t%g\t%g" % v, lambda v: "%.3f" % v[0],
         lambda v: "%.2f %.2f" % v[:2], lambda v: "+%.4f .%d %e" % (v[0], int(v[1] * 9), v[2])]
for n, size in enumerate([2, 3, 5]):
    for k, form in enumerate(forms):
        lines = ["#Created by seed", 'TITLE "Seed %d"' % n, "", "LUT_3D_SIZE %d" % size,
                 "DOMAIN_MIN 0.0 0.0 0.0", "DOMAIN_MAX 1.0 1.0 1.0", "LUT_1D_INPUT_RANGE 0 1"]
        lines += [form(tuple(random.random() for _ in range(3))) for _ in range(size ** 3)]
        end = "\r\n" if k % 2 else "\n"
        with open(os.path.join(out, "seed%02d_%d.cube" % (n, k)), "w", newline="") as f:
            f.write(end.join(lines))
PY
}

# Seed inputs of the RAW adjust profile reader: profiles as the program writes them (header, float
# variants and decimal text, switches), one without header, one with out-of-range and non-finite values.
seed_raw_profile() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, sys
out = sys.argv[1]
random.seed(6)
names = ["eWHITEBALANCE_TEMPERATURE", "eDENOISE_BANDING", "___UNKNOWN___", "eEXPOSE_EV", "eAI_LANDSCAPE_WINTER"]
for n in range(4):
    text = ""
    if n != 1:
        text += "[Header]\niVersionMajor=1\niVersionMinor=0\nstrName=Nikon D850 - ISO 64\n"
        text += "strHash=0123456789abcdef0123456789abcdef\niType=%d\n\n" % (n % 2)
    text += "[Param]\n"
    for name in names:
        if n == 2:
            value = random.choice(["1.7", "-0.2", "nan", "inf", "1e999", "text"])
        elif n == 3:
            value = "@Variant(\\0\\0\\0\\x87?\\0\\0\\0)"
        else:
            value = "%.6f" % random.random()
        text += "%s=%s\n" % (name, value)
    text += "eDISTORTION_AUTOFIT=true\nePANORAMA_MODE=false\n"
    with open(os.path.join(out, "seed%d.prf" % n), "w") as f:
        f.write(text)
PY
}

# Seed inputs of the RAW adjust project folder: an ini and a profile joined by a zero byte, with the
# versions, groups and protect keys the window writes, some missing or damaged.
seed_raw_module_project() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, sys
out = sys.argv[1]
inis = [
    "[General]\nVersionMajor=1\nVersionMinor=0\n[OptionesAera]\nHDRCollapsible%3A%3AIsOpened()=true\n"
    "[ProtectAera]\nHDRCollapsible%3A%3AIsOpened()=false\nSData\\iType=3\nSData\\bShow=true\nSData\\fSoften=0.25\n",
    "[General]\nVersionMajor=1\nVersionMinor=7\n[ProtectAera]\nSData\\fSoften=nan\nSData\\iType=-4\n",
    "[General]\nVersionMajor=2\n",
]
prf = ("[Header]\niVersionMajor=1\niVersionMinor=0\nstrName=Video Profile\n"
       "strHash=0123456789abcdef0123456789abcdef\niType=0\n[Param]\neEXPOSE_EV=0.7\neDISTORTION_AUTOFIT=true\n")
for n, ini in enumerate(inis):
    with open(os.path.join(out, "seed%d" % n), "wb") as f:
        f.write(ini.encode() + b"\0" + prf.encode())
PY
}

# Seed inputs of the ".cml" reader: layer files of zero to eleven layers with valid, missing and hostile
# values.
seed_cml() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, random, sys
out = sys.argv[1]
random.seed(6)
keys = ["m_fSrcHue", "m_fSrcHueMin", "m_fSrcHueMax", "m_fSrcSat", "m_fSrcSatMin", "m_fSrcSatMax", "m_fSrcVal",
        "m_fSrcSoftness", "m_fDstHue", "m_fDstSat", "m_fDstVal", "m_fDstSatContrast", "m_fDstValContrast"]
odd = ["nan", "inf", "-inf", "1e39", "-3", "x", "@Variant(\\0\\0\\0\\x87?\\0\\0\\0)"]
for n, count in enumerate([0, 1, 2, 10, 11]):
    lines = ["[General]", "VersionMajor=%d" % (1 if n != 4 else 2), "VersionMinor=0", "Layer=%d" % count]
    for i in range(count):
        lines.append("[Layer%d]" % i)
        lines.append("m_bActive=%s" % random.choice(["true", "false"]))
        lines.append("m_pntSrcImagePosRel=@PointF(%g %g)" % (random.random(), random.random()))
        for k in keys:
            if random.random() < 0.8:
                lines.append("%s=%s" % (k, random.choice(odd) if random.random() < 0.2 else "%g" % random.random()))
    with open(os.path.join(out, "seed%02d.cml" % n), "w") as f:
        f.write("\n".join(lines) + "\n")
PY
}

# Seed inputs of the add-on start-up: a fitting description with a bookkeeping file listing a texture and
# its twin, an orphan, links to the outside folder and a bookkeeping file naming outside files.
seed_sec() {
  local dir=$1
  printf '[General]\nVersionMajor=1\nVersionMinor=0\n\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\nStencil0\\bFindBestMatch=false\nStencil0\\fRadiusRel=0.03\nStencil0\\fOpacity=1\nStencil0\\fPntDstPosRel=@Variant(\\0\\0\\0\\x1a?\\xe0\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)\nStencil3\\m_bInUse=true\nStencil3\\fRadiusRel=0.01\n' > "$dir/two.sec"
  printf '[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=2\nStencil1\\m_bInUse=true\nStencil1\\fRadiusRel=nan\n' > "$dir/nan.sec"
}

# Seed inputs of the brush settings reader: files of both versions, with and without the luminance
# switch, a version-only file and one with values out of range.
seed_spb() {
  local dir=$1
  printf '[General]\nVersionMajor=2\nVersionMinor=1\n\n[PaintParam_User]\nm_bRayCastEnabled=true\nm_iPickMode=3\nm_fBrushSizeRel=0.125\nm_fOpacityRel=0.25\nm_fEdgeDetectRel=0.375\nm_fSoftnessRel=0.625\nm_fToleranceRel=0.875\n' > "$dir/full.spb"
  printf '[General]\nVersionMajor=2\nVersionMinor=0\n\n[PaintParam_User]\nm_iPickMode=1\nm_bPickLuminanceEnabled=true\n' > "$dir/v20.spb"
  printf '[General]\nVersionMajor=2\nVersionMinor=1\n' > "$dir/bare.spb"
  printf '[General]\nVersionMajor=2\nVersionMinor=1\n[PaintParam_User]\nm_fBrushSizeRel=nan\nm_fOpacityRel=-1e39\nm_iPickMode=@Variant(\\0\\0\\0\\x7f)\n' > "$dir/odd.spb"
}

seed_addon_start() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, struct, sys
out = sys.argv[1]
def rec(op, name, content):
    content = content.encode()
    content += b" " * (-len(content) % 4)
    return bytes([op, len(name)]) + name.encode() + bytes([len(content) // 4]) + content
desc = "[Addon]\nname=A\nfamily=%d\nmajorversion=2\nminorversion=13\nbuildversion=4078\npresets=p_\n" % 0x51524C02
book = "[General]\nAmount=3\nname0=@Atextures/t.dat\nsize0=4\nchecksize0=true\nname1=@Okeep.dat\nname2=@Asettings/s.ini\n"
seeds = [
    rec(0, "a", desc) + rec(1, "a", book) + rec(2, "t.dat", "abcd") + rec(2, "t.jpg", "") + rec(2, "o.dat", "zz"),
    rec(0, "b", desc) + rec(1, "b", book) + rec(5, "l.dat", "1") + rec(6, "s", "") + rec(3, "s.ini", "x"),
    rec(0, "c", desc) + rec(7, "", "") + rec(1, "c", "[General]\nAmount=2147483647\nname5=@Okeep.ini\n"),
]
for n, s in enumerate(seeds):
    with open(os.path.join(out, "seed%d" % n), "wb") as f:
        f.write(s)
PY
}

# Seed inputs of the add-on installation: a fitting description naming sub-folders "s" and "t", then a
# catalogue, two settings files and a texture (records as addon_import_fuzz.cpp reads them).
seed_addon_import() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, sys
out = sys.argv[1]
def record(op, name, content):
    content += b" " * (-len(content) % 4)
    return bytes([op, len(name)]) + name + bytes([len(content) // 4]) + content
desc = (b"[Addon]\nname=Seed\nfamily=1364347906\nhash=761957907\nmajorversion=2\nminorversion=13\n"
        b"buildversion=4078\nppxml=a.xml\nsettings=s\ntextures=t\n")
desc += b" " * (-len(desc) % 4)
body = bytes([len(desc) // 4]) + desc
files = record(0, b"a.xml", b"<operators/>") + record(1, b"p_1.ini", b"[General]") + record(2, b"x.dat", b"0123")
with open(os.path.join(out, "seed_plain"), "wb") as f:
    f.write(body + files)
with open(os.path.join(out, "seed_links"), "wb") as f:
    f.write(body + files + record(3, b"l.dat", b"") + record(4, b"s", b""))
book = b"[General]\nAmount=3\nname0=@Okeep.dat\nremove0=true\nname1=@Aold.praddon\nremove1=true\nname2=@Pa.xml\nremove2=true\n"
with open(os.path.join(out, "seed_remove"), "wb") as f:
    f.write(body + files + record(6, b"o", book) + record(5, b"d.praddon", b""))
PY
}

# Seed inputs of the texture database reader: small databases without pixel blocks.
seed_tdb() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, struct, sys
out = sys.argv[1]
for n, (count, flags) in enumerate([(0, b""), (1, b"\0"), (3, b"\0\0\0"), (64, bytes(64)), (2, b"\1\0")]):
    with open(os.path.join(out, "seed%d" % n), "wb") as f:
        f.write(struct.pack("<i", count) + flags)
PY
}

# Seed inputs of the version file reader: files for the product "P" with every key, quoted and plain,
# and with addresses of several kinds.
seed_version_file() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, sys
out = sys.argv[1]
files = [
    "P_major=3\nP_minor=1\nP_build=42\nP_win_url=https://example.org/get?a=1&b=2\n",
    "[General]\nP_major=2\nP_en_GB=\"News, more\"\nP_forced_en_GB=F\nP_forced_hours=0\n",
    "P_videolink_de_DE=https://example.org/v\nP_newsletter_en_GB=javascript:x()\nP_win_url=file:///etc/passwd\n",
    "P_major=@Variant(\\0\\0\\0\\x7f)\nP_win_url=@ByteArray(http://x)\nP_de_DE=a\\nb\n",
]
for n, text in enumerate(files):
    with open(os.path.join(out, "seed%d" % n), "w") as f:
        f.write(text)
PY
}

# Seed inputs of the selective painter's project folder: settings files as the painter writes them (sizes,
# records, versions 1 and 2) with a raw mask and picture of 4 x 3 pixels, and with bent sizes and values.
seed_painter_project() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, struct, sys
out = sys.argv[1]
mask = bytes((i * 37 + 1) & 0xFF for i in range(4 * 3 * 2))
image = bytes((i * 53 + 7) & 0xFF for i in range(4 * 3 * 6))
variants = [("2", "@Size(4 3)", "@Size(4 3)", "0.5", "7"), ("1", "@Size(4 3)", "@Size(4 3)", "nan", "106"),
            ("2", "@Size(0 3)", "@Size(4 3)", "1e30", "-1"), ("2", "@Size(4 3)", "@Size(3 4)", "-inf", "x"),
            ("2", "@Size(30000 30000)", "@Size(4 3)", "0.25", "0")]
for n, (major, masks, images, rel, fx) in enumerate(variants):
    ini = "[General]\nVersionMajor=%s\nVersionMinor=1\nMaskResolution=%s\nCompositeImageResolution=%s\n" % (major, masks, images)
    ini += "[Type_Composite_00]\nstrCOM_ImagePath=/p/sky.png\nbCOM_Tiling=true\nfCOM_ZoomRel=%s\nfCOM_AspectRel=%s\n" % (rel, rel)
    ini += "bActive=true\nfIntensityRel=%s\niLayerFX=%s\n" % (rel, fx)
    ini += "[Mask_Composite_00]\nbOccupied=true\nbActive=true\nfIntensityRel=%s\niLayerFX=%s\n" % (rel, fx)
    ini += "[Image_Composite_00]\nbOccupied=true\n"
    body = ini.encode()
    with open(os.path.join(out, "seed%d" % n), "wb") as f:
        f.write(struct.pack("<HH", len(body), len(mask)) + body + mask + image)
PY
}

# Seed inputs: plain 24-bit BMP frames of a few widths, padded rows among them.
seed_frame_bitmap() {
  local dir=$1
  python3 - "$dir" <<'PY'
import os, struct, sys
out = sys.argv[1]
for w, h in [(1, 1), (3, 2), (4, 4), (13, 5)]:
    stride = (w * 3 + 3) // 4 * 4
    pixels = bytes((x * 7 + y * 13) & 0xff for y in range(h) for x in range(stride))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    with open(os.path.join(out, "seed_%dx%d.bmp" % (w, h)), "wb") as f:
        f.write(head + info + pixels)
PY
}

for target in ${FUZZ_TARGETS:-${!SOURCES[@]}}; do
  srcs=()
  for s in ${SOURCES[$target]}; do srcs+=("$ROOT/$s"); done
  echo "== building $target"
  clang++ "${CXXFLAGS[@]}" "$ROOT/tests/fuzz/$target.cpp" "${srcs[@]}" "${LIBS[@]}" -o "$OUT/$target"
  corpus=$OUT/corpus/$target
  findings=$OUT/findings/$target
  mkdir -p "$corpus" "$findings"
  if [ -z "$(ls -A "$corpus")" ] && declare -F "seed_${target%_fuzz}" >/dev/null; then
    "seed_${target%_fuzz}" "$corpus"
  fi
  echo "== running $target for ${SECONDS_PER_TARGET}s"
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$OUT/$target" "$corpus" -max_total_time="$SECONDS_PER_TARGET" -max_len=65536 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 ${OPTIONS[$target]:-} "$@" || echo "== $target ended with findings"
done
