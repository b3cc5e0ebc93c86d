#include "avatar/rig/AvatarSprites.h"

#include "content/DownloadRawTexture.h"
#include "core/Resources.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

namespace {

constexpr QRectF Canvas{0, 0, 240, 360};
constexpr qsizetype CacheBytes = 12 * 1024 * 1024;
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

/// The sprites that the game's pictures are painted from. The pool's threads may still paint as the program ends:
/// they are never destroyed.
AvatarSprites& painted() {
    static auto* const sprites = new AvatarSprites;
    return *sprites;
}

} // namespace

void AvatarSprites::paintLayer(QPainter& painter, const QString& layer) const {
    std::optional<QByteArray> svg = Resources::read(pathOf(layer.section(TintMark, 0, 0)));
    if (!svg)
        return;
    svg->replace("currentColor", '#' + layer.section(TintMark, 1).toLatin1());
    QSvgRenderer(*svg).render(&painter, Canvas);
}

AvatarSprites::AvatarSprites() : m_painted(CacheBytes) {}

void AvatarSprites::install() {
    static const bool installed = [] {
        DownloadRawTexture::AddPainter("avatar", [](const QString& name, QSize drawn) {
            QSize size;
            // Painted at the size asked for: a larger one is painted again.
            return PaintedPicture{painted().requestImage(name, &size, drawn), false};
        });
        return true;
    }();
    Q_UNUSED(installed)
}

QString AvatarSprites::layer(const QString& folder, const QString& label, const QColor& tint) {
    const QString sprite = folder + '/' + withoutSide(label);
    return Resources::exists(pathOf(sprite)) ? sprite + TintMark + tint.name().mid(1) : QString();
}

QImage AvatarSprites::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QStringList layers = id.split(Separator);
    const QRect area = areaOf(layers.takeFirst());
    *size = requestedSize.isEmpty() ? area.size() : requestedSize;

    const QString key = QString("%1x%2 %3").arg(size->width()).arg(size->height()).arg(id);
    {
        const QMutexLocker locked(&m_lock);
        if (const QImage* known = m_painted.object(key))
            return *known;
    }

    // Painted without the lock, so that a piece that is known already never waits for one that is being painted.
    QImage picture(*size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setWindow(area);
        for (const QString& layer : std::as_const(layers))
            paintLayer(painter, layer);
    }
    // A picture painted on the pool lives on in what shows it, which the game's table of pictures shares while it is
    // shown; kept here too, it would hold the figures of every screen left since. Only the main thread keeps, so no
    // two keep the same piece.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        const QMutexLocker locked(&m_lock);
        m_painted.insert(key, new QImage(picture), picture.sizeInBytes()); // The cache owns it.
    }
    return picture;
}
