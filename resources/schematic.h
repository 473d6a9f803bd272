// The schematic picture of the multiple-feedback band-pass: R1, R2, R3, C1, C2 around one
// op-amp, drawn in black one-pixel lines and small lettering on white.
#pragma once

#include "resources/grey_image.h"

namespace resources {

// The 419 × 187 picture, the same pixels on every call.
GreyImage SchematicPicture();

}  // namespace resources
