/* Kernel bodies of the embedded OpenCL program. The build puts the twin headers of the engine
 * (engine/core/twins: blend modes, local shapes, loop step and curve spline) in front of the .cl files
 * of this folder and embeds the result as ":/kernels/MP_calc.cl"; the kernels call those functions
 * instead of keeping copies of their own. */
