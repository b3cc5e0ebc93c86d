#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Quizzes, exams and the contest.
namespace Packet::Quiz {

namespace Msg = ThPacket::Quiz;

/// How the learner did in a contest.
struct ContestRecord {
    float reactionTime = 0;
    float typing = 0;
    QList<int> correctCardList;
    QList<int> wrongCardList;
};

/// Starts a try at a unit's quiz. Once the try is paid, the learner's gold keys show the balance that the answer names;
/// an older server's answer names none, and then the `price` that the game expected comes off the keys shown.
/// A try that the server finds too few keys for, as when they were spent on another device, runs `tooFewKeys` in place
/// of the box that closes the game.
void QuizInfoReq(int testReviewUnitIndex, int price, const Answer<Msg::QuizInfoAck>& callback,
                 const Callback<>& tooFewKeys = {});
void QuizResultReq(int testReviewUnitIndex, int takeScore, const Answer<Msg::QuizResultAck>& callback);
/// For the result that a game's screen waits on: one that the server fails on is sent again as the same request, and
/// `failed` gets a callback that sends it once more when it has failed too often; without one, it is given up on then,
/// with nothing shown.
void QuizResultReq(int testReviewUnitIndex, int takeScore, const Answer<Msg::QuizResultAck>& callback,
                   const Callback<Callback<>>& failed);
void RetryQuizNtf();
void QuizRankingReq(int testReviewUnitIndex, const Answer<Msg::QuizRankingAck>& callback);
void QuizRankingMessageNtf(const QByteArray& rankingGUID, const QString& message);
void QuizChallengeInfoReq(const Answer<Msg::QuizChallengeInfoAck>& callback);
/// Whether that line of the list of units holds open the unit's try paid for when the server had counted that many.
bool isOpenTry(const Msg::QuizChallengeInfo& info, int testReviewUnitIndex, int tries);
/// Asks whether the unit's try, paid for when the server had counted `tries` tries of it, still waits for its result:
/// one finished since, on any device, counts one more. `answer` gets whether it does.
void QuizTryOpenReq(int testReviewUnitIndex, int tries, const Callback<bool>& answer);
/// The same question, without blocking or a spinner: one that the server fails on is asked again as the same request
/// a few times, and then given up on, with nothing shown and no answer; `failed` runs then.
void QuizTryOpenReqInTheBackground(int testReviewUnitIndex, int tries, const Callback<bool>& answer,
                                   const Callback<Callback<>>& failed);
/// A unit game's score that home hands in in the background is on its way for that unit of the course: a try paid
/// for the unit meanwhile would be the one that it books. Each hand-in has a mark of its own, which its answers settle,
/// so that one that ends leaves another on its way marked. A later sign-in, whose session is another, does not see it.
int markHandingIn(int course, int unit);
void settleHandingIn(int mark);
bool isHandingIn(int course, int unit);
/// Whether that hand-in was begun in this sign-in. One of an earlier sign-in, even of the same learner, is not: its
/// answers are for nothing now.
bool isOfThisSignIn(int mark);
/// Whether a new try at that unit of the signed-in learner's course waits for such a hand-in: then a box asks the
/// learner to try again in a moment.
bool refusesTryWhileHandingIn(int unit);
void ExamResultReq(int unit, int score, const Answer<Msg::ExamResultAck>& callback);
void ProficiencyTestInfoReq(const Answer<Msg::ProficiencyTestInfoAck>& callback);
void ProficiencyTestResultReq(int score, const Answer<Msg::ProficiencyTestResultAck>& callback);
void QuizQuizPrepareInfoReq(const Answer<Msg::QuizQuizPrepareInfoAck>& callback);
void QuizQuizStartInfoReq(const QList<QByteArray>& rematchUser, const Answer<Msg::QuizQuizStartInfoAck>& callback);
void QuizQuizResultInfoReq(const ContestRecord& me, ContentsType contentsType, InputType inputType,
                           const QByteArray& first, const QByteArray& second, const QByteArray& third,
                           const QList<int>& scores, const Answer<Msg::QuizQuizResultInfoAck>& callback,
                           const Callback<Callback<>>& failed);
void QuizQuizRematchListReq(const Answer<Msg::QuizQuizRematchListAck>& callback);

/// The last answer of QuizInfoReq(): null before the first, and empty after a failed one.
std::shared_ptr<Msg::QuizInfoAck> quizInfoAck();

} // namespace Packet::Quiz
