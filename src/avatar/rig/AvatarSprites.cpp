/*
 * Paints pieces of avatars from SVG drawings, given nothing but a name. The layer method builds
 * one part of such a name, a sprite and its tint, and paint later takes the whole name apart and
 * draws its layers in order through paintLayer. Since the name carries all that is needed,
 * painting shares no state between calls.
 */
#include "avatar/rig/AvatarSprites.h"

#include "content/DownloadRawTexture.h"
#include "core/Resources.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr QRectF Canvas{0, 0, 240, 360};
constexpr QChar TintMark = u'~';

QString pathOf(const QString& sprite) {
    return "Avatar/Sprites/" + sprite + ".svg";
}

/// The two sides of a pair are one drawing, which the rig mirrors.
QString withoutSide(const QString& label) {
    return label.endsWith("_R") || label.endsWith("_L") ? label.chopped(2) : label;
}

QRect areaOf(const QString& text) {
    const QStringList numbers = text.split(',');
    return {numbers.value(0).toInt(), numbers.value(1).toInt(), numbers.value(2).toInt(), numbers.value(3).toInt()};
}

} // namespace

void AvatarSprites::paintLayer(QPainter& painter, const QString& layer) {
    std::optional<QByteArray> svg = Resources::read(pathOf(layer.section(TintMark, 0, 0)));
    if (!svg)
        return;
    // The tint travels without its '#', which is put back here.
    svg->replace("currentColor", '#' + layer.section(TintMark, 1).toLatin1());
    QSvgRenderer(*svg).render(&painter, Canvas);
}

void AvatarSprites::install() {
    DownloadRawTexture::AddPainterOnce("avatar", &AvatarSprites::paint);
}

QString AvatarSprites::layer(const QString& folder, const QString& label, const QColor& tint) {
    const QString sprite = folder + '/' + withoutSide(label);
    // Folder "Bottom" and label "Bottom_Shorts_R" with tint #D9B382 give
    // "Bottom/Bottom_Shorts~d9b382".
    return Resources::exists(pathOf(sprite)) ? sprite + TintMark + tint.name().mid(1) : QString();
}

PaintedPicture AvatarSprites::paint(const QString& id, QSize drawn) {
    QStringList layers = id.split(Separator);
    const QRect area = areaOf(layers.takeFirst());
    QImage picture(drawn.isEmpty() ? area.size() : drawn, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        // Maps the area onto the whole picture: an area 136 by 160 drawn at 68 by 80 comes out at
        // half size, and what a sprite has outside the area falls off the edge.
        painter.setWindow(area);
        for (const QString& layer : std::as_const(layers))
            paintLayer(painter, layer);
    }
    return {picture, false};
}
