#pragma once

#include <QColor>
#include <QImage>

/// The picture coloured with `tint`: each colour channel multiplied by the tint's, the alpha kept, as a picture drawn
/// in a colour is. White leaves it as it is.
QImage tinted(QImage picture, const QColor& tint);
