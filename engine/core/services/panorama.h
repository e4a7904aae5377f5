#pragma once
// Rectilinear (pinhole) view into an equirectangular panorama (longitude across the width, latitude down
// the height, 16-bit RGB). Work goes in square tiles of 16 pixels (32 from a view width of 1600): a tile
// whose corners map to a small, seam-free region away from the poles interpolates the source position
// linearly; any other tile projects every pixel and samples with wrap-around. Tiles at the right and
// bottom edge of a view whose size is not a multiple of the tile size are clipped to the picture.
//
// Yaw and pitch in radians, zoom > 0 (the view spans +-1/zoom across, +-0.5/zoom down, image plane at
// distance 0.7). Each pixel is 0xFF000000 | the high bytes of the sampled source pixel. Nothing is
// drawn when the picture or the source is missing, a size is not positive, the stride is below the view
// width, or the direction or zoom is not a finite number (zoom not above 0).

#include <cstdint>

void MP_RenderPanoramaView(float yaw, float pitch, float zoom, int viewWidth, int viewHeight, int viewStride,
                           int sourceWidth, int sourceHeight, const uint16_t* source, uint32_t* picture);
