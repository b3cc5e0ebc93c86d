// The result screen's buttons: the way on, the card's study pages, the sounds and the tabs.

#include "content/HTTPDownloader.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/result/ResultPorts.h"
#include "lesson/result/UIResult.h"
#include "lesson/steps/Result.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "net/ClientLog.h"
#include "operations/InRoom.h"
#include "operations/UserCard.h"
#include "protocol/Asking.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/sound/SoundController.h"

namespace {

using CardPtr = std::shared_ptr<Card>;
using ClassRoomAnswer = std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>;
using Tab = CardStudyEntry::Tab;

/// A friend room normally offers this many cards to send.
constexpr int CardsOnOffer = 3;

/// True, after saying so, while the tutorial runs.
bool isRefusedInTutorial() {
    if (!isTutorial())
        return false;
    Popup_ToastMessage::showString("need_tuto_complete");
    return true;
}

// The refusal comes before the logging, so a press that the tutorial turns down is not recorded as
// a visit to the page.
void openStudy(Tab tab, const QString& event) {
    if (isRefusedInTutorial())
        return;
    const auto& info = LearningInfo::Instance();
    CardStudyEntry::get().open(info.Card, info.CardInfo, tab);
    AnalyticsManager::Instance().logUserAction(event, {{"Where", "UIResult"}});
}

/// Whether every card that the learner has is through the stage, though the course has more.
bool hasReviewedAllSoFar(ContentsType course, CardAttributeFlag stage) {
    // With 40 cards obtained of a course of 100 and none left to review, this is true. Once all
    // 100 are obtained the counts are equal and it is false, although nothing is left to review
    // either.
    return !UserCardProcessor::GetNotReviewedCard(course, stage) &&
           UserCardProcessor::GetObtainCardCount(course, stage) != ContentsTable::GetTotalCardCount(course);
}

// Reads item.cardInfo without a test, so the caller must have checked it. The sentence and its
// interpretation come from the item itself, the rest from its card info.
CardPtr cardToSend(const ThPacket::Asking::AskingCardItem& item) {
    auto card = std::make_shared<Card>();
    card->contentsType = item.cardInfo->contentsType;
    card->cardIndex = item.cardInfo->cardIndex;
    card->vocabulary = item.cardInfo->vocabulary;
    card->sentence = item.sentence;
    card->sentenceInterpret = item.sentenceInterpret;
    return card;
}

} // namespace

// The way on

void UIResult::OnClickComplete() {
    // The press is dropped only when both first-learning flags are set and the guide does not
    // allow the button; if either flag is off, the guide is not asked.
    const auto& guides = TutorialController::Instance();
    if (guides.playFirstLearning && guides.playFirstLearning_FriendRoom && !LessonGuides::get().allowsResultButton())
        return;

    // Quiets the screen before any way on is taken. The branches that may leave the learner here
    // have to call SetIgnoreUI(false) themselves, as continueClassroom, endReview and a failed
    // beginLessonOn do.
    m_Timer.stop();
    m_manager.SetIgnoreUI(true);
    card().CardUI->sounds().Stop();
    stopVoice();

    const RoomType room = LearningInfo::Instance().RoomType;
    const bool goesOn = step().IsContinuous;
    // The order decides: a test run comes before the tutorial, and the tutorial before the room
    // type, so a tutorial lesson in a classroom takes the tutorial's way. A room that is neither
    // classroom nor review is treated as a friend room.
    if (LearningTest::IsTest())
        LoadLevelController::LoadLevelLearning();
    else if (isTutorial())
        goesOn ? continueTutorial() : endTutorialLesson();
    else if (room == RoomType::Classroom)
        goesOn ? continueClassroom() : LoadLevelController::LoadLevelBuilding();
    else if (room == RoomType::ReviewRoom)
        goesOn ? continueReview() : endReview();
    else
        endFriendRoom();
}

// Skips are reported for a challenge card only, but the step is completed in either case.
void UIResult::endTutorialLesson() {
    if (UtilContents::IsChallenge(LearningInfo::Instance().Card->contentsType)) {
        const QString skips = QString::number(TutorialController::Instance().SpeakingSkipCount);
        AnalyticsManager::Instance().logUserAction("Challenge_end_of_learning", {{"SkipCount", skips}});
    }
    step().SetComplete(true);
}

