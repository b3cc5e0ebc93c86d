/*
 * Multiplies a picture's colour channels by those of a tint, pixel by pixel.
 */
#include "content/Tint.h"

QImage tinted(QImage picture, const QColor& tint) {
    if (picture.isNull() || tint == Qt::white)
        return picture;
    // Premultiplied channels scale as the plain ones do, so alpha needs no care.
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Adding 127 rounds to the nearest: 100 by 254 gives 25527 / 255 = 100, where plain division
    // would give 99.
    const auto scale = [](int channel, int by) { return (channel * by + 127) / 255; };
    const int red = tint.red();
    const int green = tint.green();
    const int blue = tint.blue();
    for (int y = 0; y < picture.height(); ++y) {
        // scanLine() detaches shared pixel data, so the caller's image keeps its colours.
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = row[x];
            row[x] =
                qRgba(scale(qRed(pixel), red), scale(qGreen(pixel), green), scale(qBlue(pixel), blue), qAlpha(pixel));
        }
    }
    return picture;
}
