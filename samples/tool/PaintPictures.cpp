// Paints emoji on coloured grounds. Reads a JSON array of {emoji, hue, width, height, file} from standard input.

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int GlyphPixelSize = 109; // the one size that the emoji font's bitmaps have
constexpr int GlyphBox = 144;
constexpr int JpegQuality = 88;

// Drawn at the font's bitmap size; paintSubject scales the result. The transparent fill lets the
// ground show through.
QImage renderEmoji(const QString& emoji) {
    QImage glyph(GlyphBox, GlyphBox, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QFont font("Noto Color Emoji");
    font.setPixelSize(GlyphPixelSize);
    QPainter painter(&glyph);
    painter.setFont(font);
    painter.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    return glyph;
}

void paintGround(QPainter& painter, const QRectF& area, int hue) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, QColor::fromHsl(hue, 200, 220));
    // The second hue wraps round the colour circle: 350 gives 375 % 360 = 15.
    gradient.setColorAt(1, QColor::fromHsl((hue + 25) % 360, 180, 185));
    painter.fillRect(area, gradient);

    const qreal side = std::min(area.width(), area.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 50));
    // Centres are measured from 0,0, not from the area's corner, so the area must start at the
    // origin. At 400 by 300 this circle has centre 32,42 and radius 66, so the left and top edges
    // cut it.
    painter.drawEllipse(QPointF(area.width() * 0.08, area.height() * 0.14), side * 0.22, side * 0.22);
    painter.drawEllipse(QPointF(area.width() * 0.95, area.height() * 0.9), side * 0.3, side * 0.3);
}

void paintSubject(QPainter& painter, const QRectF& area, const QString& emoji) {
    const qreal side = std::min(area.width(), area.height());
    // No pen is set here: the disc has no outline because paintGround has already turned the pen
    // off.
    painter.setBrush(QColor(255, 255, 255, 140));
    painter.drawEllipse(area.center(), side * 0.39, side * 0.39);

    QRectF place(0, 0, side * 0.6, side * 0.6);
    place.moveCenter(area.center());
    painter.drawImage(place, renderEmoji(emoji));
}

bool paint(const QJsonObject& job) {
    // A missing width or height reads as 0 and makes a null image, whose save fails. Pixels start
    // uninitialised, so the ground must cover them all.
    QImage picture(job["width"].toInt(), job["height"].toInt(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintGround(painter, picture.rect(), job["hue"].toInt());
    if (const QString emoji = job["emoji"].toString(); !emoji.isEmpty())
        paintSubject(painter, picture.rect(), emoji);
    painter.end();

    const QString file = job["file"].toString();
    // Qt picks the format from the file name's ending; -1 means its default quality.
    return picture.save(file, nullptr, file.endsWith(".jpg") ? JpegQuality : -1);
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the application is constructed, which is when Qt loads its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 1;
    const QJsonArray jobs = QJsonDocument::fromJson(input.readAll()).array();
    for (const QJsonValue job : jobs) {
        // The first failure ends the run; pictures already written stay.
        if (!paint(job.toObject())) {
            qCritical("Cannot write %s", qPrintable(job["file"].toString()));
            return 1;
        }
    }
    return 0;
}
