#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>

class QPainter;

/// Paints the pieces of avatars from the SVG files in `Avatar/Sprites`, in which `currentColor` stands for the tint.
///
/// A picture's address is "image://avatar/x,y,width,height;layer;layer": an area of the 240 by 360 canvas that all
/// sprites share, and what to paint there from back to front. A piece's first picture is asked from the thread that
/// loads pictures; a later one, as a figure blinks or changes its look, in a frame, and only those are kept.
class AvatarSprites : public QQuickImageProvider {
public:
    static constexpr QChar Separator = u';';

    AvatarSprites();

    /// Gives the game's QML engine this provider, unless it has it already.
    static void install();
    /// One layer of an address; empty if the library has no such sprite, as for short hair's back.
    static QString layer(const QString& folder, const QString& label, const QColor& tint);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

protected:
    /// Paints one layer of an address onto the canvas.
    virtual void paintLayer(QPainter& painter, const QString& layer) const;

private:
    /// Guards the cache alone: pieces are painted outside it.
    QMutex m_lock;
    QCache<QString, QImage> m_painted;
};
