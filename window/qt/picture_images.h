// The pictures drawn in resources/ as Qt images, for the window and its tests.
#pragma once

#include <QImage>

// The schematic, 419 × 187, grey-scale; for a screen of `scale` device pixels to a pixel,
// drawn at that scale.
QImage SchematicImage(double scale = 1);

// The icon at size × size by nearest sampling, RGB; 32 is the icon as drawn.
QImage IconImage(int size);
