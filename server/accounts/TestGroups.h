#pragma once

#include "core/TestGroupText.h"
#include "server/Call.h"

#include <QList>
#include <QString>

/// The test groups that learners are in: those that the table test_groups names for each, and those that a tester
/// gave the whole server as it started, which put every learner in them in place of the table's of the same test.
namespace Server::TestGroups {

using Group = TestGroupText::Group;

/// Puts every learner of this server in these groups from now on.
void setForEveryone(const QList<Group>& groups);

/// The learner's groups, by title.
QList<Group> of(Call& call);

/// Whether the learner is in that group of the test.
bool isIn(Call& call, const QString& title, const QString& group);

} // namespace Server::TestGroups
