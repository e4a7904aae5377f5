#pragma once
// The parameter record of every image operator. The same bytes go to the processor drivers and, as a
// read-only buffer, to the OpenCL kernels, so field order, widths and the size are a fixed format:
// 13,776 bytes on the host (the device declaration stops after depthmapheight plus 8 chars).

#include <cstddef>
#include <cstdint>

#define MP_MAX_PARAMETER 11          // control blocks per operator (rows of p)
#define MP_MAX_PARAMETERSETS 256     // floats per control block
#define MP_MAX_GEOMETRYSETS 32       // shapes per geometry control
#define MP_MAX_KERNEL_HEIGHT 500     // largest vertical reach; lx holds 2 * 500 + 1 entries
#define MP_KERNELSTRIPE_HEIGHT 500   // rows of one OpenCL stripe
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

#define MP_LX_SIZE (2 * MP_MAX_KERNEL_HEIGHT + 1)

struct MP_Params {
    int loopstep;                   // neighbourhood sampling step: 1 maximal .. 4 low quality
    float lumr, lumg, lumb;         // luminance weights (sum 1)
    float lummin, lummax;           // luminance range of the image, for operators that need it
    float previewscalingfactor;     // longer side of the working image / longer side of the full image
    float kernel_exponent;          // superquadric exponent of kernel footprints
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;  // loop-step divisor of the device kernels
    float cpu_loopstep_mulitplier;  // loop-step divisor of the processor drivers (same value)
    float unit_kernel_multiplier;   // multiplier of every kernel radius and of the border
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;               // 1: neighbourhoods wrap around the left and right edges
    int geometry_needed;            // 0: no shape; n: shapes 0..n-1 are evaluated
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;                      // whole image
    int height;
    int y_offset;                   // first row of the piece in hand (stripe runs)
    float a[7], b[7], c[7], d[7], xp[7];  // masking spline, entry 0 unused
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];  // control blocks in control order
    short lx[MP_LX_SIZE];           // horizontal reach at row offset dy, entry 500 + dy
    short lx_max;                   // largest lx entry; 501 when the border exceeds 500
    int depthmapwidth;              // 1 when there is no depth map
    int depthmapheight;
    unsigned short* depthmap;       // 16-bit RGB; a single black pixel when there is none
};

static_assert(sizeof(MP_Params) == 13776, "MP_Params is an interface format");
static_assert(offsetof(MP_Params, lumr) == 4);
static_assert(offsetof(MP_Params, previewscalingfactor) == 24);
static_assert(offsetof(MP_Params, gpu_loopstep_mulitplier) == 44);
static_assert(offsetof(MP_Params, panoramamode) == 64);
static_assert(offsetof(MP_Params, geometry_needed) == 68);
static_assert(offsetof(MP_Params, geometry_addidx) == 72);
static_assert(offsetof(MP_Params, geometry_addam) == 200);
static_assert(offsetof(MP_Params, geometry_subidx) == 204);
static_assert(offsetof(MP_Params, geometry_subam) == 332);
static_assert(offsetof(MP_Params, width) == 336);
static_assert(offsetof(MP_Params, y_offset) == 344);
static_assert(offsetof(MP_Params, a) == 348);
static_assert(offsetof(MP_Params, b) == 376);
static_assert(offsetof(MP_Params, c) == 404);
static_assert(offsetof(MP_Params, d) == 432);
static_assert(offsetof(MP_Params, xp) == 460);
static_assert(offsetof(MP_Params, p) == 488);
static_assert(offsetof(MP_Params, lx) == 11752);
static_assert(offsetof(MP_Params, lx_max) == 13754);
static_assert(offsetof(MP_Params, depthmapwidth) == 13756);
static_assert(offsetof(MP_Params, depthmapheight) == 13760);
static_assert(offsetof(MP_Params, depthmap) == 13768);

// Size of the record as the OpenCL source declares it (nothing behind lx_max is read there).
#define MP_PARAMS_DEVICE_SIZE 13772
