// The schematic picture of the multiple-feedback band-pass: R1, R2, R3, C1, C2 around one
// op-amp, drawn in black one-pixel lines and small lettering on white.
#pragma once

#include "resources/pictures/grey_image.h"

namespace resources {

// The 419 × 187 picture, the same pixels on every call.
GreyImage SchematicPicture();

// The picture for a screen of `scale` device pixels to a pixel, drawn there from its
// primitives: ⌊419·scale⌋ × ⌊187·scale⌋, lines of one whole width (scale rounded, at least 1),
// each pixel x of the lettering the block from x·scale to (x + 1)·scale, both rounded. At a
// whole scale k it is the picture in k × k blocks.
GreyImage SchematicPicture(double scale);

}  // namespace resources
