#pragma once

#include "content/DownloadRawTexture.h"

#include <QCache>
#include <QColor>
#include <QMutex>
#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

/// Colour emoji as pictures, for the kit's `Emoji`. A colour glyph is a compressed bitmap that the font engine decodes
/// again each time a text with it is laid out; painted once into a picture, it costs a look-up from then on.
class EmojiPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int pixelSize READ pixelSize CONSTANT)
    Q_PROPERTY(QSizeF extent MEMBER m_extent CONSTANT)
public:
    /// The font size at which every emoji is painted; views scale the picture to the size they draw.
    static constexpr int PixelSize = 128;

    /// Has the game's pictures paint emoji, unless they do already.
    EmojiPictures();

    /// The picture of `emoji` as a resource for a `PictureItem`, coloured with `tint` as a picture drawn in that colour
    /// is; none for an empty text.
    Q_INVOKABLE QString resource(const QString& emoji, const QColor& tint = Qt::white) const;
    int pixelSize() const { return PixelSize; }

private:
    QSizeF m_extent; ///< One emoji's picture, which views know before it is painted.
};

/// Paints the pictures named "<text>", or "<text>/<tint as rrggbb>", to cover the size asked for but no larger than
/// their own, and keeps the latest few megabytes of them. It is asked from the threads that paint pictures.
class EmojiPainter {
public:
    EmojiPainter();
    PaintedPicture paint(const QString& name, QSize drawn);

private:
    /// Guards the cache alone.
    QMutex m_lock;
    QCache<QString, QImage> m_painted;
};