// Three answers are awaited in turn: the room names the next card, the card info describes it, and
// beginLessonOn fetches the card itself. The callbacks hold copies of what they need, since this
// method has returned by the time they run.
void UIResult::continueTutorial() {
    const auto begin = [this](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoAck>& answer) {
        const BasicCardInfoPtr cardInfo = answer->cardInfo.ptr();
        // The info may be null here. beginLessonOn then reports the failure, and the test below
        // skips the images.
        beginLessonOn(cardInfo,
                      [cardInfo](const CardPtr& card) { LessonGuides::get().setTutorialCard(cardInfo, card); });
        if (cardInfo)
            HTTPDownloader::Instance().RequestImagesAsync(QList{cardInfo});
    };
    const auto askForCard = [this, begin](const ClassRoomAnswer& room) {
        Packet::UserCard::BasicCardInfoReq(room->cardInfo->contentsType, room->cardInfo->cardIndex, {this, begin});
    };
    Packet::InRoom::ClassRoomInfoReq({this, askForCard});
}

// Begins no lesson itself: the room's answer goes to the offer of the next card.
void UIResult::continueClassroom() {
    const auto offer = [this](const ClassRoomAnswer& room) {
        // The popup covers the result; should its card not come, the buttons must work again.
        m_manager.SetIgnoreUI(false);
        CourseOffers::get().offerNextCard(room);
    };
    Packet::InRoom::ClassRoomInfoReq({this, offer});
}

void UIResult::continueReview() {
    // The list must be known to have a card before the lookup below, because last() is evaluated
    // even when the index is valid, and it may not be called on an empty list.
    const auto& cards = MyAccount::StudyCardItemList();
    if (cards.isEmpty()) {
        clientLog("MyAccount.StudyCardItemList.Count == 0", ClientLogType::Log);
        return LoadLevelController::LoadLevelLearning();
    }
    // The number of cards played serves as the index of the next one. With 5 cards and a count of
    // 2 this takes the third card; a count of 5 or more falls back to the last.
    const BasicCardInfoPtr next = cards.value(LearningInfo::Instance().ContinuousPlayCount, cards.last());
    beginLessonOn(next, [next](const CardPtr& card) { LearningInfo::Instance().InitCard(card, next); });
}

void UIResult::beginLessonOn(const BasicCardInfoPtr& cardInfo, std::function<void(const CardPtr&)> prepare) {
    const auto begin = [this, prepare = std::move(prepare)](const CardPtr& card) {
        // Without a card the learner stays on this result, so the buttons are released along with
        // the message.
        if (!card) {
            m_manager.SetIgnoreUI(false);
            return Popup_ToastMessage::showString("result_next_card_failed");
        }
        // Must come before Init, so that the new card is in place when the manager sets up the
        // lesson.
        prepare(card);
        m_manager.Init();
    };
    // A missing info takes the same failure path as a failed download, before its address would be
    // read.
    if (!cardInfo)
        return begin(nullptr);
    HTTPDownloader::Instance().CheckURL(cardInfo->cardDBUrl);
    HTTPDownloader::Instance().RequestCard(cardInfo->cardDBUrl, {this, begin});
}

// Either goes to the building or reopens the review's start. In the second case the input must be
// released, and the message that all is reviewed comes after the reopening.
void UIResult::endReview() {
    if (MyAccount::CheckFirstOpen() || ReadyLearningInfo::Instance().ReadyLearningPopupToLearning)
        return LoadLevelController::LoadLevelBuilding();

    const auto& info = LearningInfo::Instance();
    m_manager.SetIgnoreUI(false);
    LearningManager::reopenReviewStart();
    if (hasReviewedAllSoFar(info.ContentsType, info.StudyProgressType))
        Popup_ToastMessage::showString("obtainedcard_allreviewed");
}

