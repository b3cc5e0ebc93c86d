/*
 * Finds people on screen by nickname, and takes the names to look for from the server's database.
 * Portraits and rows are searched anew on each poll until one matches, so callers may ask while a
 * list is still loading. rowOf() and partOf() share one search, which gives either the whole row
 * or a named item in it.
 */
#include "support/JourneyFriends.h"

#include "model/MyAccount.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyItems.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace JourneyFriends {

// The learner must be signed in and have a friend, since the query's row is taken as given.
// Ordering by id makes repeated calls name the same friend.
QString firstFriend(JourneyDriver& app) {
    return *app.server.db().value<QString>(
        R"(SELECT l.nickname FROM friends f JOIN learners l ON l.id = f.friend_id
           JOIN learners me ON me.id = f.learner_id WHERE me.guid = ? ORDER BY l.id LIMIT 1)",
        MyAccount::UserGUID());
}

QString openGroup(JourneyDriver& app) {
    return *app.server.db().value<QString>("SELECT name FROM study_groups WHERE review = 0 ORDER BY id LIMIT 1");
}

QQuickItem* portraitOf(JourneyDriver& app, const QString& nickname, const QString& within) {
    const QString path = within.isEmpty() ? QString("portrait") : within + "/portrait";
    return app.waitForFound(
        [&] {
            QQuickItem* portrait = nullptr;
            // The search goes on past a match: items come in drawing order, so the last one is the
            // topmost.
            for (QQuickItem* item : app.findAll(path))
                if (item->property("text").toString() == nickname)
                    portrait = item;
            return portrait;
        },
        "the portrait of " + nickname);
}

void openProfileOf(JourneyDriver& app, const QString& nickname) {
    // Friends may be open already, and its button is then left alone.
    if (!app.isShown("Popup_UGUI_Friends")) {
        app.tap("bt_Friends");
        app.waitFor("Popup_UGUI_Friends");
    }
    app.tap(portraitOf(app, nickname));
    app.waitFor("Popup_UGUI_MyInfo/MyInfoGuestbook");
}

namespace {

/// The last row that shows the learner's nickname, or the item of that name in it; null while there is none. Rows of
/// people and the rows of a challenge's rankings and requests both count.
QQuickItem* findInRow(const JourneyDriver& app, const QString& nickname, const QString& within, const QString& part) {
    QQuickItem* found = nullptr;
    // Rows of the second name are searched later, so a match among them replaces one among the
    // first, whatever the drawing order between the two.
    for (const QString rowName : {"UserListItem", "NewChallengerListItem"}) {
        for (QQuickItem* row : app.findAll(within.isEmpty() ? rowName : within + "/" + rowName)) {
            const QQuickItem* name = JourneyItems::shownIn(row, "t_Nickname");
            if (name && JourneyDriver::textOf(name) == nickname) {
                // A matching row without the wanted part does not clear an earlier find: if two
                // rows show the nickname and only the first has the button, the first one's button
                // is given.
                if (QQuickItem* item = part.isEmpty() ? row : JourneyItems::shownIn(row, part))
                    found = item;
            }
        }
    }
    return found;
}

QQuickItem* waitInRow(JourneyDriver& app, const QString& nickname, const QString& within, const QString& part,
                      const QString& what) {
    return app.waitForFound([&] { return findInRow(app, nickname, within, part); }, what);
}

} // namespace

QQuickItem* rowOf(JourneyDriver& app, const QString& nickname, const QString& within) {
    return waitInRow(app, nickname, within, {}, "the row of " + nickname);
}

QQuickItem* partOf(JourneyDriver& app, const QString& nickname, const QString& part, const QString& within) {
    return waitInRow(app, nickname, within, part, QString("%1 in the row of %2").arg(part, nickname));
}

// The comment popup must be open already, on a post that the server no longer has.
void commentOnAGonePost(JourneyDriver& app, const QString& comment, const QString& screenshot) {
    app.type("Popup_UGUI_Comment/input_Comment", comment);
    app.tap("Popup_UGUI_Comment/bt_Post");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntilTextShows("This post is no longer here.");
    app.screenshot(screenshot);
    // The general failure message must not show beside the specific one. The popup then has to
    // close without a further tap.
    EXPECT_FALSE(app.showsText("Your comment could not be posted."));
    app.waitUntilGone("Popup_UGUI_Comment");
}

} // namespace JourneyFriends
