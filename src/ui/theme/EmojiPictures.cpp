#include "ui/theme/EmojiPictures.h"

#include "content/Tint.h"
#include "engine/Engine.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QQmlEngine>
#include <QThread>

namespace {

constexpr auto Provider = "emoji";
constexpr auto Family = "Noto Color Emoji";
constexpr qsizetype CacheBytes = 4 * 1024 * 1024;

QFont emojiFont() {
    QFont font(Family);
    font.setPixelSize(EmojiPictures::PixelSize);
    return font;
}

} // namespace

EmojiPictures::EmojiPictures() {
    const QFontMetricsF metrics(emojiFont());
    m_extent = QSizeF(qCeil(metrics.horizontalAdvance(QStringLiteral("🙂"))), qCeil(metrics.height()));
    QQmlEngine& engine = Engine::views().qmlEngine();
    if (!engine.imageProvider(Provider))
        engine.addImageProvider(Provider, new EmojiPainter); // The engine owns it.
}

QUrl EmojiPictures::address(const QString& emoji, const QColor& tint) const {
    if (emoji.isEmpty())
        return {};
    // The encoded text holds no slash.
    QString id = QString::fromLatin1(QUrl::toPercentEncoding(emoji));
    if (tint != Qt::white)
        id += '/' + tint.name(QColor::HexRgb).mid(1);
    return QUrl(QString("image://%1/%2").arg(Provider, id));
}

EmojiPainter::EmojiPainter() : QQuickImageProvider(Image), m_painted(CacheBytes) {}

QImage EmojiPainter::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const QString text = QUrl::fromPercentEncoding(id.section('/', 0, 0).toUtf8());
    const QColor named('#' + id.section('/', 1, 1));
    const QColor tint = named.isValid() ? named : QColor(Qt::white);
    const QFont font = emojiFont();
    const QFontMetricsF metrics(font);
    const QSize extent = QSize(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height())).expandedTo({1, 1});
    // Kept at the size that it is drawn, when that is smaller: a small emoji takes a small part of the memory.
    const bool isSmaller =
        requestedSize.isValid() && requestedSize.width() < extent.width() && requestedSize.height() < extent.height();
    const QSize kept = isSmaller ? extent.scaled(requestedSize, Qt::KeepAspectRatio).expandedTo({1, 1}) : extent;
    const QString key =
        text + '/' + tint.name() + '/' + QString::number(kept.width()) + 'x' + QString::number(kept.height());

    const QMutexLocker locked(&m_lock);
    if (const QImage* known = m_painted.object(key)) {
        *size = known->size();
        return *known;
    }
    QImage picture(extent, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(QRectF(picture.rect()), Qt::AlignCenter, text);
    }
    // The painter keeps each colour glyph that it has drawn, at full size, for as long as the font is cached, and
    // this cache has the picture already: on the thread that loads pictures, the font goes, and its glyphs with it.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        QFont::cleanup();
    if (kept != extent)
        picture = picture.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = tinted(std::move(picture), tint);
    *size = picture.size();
    m_painted.insert(key, new QImage(picture), picture.sizeInBytes()); // The cache owns it.
    return picture;
}
