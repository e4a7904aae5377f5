// Parameter record of every kernel, byte for byte the host record up to its depth-map size fields
// (13,772 bytes here; the host record adds the 8-byte depth-map pointer behind 4 bytes of padding, which
// the kernels never read: unused in OCL Kernels, leave it here!). Every kernel has the signature
// (const uint sizex, const uint sizey, __global unsigned short* source, __global unsigned short* dest,
//  __global struct Params* params); sizey is the height of the uploaded piece and params->y_offset the
// image row at which that piece begins. The file name sorts before every other kernel file, so the
// assembled program declares the record before any kernel uses it.

#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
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

// The HDR merge, focus-stack and tone-mapping kernels stay on the processor; the program never
// defines these switches.
//#define CL_COMPILE_ALG_HDR
//#define CL_COMPILE_ALG_FOCUS
//#define CL_COMPILE_ALG_TONEMAPPING

typedef struct Params {
    int loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_MAX_GEOMETRYSETS];
    int geometry_addam;
    int geometry_subidx[MP_MAX_GEOMETRYSETS];
    int geometry_subam;
    int width;
    int height;
    int y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth;
    int depthmapheight;
    char depthmap[8];
} Params;

// The masking curve of the record at a 16-bit index i: the spline the run-kernel operation solved from the
// kernel's curve block, at i / 65535 and held to 0..1, as the processor's curve tables hold it.
float MP_recordCurve(int i, __global struct Params* params)
{
    return MP_cubicSplineFromCoefficients((float)i / 65535.0f, params->a, params->b, params->c, params->d,
                                          params->xp);
}
