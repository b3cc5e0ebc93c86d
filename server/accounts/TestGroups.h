#pragma once

#include "server/Call.h"

#include <QList>
#include <QString>

#include <optional>

/// The test groups that learners are in: those that the table test_groups names for each, and those that a tester
/// gave the whole server as it started, which put every learner in them in place of the table's of the same test.
namespace Server::TestGroups {

struct Group {
    QString title;
    QString group;
    QString fileName;
};

/// Reads "TITLE=GROUP" or "TITLE=GROUP:FILE", as the game's option of the same name takes it; nothing when the text
/// is not of that form or names no group that the game knows.
std::optional<Group> parse(const QString& text);

/// Puts every learner of this server in these groups from now on.
void setForEveryone(const QList<Group>& groups);

/// The learner's groups, by title.
QList<Group> of(Call& call);

/// Whether the learner is in that group of the test.
bool isIn(Call& call, const QString& title, const QString& group);

} // namespace Server::TestGroups
