// What other learners write, as the game turns it into rich text: posts, comments and guestbook entries (a game
// master's with their few tags), chat lines and mail with their links, and the texts of mail that quote a learner.
// Whatever a learner wrote must show as it stands: the rich text may hold only the tags and entities that the game
// writes itself, and its links may only lead to web addresses.

#include "FuzzInput.h"
#include "core/Format.h"
#include "services/web/UrlExtension.h"
#include "social/LinkText.h"
#include "social/posts/PostItem.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

/// Reads the rich text back to what it shows, or gives nothing when it holds a tag or an entity that the game does
/// not write, or a link to anything but a web address.
std::optional<QString> shownText(const QString& rich) {
    static const QRegularExpression ownTag(R"re(<br>|</a>|</span>|<span style="[^"<>]*">|<a href="([^"<>]*)">)re");
    static const QRegularExpression entity("&(lt|gt|amp|quot);");
    static const QHash<QString, QChar> entities{{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}};
    QString shown;
    for (qsizetype at = 0; at < rich.size();) {
        const QChar c = rich.at(at);
        if (c == '<') {
            const auto tag =
                ownTag.match(rich, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!tag.hasMatch())
                return std::nullopt;
            if (tag.captured() == "<br>")
                shown += '\n';
            if (tag.hasCaptured(1)) {
                const auto target = shownText(tag.captured(1));
                if (!target || !UrlExtension::isWebAddress(*target))
                    return std::nullopt;
            }
            at = tag.capturedEnd();
        } else if (c == '&') {
            const auto name =
                entity.match(rich, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (!name.hasMatch())
                return std::nullopt;
            shown += entities.value(name.captured(1));
            at = name.capturedEnd();
        } else if (c == '>' || c == '"') {
            return std::nullopt; // a stray one could close the game's own tag early
        } else {
            shown += c;
            ++at;
        }
    }
    return shown;
}

/// The input's two texts, the second after the first zero byte: a post's sentence and its message, or a mail's
/// pattern and what a learner wrote into it.
std::pair<QString, QString> twoTexts(const QByteArray& input) {
    const qsizetype zero = input.indexOf('\0');
    if (zero < 0)
        return {QString(), QString::fromUtf8(input)};
    return {QString::fromUtf8(input.first(zero)), QString::fromUtf8(input.sliced(zero + 1))};
}

void post(const QByteArray& input, bool isGM) {
    const auto [sentence, message] = twoTexts(input);
    const QString cleaned = PostItem::cleaned(message, isGM);
    const QString rich = PostItem::richText(sentence, cleaned, isGM, "#656564", "#262626");
    if (isGM)
        return; // a game master's tags are the markup's, which a target of its own reads
    const auto shown = shownText(rich);
    if (!shown)
        Fuzz::fail("a post's rich text holds a tag that its writer put in");
    if (*shown != (sentence.isEmpty() ? cleaned : '[' + sentence + "] " + cleaned))
        Fuzz::fail("a post does not show what its writer wrote");
}

using Reader = void (*)(const QByteArray& input);

constexpr Reader Readers[] = {
    [](const QByteArray& input) {
        const QString text = QString::fromUtf8(input);
        if (shownText(plainRichText(text)) != text)
            Fuzz::fail("a plain text does not show as it stands");
    },
    [](const QByteArray& input) {
        if (!shownText(linksOnlyRichText(QString::fromUtf8(input))))
            Fuzz::fail("a chat line or mail holds a tag or a link that its writer put in");
    },
    [](const QByteArray& input) { post(input, false); },
    [](const QByteArray& input) { post(input, true); },
    [](const QByteArray& input) {
        // A mail's text fills its pattern with what a learner wrote, which is not read as a pattern in turn.
        const auto [pattern, written] = twoTexts(input);
        const QString filled = format(written.isEmpty() ? pattern : QStringLiteral("{0} / {1}"), written, pattern);
        if (!written.isEmpty() && filled != written + " / " + pattern)
            Fuzz::fail("a learner's text changed as it filled a pattern");
    },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    Fuzz::silenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto choice = Fuzz::choose(data, size, std::size(Readers)))
        Readers[choice->index](choice->rest);
    return 0;
}
