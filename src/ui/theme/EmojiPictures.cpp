#include "ui/theme/EmojiPictures.h"

#include "content/Tint.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QThread>
#include <QUrl>

namespace {

constexpr auto Kind = "emoji";
constexpr auto Family = "Noto Color Emoji";
constexpr qsizetype CacheBytes = 4 * 1024 * 1024;

QFont emojiFont() {
    QFont font(Family);
    font.setPixelSize(EmojiPictures::PixelSize);
    return font;
}

/// The pool's threads may still paint as the program ends: the painter is never destroyed.
EmojiPainter& painter() {
    static auto* const emoji = new EmojiPainter;
    return *emoji;
}

} // namespace

EmojiPictures::EmojiPictures() {
    const QFontMetricsF metrics(emojiFont());
    m_extent = QSizeF(qCeil(metrics.horizontalAdvance(QStringLiteral("🙂"))), qCeil(metrics.height()));
    DownloadRawTexture::AddPainterOnce(Kind,
                                       [](const QString& name, QSize drawn) { return painter().paint(name, drawn); });
}

QString EmojiPictures::resource(const QString& emoji, const QColor& tint) const {
    if (emoji.isEmpty())
        return {};
    // The encoded text holds no slash, nor a colon.
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(emoji));
    if (tint != Qt::white)
        name += '/' + tint.name(QColor::HexRgb).mid(1);
    return QString("%1:%2").arg(Kind, name);
}

EmojiPainter::EmojiPainter() : m_painted(CacheBytes) {}

PaintedPicture EmojiPainter::paint(const QString& name, QSize drawn) {
    const QString text = QUrl::fromPercentEncoding(name.section('/', 0, 0).toUtf8());
    const QColor named('#' + name.section('/', 1, 1));
    const QColor tint = named.isValid() ? named : QColor(Qt::white);
    const QFont font = emojiFont();
    const QFontMetricsF metrics(font);
    const QSize extent = QSize(qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height())).expandedTo({1, 1});
    // Kept just large enough to cover the size that it is drawn at, when that is smaller: a small emoji takes a small
    // part of the memory, and every item that draws it at that size can show the same picture.
    const bool isSmaller = drawn.isValid() && drawn.width() < extent.width() && drawn.height() < extent.height();
    const QSize kept = isSmaller ? extent.scaled(drawn, Qt::KeepAspectRatioByExpanding).expandedTo({1, 1}) : extent;
    const QString key =
        text + '/' + tint.name() + '/' + QString::number(kept.width()) + 'x' + QString::number(kept.height());

    {
        const QMutexLocker locked(&m_lock);
        if (const QImage* known = m_painted.object(key))
            return {*known, !isSmaller};
    }
    // Painted without the lock, so that the pool's other threads go on meanwhile: two that are asked for the same
    // emoji at once both paint it.
    QImage picture(extent, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.drawText(QRectF(picture.rect()), Qt::AlignCenter, text);
    }
    // The painter keeps each colour glyph that it has drawn, at full size, for as long as the font is cached, and
    // this cache has the picture already: on a thread of the pool, the font goes, and its glyphs with it.
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        QFont::cleanup();
    if (kept != extent)
        picture = picture.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = tinted(std::move(picture), tint);
    const QMutexLocker locked(&m_lock);
    m_painted.insert(key, new QImage(picture), picture.sizeInBytes()); // The cache owns it.
    return {picture, !isSmaller};
}
