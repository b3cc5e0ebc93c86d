/*
 * Splits a test group option into its title, group and file name with a single anchored,
 * case-sensitive pattern.
 */
#include "core/TestGroupText.h"

#include <QRegularExpression>

namespace TestGroupText {

std::optional<Group> parse(const QString& text) {
    // The title may hold neither "=" nor ":", but the file name may: "A=New:b:c" gives "b:c".
    // Without a file part the name is empty.
    static const QRegularExpression form("^([^=:]+)=(None|Old|New|Yes|No|Apply|Unapplied)(?::(.*))?$");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return Group{.title = match.captured(1), .group = match.captured(2), .fileName = match.captured(3)};
}

} // namespace TestGroupText
