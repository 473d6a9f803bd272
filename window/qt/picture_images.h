// The pictures drawn in resources/ as Qt images, for the window and its tests.
#pragma once

#include <QImage>

// The schematic, 419 × 187, grey-scale.
QImage SchematicImage();

// The icon at size × size by nearest sampling, RGB; 32 is the icon as drawn.
QImage IconImage(int size);