void UIResult::endFriendRoom() {
    const auto warn = [](const QString& message) { clientLog(message, ClientLogType::Warning); };
    // Done before the checks, so the step is complete even when there is nothing to send and the
    // learner goes straight to the building.
    step().SetComplete(true);
    const auto& items = LearningInfo::Instance().AskingCardItems;
    if (items.isEmpty()) {
        warn("Friend Room Error - AskingCardItems UIREsult null");
        return LoadLevelController::LoadLevelBuilding();
    }
    // Too few cards are only logged; the choice is still offered with what there is.
    if (items.size() < CardsOnOffer)
        warn("Friend Room Error - AskingCardItems.Count = " + QString::number(items.size()));

    QList<BasicCardInfoPtr> cardInfos;
    QList<CardPtr> cards;
    for (const auto& item : items) {
        // Both lists grow together, so the same index means the same card in each. Of 3 items with
        // one lacking its card info, 2 are kept: the first count passes, the second one warns, and
        // the learner chooses between the two.
        if (item && item->cardInfo) {
            cardInfos.append(item->cardInfo.ptr());
            cards.append(cardToSend(*item));
        }
    }
    if (cards.size() < CardsOnOffer)
        warn("친구 카드개수가 온전하지 않음");
    if (cards.isEmpty()) {
        warn("Friend Room Error - 친구한테 보낼카드 정보가 0개");
        return LoadLevelController::LoadLevelBuilding();
    }
    FriendResults::get().chooseCardToSend(cardInfos, cards);
}

// The card's study pages

void UIResult::OnClickTip() {
    // In the tutorial the page will be refused, so the sound may go on playing.
    if (!isTutorial())
        card().CardUI->sounds().Stop();
    openStudy(Tab::Explanation, "Explanation");
}

void UIResult::OnClickMemo() {
    openStudy(Tab::Memo, "Memo");
}

void UIResult::OnClickQuestion() {
    openStudy(Tab::Questions, "Q&A");
}

void UIResult::OnClickDictionary() {
    openStudy(Tab::Dictionary, "Dictionary");
}

// Sounds

void UIResult::OnClickSound() {
    // Stops the recording first, so that it does not sound over the card, and lets the music
    // resume.
    stopVoice();
    card().CardUI->sounds().Play(LearningInfo::Instance().CardType == CardType::VOCA, true, false, 0, true, true);
}

void UIResult::OnClickRepeatMyVoice() {
    const AudioClipPtr recording = m_manager.UISpeaking->attempt().recording;
    // Covers both a second press and a card without a recording; in the latter case stopVoice
    // normally finds nothing to stop.
    if (m_IsPlayingVoice || !recording)
        return stopVoice();

    card().CardUI->sounds().Stop();
    m_voice.setClip(recording);
    // The learner's own voice is heard at the volume set for voices, as in the speaking step.
    m_voice.setVolume(MyAccount::GetNativeVoice());
    m_voice.setMuted(MyAccount::IsMuteNativeVoice());
    m_voice.Play();
    // Undone by stopVoice, which relies on the flag set on the next line.
    SoundController::Instance().PauseAllBGM();
    m_IsPlayingVoice = true;
    emit changed();
    m_voicePlayback = after(this, recording->length(), [this] {
        // The handle is cleared first, so that stopVoice does not stop the very routine that is
        // calling it.
        m_voicePlayback = {};
        stopVoice();
    });
}

void UIResult::stopVoice() {
    // Reads and clears the flag in one step. Callers may therefore call this at any time, and one
    // pause of the music is matched by one resumption.
    if (!std::exchange(m_IsPlayingVoice, false))
        return;
    m_voicePlayback.stop();
    m_voice.Stop();
    // The sound controller is not asked for if it does not exist.
    if (SoundController::Exists())
        SoundController::Instance().UnPause();
    emit changed();
}

// Tabs

void UIResult::OnClickResult() {
    m_isExplanationShown = false;
    emit changed();
}

// Unlike openStudy, this logs before the tutorial check, so refused presses are counted too.
void UIResult::OnClickExplanation() {
    const auto& info = LearningInfo::Instance();
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("ContentsType", ContentsTable::GetContentsTypeString(info.ContentsType));
    analytics.SetLogEventParameter("CardIndex", info.cardIndex());
    analytics.LogEvent("NewExplanation", true);
    if (isRefusedInTutorial())
        return;
    m_isExplanationShown = true;
    emit changed();
}
