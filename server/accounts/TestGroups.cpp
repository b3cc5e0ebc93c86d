/*
 * Merges the groups given to the whole server with the learner's own rows afresh at each call, so
 * isIn() judges by the same list that of() returns and a changed row counts from the next call.
 */
#include "server/accounts/TestGroups.h"

#include <algorithm>

namespace Server::TestGroups {
namespace {

/// Set once as the server starts, before any request comes.
QList<Group>& forEveryone() {
    static QList<Group> groups;
    return groups;
}

} // namespace

void setForEveryone(const QList<Group>& groups) {
    forEveryone() = groups;
}

QList<Group> of(Call& call) {
    QList<Group> groups = forEveryone();
    for (const auto& [title, group, fileName] : call.db.rows<QString, QString, QString>(
             "SELECT title, grp, file_name FROM test_groups WHERE learner_id = ?", call.me().id)) {
        // The list grows as the loop runs, so a title already in it, from the server or an earlier
        // row, keeps its first group.
        if (std::ranges::none_of(groups, [&](const Group& given) { return given.title == title; }))
            groups.append({.title = title, .group = group, .fileName = fileName});
    }
    std::ranges::sort(groups, {}, &Group::title);
    return groups;
}

bool isIn(Call& call, const QString& title, const QString& group) {
    return std::ranges::any_of(of(call), [&](const Group& one) { return one.title == title && one.group == group; });
}

} // namespace Server::TestGroups
