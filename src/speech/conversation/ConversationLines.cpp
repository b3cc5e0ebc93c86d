/*
 * Helpers that the conversation popups share. A card's dialog becomes a list of lines, and the
 * step number given to each line later finds the learner's recorded result for it in the running
 * lesson. Lesson state is looked up through speakingStep() on each call, so these helpers also
 * answer, with null or 0, when no lesson runs. The one thing remembered between calls is the
 * answer whose new level was last celebrated.
 */
#include "speech/conversation/ConversationLines.h"

#include "content/HTTPDownloader.h"
#include "lesson/engine/LearningManager.h"
#include "model/TutorialController.h"
#include "operations/UserCard.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "protocol/InRoom.h"
#include "protocol/UserCard.h"
#include "services/remote/RemoteConfigManager.h"
#include "speech/step/Speaking.h"
#include "speech/ui/UISpeaking.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "ui/popup/PopupCreator.h"

namespace {

// Null when there is no LearningManager or its screen is not a UISpeaking, so callers must test
// the result before use.
const Speaking* speakingStep() {
    auto* screen =
        LearningManager::Exists() ? qobject_cast<UISpeaking*>(LearningManager::Instance().UISpeaking) : nullptr;
    return screen ? screen->speaking() : nullptr;
}

} // namespace

bool Conversation::celebratesLevelUp(const ResultAnswer& answer) {
    return answer && *answer->levelUp && !isTutorial() && !TutorialController::Instance().playFirstLearning_FriendRoom;
}

bool Conversation::celebrateThen(const ResultAnswer& answer, Callback<> next) {
    // Each way off the result offers to celebrate the level of its answer: only the first does.
    static std::weak_ptr<const ThPacket::InRoom::DialogRoomResultAck> celebrated;
    // Neither pointer ordering before the other means that both share one control block: the very
    // same answer object, not one with equal contents.
    const bool isCelebrated =
        !celebrated.expired() && !celebrated.owner_before(answer) && !answer.owner_before(celebrated);
    auto* box = celebratesLevelUp(answer) && !isCelebrated ? PopupCreator::CreatePopup<Popup_UGUI_LevelUp>() : nullptr;
    if (!box) {
        next();
        return false;
    }
    // Noted as soon as the box opens, not when it closes, so a second way off taken meanwhile runs
    // its `next` at once instead of opening another box.
    celebrated = answer;
    box->OnDismissCallback = std::move(next);
    return true;
}

ConversationLines Conversation::linesOf(const Card& card) {
    ConversationLines lines;
    for (const Card::Dialog& line : card.dialog) {
        // The list's size before the append numbers the line, so three dialogs get 0, 1 and 2.
        lines.append(std::make_shared<TutoConversationInfo>(card.cardIndex, card.contentsType, line.avatar,
                                                            line.sentence, line.interpretation, int(lines.size()),
                                                            line.user, line.testing, line.sound));
    }
    return lines;
}

QString Conversation::roleName(const ConversationLines& lines, bool isUser) {
    QString name;
    // The loop does not stop at the first match, so the last line of that side gives the name.
    for (const ConversationLine& line : lines) {
        if (line->User == isUser)
            name = line->Avatar;
    }
    return name;
}

bool Conversation::isScored(const ConversationLine& line) {
    return line->User && line->Testing;
}

std::shared_ptr<SpeakingData> Conversation::resultOf(const TutoConversationInfo& line) {
    const Speaking* speaking = speakingStep();
    const QString key = Speaking::lineKey(line.Step);
    if (!speaking || !speaking->STTPartialTexts.contains(key))
        return nullptr;
    // Hands out a copy, so the caller's result does not change with the lesson's own entry.
    return std::make_shared<SpeakingData>(speaking->STTPartialTexts.value(key));
}

ResultType Conversation::gradeOf(const SpeakingData& data) {
    return data.ResultType(RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::PRON_SCORE));
}

int Conversation::reachedStep() {
    const Speaking* speaking = speakingStep();
    // 0 stands both for the first line and for no lesson or no current line; callers cannot tell
    // these apart.
    return speaking && speaking->currentLine() ? speaking->currentLine()->Step : 0;
}

QString Conversation::backgroundUrl(ContentsType contentsType) {
    const CourseInfoPtr course = ContentsTable::GetContentsInfo(contentsType);
    return course ? course->challengeBackgroundUrl : QString();
}

int Conversation::avatarScale(const QString& avatarName) {
    // Matches anywhere in the name and in either case: "SchoolChild" gives 75, a name without
    // "child" gives 100.
    return avatarName.contains("child", Qt::CaseInsensitive) ? 75 : 100;
}

void Conversation::fetchCard(ContentsType contentsType, int cardIndex,
                             Callback<BasicCardInfoPtr, std::shared_ptr<Card>> onCard) {
    const auto download = [onCard](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoAck>& ack) {
        const BasicCardInfoPtr info = ack ? ack->cardInfo.ptr() : nullptr;
        if (!info)
            return onCard(nullptr, nullptr);
        const auto handOver = [onCard, info](const std::shared_ptr<Card>& card) {
            // The reference is withheld when the record failed, so a receiver needs to test the
            // card alone.
            onCard(card ? info : nullptr, card);
        };
        auto& downloader = HTTPDownloader::Instance();
        downloader.CheckURL(info->cardDBUrl);
        downloader.RequestCard(info->cardDBUrl, {onCard.owner(), handOver});
    };
    Packet::UserCard::BasicCardInfoReq(contentsType, cardIndex, {onCard.owner(), download});
}
