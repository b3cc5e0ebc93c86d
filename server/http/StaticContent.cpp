/*
 * Reads files below a content folder, labels them with a media type and writes the content's
 * address into JSON and CSV pages.
 */
#include "server/http/StaticContent.h"

#include <QFile>
#include <QFileInfo>

namespace Server {
namespace {

constexpr auto Json = "application/json";
constexpr auto Csv = "text/csv; charset=utf-8";

QByteArray typeOf(const QString& path) {
    static const QHash<QString, QByteArray> types{
        {"css", "text/css"},
        {"csv", Csv},
        {"html", "text/html; charset=utf-8"},
        {"jpg", "image/jpeg"},
        {"js", "text/javascript"},
        {"json", Json},
        {"m3u8", "application/vnd.apple.mpegurl"},
        {"m4s", "video/iso.segment"},
        {"mp3", "audio/mpeg"},
        {"mp4", "video/mp4"},
        {"png", "image/png"},
        {"srt", "text/plain; charset=utf-8"},
        {"svg", "image/svg+xml"},
        {"ts", "video/mp2t"},
        {"txt", "text/plain; charset=utf-8"},
        {"wav", "audio/wav"},
        {"xml", "application/xml"},
        {"zip", "application/zip"},
    };
    // Only what follows the last dot counts, in any case: "a.PNG" is an image, while "a.tar.gz"
    // falls back to plain bytes.
    return types.value(QFileInfo(path).suffix().toLower(), "application/octet-stream");
}

} // namespace

std::optional<Page> readContentFile(const QString& folder, const QString& path) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    // A missing folder gives an empty root, and the prefix test below would then be against "/"
    // alone.
    if (root.isEmpty() || path.contains(QChar::Null))
        return std::nullopt;
    const QFileInfo target(root + '/' + path);
    QFile file(target.canonicalFilePath());
    // Links and ".." are resolved before the comparison. The added slash matters: below
    // "/srv/content", the path "../content2/a.csv" must not pass.
    if (!target.isFile() || !file.fileName().startsWith(root + '/') || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return contentPage(path, file.readAll());
}

Page contentPage(const QString& path, const QByteArray& bytes) {
    return {.body = bytes, .type = typeOf(path)};
}

void fillInContentUrl(Page& page, const QString& contentUrl) {
    // Other types are left alone, as a replacement could change the bytes of an image or video.
    if (page.type == Json || page.type == Csv)
        page.body.replace("{content}", contentUrl.toUtf8());
}

} // namespace Server
