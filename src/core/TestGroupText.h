#pragma once

#include <QString>

#include <optional>

/// A tester's choice of a group in a trial, as the game's and the server's --test-group option take it:
/// "TITLE=GROUP" or "TITLE=GROUP:FILE".
namespace TestGroupText {

struct Group {
    QString title;
    QString group;
    QString fileName;
};

/// Nothing when the text is not of that form or names no group that the game knows.
std::optional<Group> parse(const QString& text);

/// What a refused text should have been, for the message that refuses it.
inline constexpr auto Form =
    "TITLE=GROUP or TITLE=GROUP:FILE, where GROUP is None, Old, New, Yes, No, Apply or Unapplied";

} // namespace TestGroupText
