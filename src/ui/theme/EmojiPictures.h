#pragma once

#include <QCache>
#include <QColor>
#include <QMutex>
#include <QObject>
#include <QQuickImageProvider>
#include <QSizeF>
#include <QUrl>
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

    /// Gives the game's QML engine the pictures, unless it has them already.
    EmojiPictures();

    /// The picture of `emoji`, coloured with `tint` as a picture drawn in that colour is; none for an empty text.
    Q_INVOKABLE QUrl address(const QString& emoji, const QColor& tint = Qt::white) const;
    int pixelSize() const { return PixelSize; }

private:
    QSizeF m_extent; ///< One emoji's picture, which views know before it is painted.
};

/// Paints the pictures at "image://emoji/<text>", or "image://emoji/<text>/<tint as rrggbb>", no larger than the size
/// asked for, and keeps the latest few megabytes of them. It is asked from the thread that loads pictures.
class EmojiPainter : public QQuickImageProvider {
public:
    EmojiPainter();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QMutex m_lock;
    QCache<QString, QImage> m_painted;
};
