#include "support/JourneyFriends.h"

#include "model/MyAccount.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyItems.h"

#include <QQuickItem>

namespace JourneyFriends {

QString firstFriend(JourneyDriver& app) {
    return *app.server.db().value<QString>(
        R"(SELECT l.nickname FROM friends f JOIN learners l ON l.id = f.friend_id
           JOIN learners me ON me.id = f.learner_id WHERE me.guid = ? ORDER BY l.id LIMIT 1)",
        MyAccount::UserGUID());
}

QQuickItem* portraitOf(JourneyDriver& app, const QString& nickname, const QString& within) {
    QQuickItem* portrait = nullptr;
    const QString path = within.isEmpty() ? QString("portrait") : within + "/portrait";
    app.waitUntil(
        [&] {
            for (QQuickItem* item : app.findAll(path))
                if (item->property("text").toString() == nickname)
                    portrait = item;
            return portrait != nullptr;
        },
        "the portrait of " + nickname);
    return portrait;
}

QQuickItem* rowOf(JourneyDriver& app, const QString& nickname, const QString& within) {
    QQuickItem* row = nullptr;
    const QString path = within.isEmpty() ? QString("UserListItem") : within + "/UserListItem";
    app.waitUntil(
        [&] {
            for (QQuickItem* cell : app.findAll(path)) {
                const QQuickItem* name = JourneyItems::shownIn(cell, "t_Nickname");
                if (name && JourneyDriver::textOf(name) == nickname)
                    row = cell;
            }
            return row != nullptr;
        },
        "the row of " + nickname);
    return row;
}

} // namespace JourneyFriends
