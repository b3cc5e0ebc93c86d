#pragma once

#include "server/Call.h"

/// Checks on what a request would store. A request that is not UTF-8 never reaches a domain: the router refuses it.
///
///     Texts::limit(request.key, LongestKey);   // 413 if longer
///     if (!Texts::isShowable(request.nickname))
///         return {.result = ChangeNickname::NotUsable};
namespace Server::Texts {

/// Ends the request with 413 if `text` is longer than `longest` UTF-16 units.
void limit(const QString& text, qsizetype longest);
/// Ends the request with 413 if a list, a map or some bytes hold more than `most` entries.
void limit(qsizetype count, qsizetype most);
template <class Container>
    requires requires(const Container& container) { container.size(); }
void limit(const Container& container, qsizetype most) {
    limit(qsizetype(container.size()), most);
}

/// At most `longest` UTF-16 units of the text, ending on a whole character: for what is kept in part, such as a log.
QString cut(const QString& text, qsizetype longest);

/// A code as a learner typed or pasted it, as codes are kept: the full-width letters and digits of a Korean or Japanese
/// keyboard read as the plain ones, with no spaces or line breaks around it, in capitals.
QString typedCode(const QString& text);

/// Whether a text may hold line breaks: a name or a greeting is one line, a post or a notice may be several.
enum class Lines { One, Many };

/// Whether other learners may be shown it: no control or format characters, no line or paragraph separators, and no
/// half of a surrogate pair. A joiner is let through inside an emoji. A text of many lines may break them with "\n".
bool isShowable(const QString& text, Lines lines = Lines::One);

/// Ends the request with 400 unless the text is showable.
void requireShowable(const QString& text, Lines lines = Lines::One);

/// A post or comment that others will read, as sent: within `longest` (413), showable on many lines (400), and
/// nothing when it is blank.
std::optional<QString> writing(const QString& text, qsizetype longest);

} // namespace Server::Texts
