#pragma once

class JourneyDriver;
class QQuickItem;
class QString;

/// Finds the learner's friends as the server keeps them and the friends list shows them.
namespace JourneyFriends {

/// The nickname of the learner's first friend, by the server's order.
QString firstFriend(JourneyDriver& app);
/// That learner's portrait, once the open friends list shows it.
QQuickItem* portraitOf(JourneyDriver& app, const QString& nickname);

} // namespace JourneyFriends
