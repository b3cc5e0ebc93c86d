#include "server/Pictures.h"

#include "server/Texts.h"

namespace Server::Pictures {

void requirePng(const QByteArray& picture) {
    Texts::limit(picture.size(), Largest);
    if (!picture.startsWith(QByteArrayView("\x89PNG\r\n\x1A\n")))
        throw Refusal{Status::BadRequest};
}

} // namespace Server::Pictures
