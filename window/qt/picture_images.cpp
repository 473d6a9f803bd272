// Wraps the pixel buffers of resources/ in QImages and copies them, so that the images
// outlive the buffers.
#include "window/qt/picture_images.h"

#include "resources/pictures/icon.h"
#include "resources/pictures/schematic.h"

QImage SchematicImage(double scale) {
    const resources::GreyImage picture = resources::SchematicPicture(scale);
    return QImage(picture.pixels.data(), picture.width, picture.height, picture.width,
                  QImage::Format_Grayscale8)
        .copy();
}

QImage IconImage(int size) {
    const resources::RgbImage picture = resources::ScaledIcon(size);
    return QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                  QImage::Format_RGB888)
        .copy();
}
