#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"
#include "speech/grading/SpeakingRules.h"
#include "tables/aids/TutoConversationInfo.h"

struct Card;

using ConversationLine = std::shared_ptr<const TutoConversationInfo>;
using ConversationLines = QList<ConversationLine>;

namespace Conversation {

using ResultAnswer = std::shared_ptr<ThPacket::InRoom::DialogRoomResultAck>;

/// The answer brought a new level, which the result celebrates: the tutorial and its first friend-room lesson do not.
bool celebratesLevelUp(const ResultAnswer& answer);
/// Opens the box that celebrates the answer's new level, unless it has been opened for this answer already, and goes
/// on to `next` once the learner has closed it; without a box to open, goes on at once. Whether it opened the box.
bool celebrateThen(const ResultAnswer& answer, Callback<> next);

/// The card that holds a course's final conversation.
constexpr int FinalCard = 1;

ConversationLines linesOf(const Card& card);
/// The character who speaks the learner's lines, or the others. Empty if there are none.
QString roleName(const ConversationLines& lines, bool isUser);
/// The learner must say it, and is graded.
bool isScored(const ConversationLine& line);
/// How the learner spoke a line in this lesson; null if it was not theirs, or was not reached.
std::shared_ptr<SpeakingData> resultOf(const TutoConversationInfo& line);
ResultType gradeOf(const SpeakingData& data);
/// The step of the line at which this lesson's conversation stands.
int reachedStep();
/// Empty for a course that has no scenery of its own.
QString backgroundUrl(ContentsType contentsType);
/// Children are drawn smaller.
int avatarScale(const QString& avatarName);

/// Fetches a card's reference and its record. Both are null if either cannot be had.
void fetchCard(ContentsType contentsType, int cardIndex, Callback<BasicCardInfoPtr, std::shared_ptr<Card>> onCard);

} // namespace Conversation

/// The features above speech that a conversation leads on to.
class ConversationNeighbours : public Port<ConversationNeighbours> {
public:
    /// A popup that the tutorial waits for has opened or is done with.
    virtual void advanceTutorial() {}
    virtual void openQuizRanking(int /*unit*/) { notAvailable(); }
    /// Follows the last course of the beta experience.
    virtual void openBetaSurvey() { notAvailable(); }
};
