#include "ui/theme/EmojiPictures.h"

#include "engine/Engine.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QQmlEngine>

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

QUrl EmojiPictures::address(const QString& emoji) const {
    if (emoji.isEmpty())
        return {};
    return QUrl(QString("image://%1/%2").arg(Provider, QString::fromLatin1(QUrl::toPercentEncoding(emoji))));
}

EmojiPainter::EmojiPainter() : QQuickImageProvider(Image), m_painted(CacheBytes) {}

QImage EmojiPainter::requestImage(const QString& id, QSize* size, const QSize& /*requestedSize*/) {
    const QString text = QUrl::fromPercentEncoding(id.toUtf8());
    const QMutexLocker locked(&m_lock);
    if (const QImage* known = m_painted.object(text)) {
        *size = known->size();
        return *known;
    }
    const QFont font = emojiFont();
    const QFontMetricsF metrics(font);
    const QSize extent(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height()));
    QImage picture(extent.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(QRectF(picture.rect()), Qt::AlignCenter, text);
    }
    *size = picture.size();
    m_painted.insert(text, new QImage(picture), picture.sizeInBytes()); // The cache owns it.
    return picture;
}
