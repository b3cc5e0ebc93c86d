// The game's markup, in texts from the tables and the server.

#include "core/Markup.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    toRichText(text, 40);
    const QString plain = stripMarkup(text);
    if (plain.size() > text.size())
        Fuzz::fail("taking the tags away made the text longer");
    return 0;
}
