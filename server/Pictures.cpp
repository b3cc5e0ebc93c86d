/*
 * Checks uploaded pictures, size before signature, and turns addresses into picture ids and stored
 * bytes into pages.
 */
#include "server/Pictures.h"

#include "server/Texts.h"

namespace Server::Pictures {

void requirePng(const QByteArray& picture) {
    Texts::limit(picture.size(), Largest);
    if (!picture.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n")))
        throw Refusal{Status::BadRequest};
}

QByteArray idInAddress(const PageRequest& request) {
    // A path ending in "/256/0aff.png" gives the two bytes 0A FF.
    return QByteArray::fromHex(request.path.section('/', -1).section('.', 0, 0).toLatin1());
}

std::optional<Page> pageOf(const std::optional<QByteArray>& png) {
    if (!png)
        return std::nullopt;
    return Page{.body = *png, .type = "image/png"};
}

} // namespace Server::Pictures
