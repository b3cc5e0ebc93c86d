#pragma once

#include "server/Call.h"

namespace Server {
class Router;
}

/// The other learners of an edition: a score of seeded accounts with names, faces, levels, greetings and friends, so
/// that a learner alone with this server meets people. A few of them answer what the learner does, on the server's
/// clock: one accepts a friend request, one refuses, one asks to be friends and to study together.
namespace Server::Society {

/// What a seeded learner does when a learner turns to them.
enum class Manner { Quiet, Accepts, Refuses, Asks };

/// How long a seeded learner takes to answer a friend request.
inline constexpr int AnswerSeconds = 3;
inline constexpr int FriendCountMax = 50;
inline constexpr int PageSize = 10;

void createTables(Router& router);

/// Announced once the edition's learners have been seeded, in the request that seeded them.
struct Seeded {};

/// Announced when two learners are friends no longer, by a delete or a block.
struct Parted {
    LearnerId one;
    LearnerId other;
};

/// Announced when a learner blocks another, after the two have parted; again for a block that stands already, as long
/// as the learner's list of blocks is not full.
struct Blocked {
    LearnerId by;
    LearnerId whom;
};

/// Seeds the edition's learners once, introduces the signed-in learner to them once, and lets them answer whatever
/// has waited long enough. Every social operation calls it first.
void meet(Call& call);

/// The seeded learner made for that name (of the table of seeds), whatever name they go by: a learner who took the
/// name before the world was seeded keeps it.
std::optional<LearnerId> seeded(Database& db, const char* name);

/// Null for an account that was not seeded.
std::optional<Manner> mannerOf(Call& call, LearnerId learner);

bool areFriends(Call& call, LearnerId one, LearnerId other);
/// Seeded learners whom the signed-in learner neither knows, has asked or has blocked, nor who have blocked the
/// learner: those seen last first.
QList<LearnerId> strangers(Call& call, int count);
/// The ids (guids) of those whom the signed-in learner has asked to be friends, who have asked the learner, and the
/// learner's friends: the learners who are no strangers, blocks aside.
QList<QByteArray> askedOrKnown(Call& call);
/// The learner's friends, the oldest friendship first.
QList<LearnerId> friendsOf(Call& call, LearnerId learner);
/// Makes two learners friends on both sides and drops the requests between them.
void befriend(Call& call, LearnerId one, LearnerId other);
int friendCount(Call& call, LearnerId learner);
/// Whether the learner has fewer friends than the most a learner may have.
bool hasRoomForAFriend(Call& call, LearnerId learner);
/// Whether `learner` has blocked `other`.
bool hasBlocked(Call& call, LearnerId learner, LearnerId other);
/// Whether either of the two has blocked the other.
bool isBlockedEitherWay(Call& call, LearnerId one, LearnerId other);

/// The language in which the learner reads what the seeded learners wrote: Korean, Japanese or else English. Until a
/// language is chosen, the country tells it, and where it tells nothing, the game's screens do.
LanguageType readingLanguage(Call& call);
/// A text that the seeded learners wrote for everyone, in that language; any other text as it is.
QString inLanguage(const QString& text, LanguageType language);
/// What `writer` wrote as the signed-in learner reads it, in `language`: a seeded learner's text in that language,
/// anyone else's as they wrote it, though it read like one of those.
QString writingOf(Call& call, LearnerId writer, const QString& text, LanguageType language);
/// The greeting on a learner's profile as the signed-in learner reads it, as `writingOf` has it.
QString greetingOf(Call& call, const Learner& learner);
/// Every way in which a text that the seeded learners wrote for everyone may be kept, in each of its languages.
QStringList seededWritings();
/// Of those, the ways in which the texts are kept that hold the word as they read in that language, letters of either
/// case alike: a search finds what the reader sees.
QStringList seededWritingsHolding(const QString& word, LanguageType language);

/// Pages hold `PageSize` rows and count from 1: "LIMIT PageSize OFFSET offsetOf(page)".
qint64 offsetOf(int page);
/// Whole minutes from a time in Unix seconds until now, never below 0.
int minutesSince(qint64 unixSeconds);

} // namespace Server::Society
