#pragma once

class JourneyDriver;
class QQuickItem;
class QString;

/// Finds the learner's friends as the server keeps them, and other learners by their portraits.
namespace JourneyFriends {

/// The nickname of the learner's first friend, by the server's order.
QString firstFriend(JourneyDriver& app);
/// The name of the first study group, by the server's order, that takes anyone at once.
QString openGroup(JourneyDriver& app);
/// The topmost portrait of that learner, once one shows: in the friends list, a group's members and the like, or
/// only in the list named `within`.
QQuickItem* portraitOf(JourneyDriver& app, const QString& nickname, const QString& within = {});
/// Opens the friends' list from home, unless it is open already, and by a tap on their portrait that friend's profile,
/// once its guestbook shows.
void openProfileOf(JourneyDriver& app, const QString& nickname);
/// The row of a list of people that shows that learner's nickname, once one shows; only in the list named `within`
/// if one is.
QQuickItem* rowOf(JourneyDriver& app, const QString& nickname, const QString& within = {});
/// The item of that name in such a row, as one of its buttons, once one shows.
QQuickItem* partOf(JourneyDriver& app, const QString& nickname, const QString& part, const QString& within = {});
/// Posts that comment on the post whose comments are open, which has gone meanwhile: the game says that the post is
/// gone, not that the comment failed, and closes its comments.
void commentOnAGonePost(JourneyDriver& app, const QString& comment, const QString& screenshot);

} // namespace JourneyFriends
