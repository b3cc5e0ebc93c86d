#pragma once

#include "content/DownloadRawTexture.h"

#include <QImage>

class QPainter;

/// Paints the pieces of avatars from the SVG files in `Avatar/Sprites`, in which `currentColor` stands for the tint.
///
/// A picture's name is "x,y,width,height;layer;layer": an area of the 240 by 360 canvas that all sprites share, and
/// what to paint there from back to front. The pieces of the rig ask for them as the resources "avatar:<name>", which
/// the pool that reads the game's pictures paints. Nothing is kept here: a picture lives on in what shows it, and the
/// game's table of pictures shares it while it is shown.
class AvatarSprites {
public:
    static constexpr QChar Separator = u';';

    /// Has the game's pictures paint the pieces of avatars, unless they do already.
    static void install();
    /// One layer of an address; empty if the library has no such sprite, as for short hair's back.
    static QString layer(const QString& folder, const QString& label, const QColor& tint);

    /// The picture of `id`, at `drawn` or, for none, one pixel to a unit of the canvas: painted at the size asked for,
    /// so that a larger one is painted again. It may be called from several threads at once.
    static PaintedPicture paint(const QString& id, QSize drawn);

private:
    /// Paints one layer of an address onto the canvas.
    static void paintLayer(QPainter& painter, const QString& layer);
};
