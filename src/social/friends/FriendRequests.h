#pragma once

#include "core/Callback.h"

#include <QByteArray>
#include <QString>

/// Asking another learner to be friends, from their profile or from a row of people.
namespace FriendRequests {

enum class Outcome {
    Sent,       ///< The request waits for the other learner's answer.
    Befriended, ///< The other learner had asked already: the two are friends now.
    Refused,
    Unanswered, ///< The request got no answer; nothing is told.
};

/// Asks the learner to be friends, tells the learner what came of it and hands that on. The server makes two learners
/// who ask each other friends at once, and answers that as it answers a request sent: the other's profile is asked
/// again after a success, and names them a friend where the request was an acceptance. An acceptance lowers the count
/// of requests received and fills the open friends popup anew. A refusal from one who is a friend by now, as one who
/// took an earlier request meanwhile, is told as the two being friends.
void ask(const QByteArray& userGUID, const QString& nickname, const Callback<Outcome>& done);

/// After the learner and another have become friends: tells the learner and fills the open friends popup anew. Where
/// the learner accepted a request of theirs, the count of requests received goes down too.
void befriended(bool acceptedTheirs = true);

/// The count of requests received, on the home's friends tab, goes down by one.
void lowerRequestCount();
/// The count of requests received becomes what the server has: the size of its list of them, or its count.
void setRequestCount(int count);

} // namespace FriendRequests
