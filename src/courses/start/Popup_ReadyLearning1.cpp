/*
 * Shows the card of the coming lesson and starts that lesson. Create takes the room's answer, or
 * asks the server first for a review, and then fetches the card's record; only when that has come
 * is the popup created and Init called on it. SetFriendData then completes a friend room,
 * InitWrongCard a review of wrong cards. A start fills LearningInfo, through a prepare method or
 * directly for a classroom, and ends in enterLesson. A review may lead to Popup_LibrarySettings
 * instead, which shares ReadyLearningInfo with this popup.
 */
#include "courses/start/Popup_ReadyLearning1.h"

#include "courses/start/LessonStart.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "courses/start/Popup_UGUI_Preview.h"
#include "courses/start/ReadyLearningUI.h"
#include "courses/start/StartPorts.h"
#include "courses/start/StudySettingsStore.h"
#include "engine/Engine.h"
#include "lesson/engine/LearningInfo.h"
#include "model/AccountEvents.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "net/ClientLog.h"
#include "operations/InRoom.h"
#include "operations/UserCard.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/video/Popup_Streaming.h"

namespace {

using CardPtr = Popup_ReadyLearning1::CardPtr;
using ThPacket::InRoom::ClassRoomInfoAck;
using ThPacket::InRoom::FriendRoomInfoAck;

/// The card whose preview pages were queued last, for the learner signed in: another learner has not seen them.
struct ShowedFirstPreviewInfo : NonMonoSingletonBase<ShowedFirstPreviewInfo> {
    std::pair<ContentsType, int> card{};
    const OnAccountChange forgetting{[this] { card = {}; }};
};

/// Answers and downloads that outlast the scene they were asked in open nothing.
const QObject* currentScene() {
    const QObject* scene = Engine::scenes().activeScene();
    return scene ? scene : &Engine::scenes();
}

bool isObtained(const Card& card) {
    return UserCardProcessor::IsObtainedCard(card.contentsType, card.cardIndex, CardAttributeFlag::Study);
}

/// A room's start is quiet. The music stops as it opens, so that a card that does not come leaves home's playing.
template <class Popup>
Popup* openQuietly() {
    SoundController::Instance().StopAllBGM();
    return PopupCreator::CreatePopup<Popup>();
}

/// Downloads the card's record, opens the popup and has it filled.
void openOn(const BasicCardInfoPtr& cardInfo, std::function<void(Popup_ReadyLearning1&, const CardPtr&)> fill) {
    // A null card opens nothing and leaves the music playing. `fill` gets a popup that is still
    // blank and has to call Init, which sets the card that later methods dereference.
    if (!cardInfo)
        return;
    LessonStart::fetchCard(cardInfo, {currentScene(), [fill = std::move(fill)](const CardPtr& card) {
                                          fill(*openQuietly<Popup_ReadyLearning1>(), card);
                                      }});
}

void openWrongCardReview(const std::shared_ptr<ThPacket::UserCard::WrongCardInfoListAck>& answer) {
    const QList<BasicCardInfoPtr> wrongCards = answer->cardInfos;
    // With no wrong cards the course's card 1 takes their place, so that the popup has something
    // to show. The last argument of Init then says that there are none.
    const BasicCardInfoPtr shown =
        wrongCards.value(0, UserCardProcessor::GetBasicCardInfo(MyAccount::CurrentContentsType(), 1));
    openOn(shown, [=](Popup_ReadyLearning1& popup, const CardPtr& card) {
        // Init goes first, since InitWrongCard passes m_Card on to the lesson.
        popup.Init(RoomType::ReviewRoom, shown, card, nullptr, !wrongCards.isEmpty());
        if (!wrongCards.isEmpty())
            popup.InitWrongCard(wrongCards);
    });
}

// Chooses among three openings. A challenge gets the settings over all its cards, a course with a
// card not yet reviewed at its present stage gets the ready popup on that card, and any other
// course gets its own settings. `settingsCard` matters only in the last case.
void openReview(const CardPtr& settingsCard) {
    const ContentsType course = MyAccount::CurrentContentsType();
    if (UtilContents::IsChallenge(course)) {
        // Init with `all` reads this list, so it has to hold the challenge's cards by then.
        MyAccount::FilteredStudyCardItemList() = Popup_LibrarySettings::cardsOf(course);
        return openQuietly<Popup_LibrarySettings>()->Init(true, course, nullptr, false);
    }
    const UserCardItemPtr next =
        MyAccount::CurrentContentsStudyProgressType() == CardAttributeFlag::Assessment
            ? nullptr
            : UserCardProcessor::GetNotReviewedCard(course, MyAccount::CurrentReviewStudyProgressType());
    if (!next)
        return openQuietly<Popup_LibrarySettings>()->Init(course, settingsCard, {});

    const BasicCardInfoPtr cardInfo = next->baseCardInfo.ptr();
    openOn(cardInfo, [cardInfo](Popup_ReadyLearning1& popup, const CardPtr& card) {
        popup.Init(RoomType::ReviewRoom, cardInfo, card, nullptr, false);
    });
}

/// The room's answer, or null after a client log if `data` is anything else.
template <class Ack>
std::shared_ptr<Ack> roomAnswer(const std::shared_ptr<ThPacket::Message>& data, const QString& name) {
    auto answer = messageCast<Ack>(data);
    // An answer of the right type but without a card is turned down too, as Create reads the
    // card's info unchecked.
    if (answer && answer->cardInfo)
        return answer;
    clientLog("학습 준비 Error - " + name + " 가 비정상적", ThPacket::Log::ClientLogType::Warning);
    return nullptr;
}

/// Makes the cards the next lesson's review list, at the stage that the course has reached.
void setReviewList(const CardPtr& firstCard, const QList<BasicCardInfoPtr>& cards) {
    auto& lesson = LearningInfo::Instance();
    auto& review = ReadyLearningInfo::Instance();
    MyAccount::StudyCardItemList() = cards;
    lesson.LearningCardIndexList.clear();
    for (const BasicCardInfoPtr& card : cards)
        lesson.LearningCardIndexList.append(card->cardIndex);

    review.ReadyLearningPopupToLearning = true;
    // Must be set before InitLibraryRoom below and logReviewStart, as both calls dereference it.
    review.LastReviewRoomStudyProgressType = MyAccount::CurrentReviewStudyProgressType();
    // `cards` must not be empty here. Both prepare methods return early when they have none.
    lesson.InitCard(firstCard, cards.first());
    lesson.InitLibraryRoom(*review.LastReviewRoomStudyProgressType);
}

void logReviewStart() {
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Type", enumName(*ReadyLearningInfo::Instance().LastReviewRoomStudyProgressType));
    analytics.LogEvent("Start ReviwRoom", true);
}

} // namespace

Popup_ReadyLearning1::Popup_ReadyLearning1() : m_ui(new ReadyLearningUI) {
    m_ui->setParent(this);
}

void Popup_ReadyLearning1::Create(RoomType roomType, const RoomInfoPtr& roomInfo, const CardPtr& card,
                                  const std::shared_ptr<ThPacket::Message>& data) {
    if (roomType == RoomType::ReviewRoom) {
        // Gone on meanwhile, as to the page of a link let go as a guide's last line asked for the review, the learner
        // gets no review room over where they are.
        if (UtilContents::IsOnlyVoca(MyAccount::CurrentContentsType())) {
            // A words-only course is reviewed by its wrong cards, not by stage. AskedFrom() is
            // made as the request goes out, not when the answer comes, so isLeft can tell whether
            // the learner has moved on in between.
            Packet::UserCard::WrongCardInfoListReq({currentScene(), [asked = AskedFrom()](const auto& answer) {
                                                        if (!asked.isLeft())
                                                            openWrongCardReview(answer);
                                                    }});
        } else {
            Packet::InRoom::ReviewRoomInfoReq({currentScene(), [card, asked = AskedFrom()] {
                                                   if (!asked.isLeft())
                                                       openReview(card);
                                               }});
        }
    } else if (roomType == RoomType::FriendRoom) {
        if (const auto room = roomAnswer<FriendRoomInfoAck>(data, "FriendRoomInfoAck")) {
            // The lambda holds the whole answer, since SetFriendData needs it after the download.
            openOn(room->cardInfo.ptr(), [room, roomInfo](Popup_ReadyLearning1& popup, const CardPtr& next) {
                popup.Init(RoomType::FriendRoom, room->cardInfo.ptr(), next, roomInfo, false);
                popup.SetFriendData(room->cardInfo->contentsType, *room);
            });
        }
    } else if (roomType == RoomType::Classroom) {
        if (const auto room = roomAnswer<ClassRoomInfoAck>(data, "ClassRoomInfoAck")) {
            openOn(room->cardInfo.ptr(), [room](Popup_ReadyLearning1& popup, const CardPtr& next) {
                popup.Init(RoomType::Classroom, room->cardInfo.ptr(), next, nullptr, false);
            });
        }
    }
}

void Popup_ReadyLearning1::Init(RoomType roomType, BasicCardInfoPtr cardInfo, CardPtr card,
                                const RoomInfoPtr& friendRoomInfo, bool existWrongCard) {
    // The review settings can leave the scope at All, so it is put back to one course.
    ReadyLearningInfo::Instance().LearningContentsType = ReadyLearningInfo::LearningType::Current;
    BuildingInfo::Instance().LastEnterRoomType = roomType;
    // Both are set before m_ui->Init and queuePreviews, which use them.
    m_CardInfo = std::move(cardInfo);
    m_Card = std::move(card);

    auto& lesson = LearningInfo::Instance();
    lesson.RoomType = roomType;
    lesson.AnsweringType = ContentsTable::GetAnsweringType(MyAccount::CurrentContentsType());
    if (roomType == RoomType::ReviewRoom)
        lesson.ContinuousPlayCount = 0;

    // Without room info, even a friend room is shown for the learner's current course.
    const bool isFriendRoom = roomType == RoomType::FriendRoom && friendRoomInfo;
    const ContentsType course = isFriendRoom ? *friendRoomInfo->contentsType : MyAccount::CurrentContentsType();
    m_ui->Init(course, roomType, m_CardInfo, m_Card, existWrongCard);

    // The tutorial's first lesson cannot be left from here. OnClickClose tests the same flag.
    const bool canLeave = !TutorialController::Instance().playFirstLearning;
    top()->Init(canLeave, false, canLeave);
    LessonStartGuides::get().readyPopupOpened();
    // Asked after readyPopupOpened, so that a guide begun by that call would hold the previews
    // back as well.
    if (roomType != RoomType::ReviewRoom && !LessonStartGuides::get().isStudyRoomGuideRunning())
        queuePreviews();
}

void Popup_ReadyLearning1::SetFriendData(ContentsType contentsType, const FriendRoomInfoAck& ack) {
    // Without this, the routine of an earlier answer could still fill the panel over the newer
    // one.
    m_fillingFriendRoom.stop();
    LearningInfo::Instance().SetFriendData(ack.studyMember.ptr(), ack.resultData.ptr(), ack.askingCardItems);
    // With no card sent into the room there is nothing to wait for, and the panel is filled at
    // once.
    if (!ack.resultData)
        return m_ui->InitFriendRoomUI(contentsType, ack);
    // The card sent into the room opens over this popup, which fades in under it: the partner's panel is made once the
    // first frame of both has been drawn, so that the tap only builds what that frame shows.
    m_isReceivedCardLoading = true;
    // The loading flag is already up. If receivedCardSettled were called from within this call,
    // raising the flag afterwards would leave Start waiting for good.
    FriendScreens::get().showReceivedCard(ack.resultData->cardInfo.ptr(), this,
                                          {this, &Popup_ReadyLearning1::receivedCardSettled});
    m_fillingFriendRoom = fillFriendRoom(contentsType, ack);
}

// `ack` is taken by value because the routine goes on after SetFriendData has returned. A
// reference could outlive the answer it points to.
Routine Popup_ReadyLearning1::fillFriendRoom(ContentsType contentsType, ThPacket::InRoom::FriendRoomInfoAck ack) {
    co_await frames(2); // the frame that first draws the popups has only them to do
    m_ui->InitFriendRoomUI(contentsType, ack);
}

void Popup_ReadyLearning1::receivedCardSettled(PopupBaseImpl* card) {
    m_isReceivedCardLoading = false;
    // Only a Start tapped during the loading is carried on from here. If there was none, the
    // learner taps it when ready.
    if (!std::exchange(m_isStartWaiting, false))
        return;
    closeStartSign();
    // The lesson follows the card once the learner has closed it. A card that could not be shown leaves them here, told
    // so; one closed with this screen, as the session ends or another scene loads, starts nothing.
    if (card)
        card->OnDestroyCallback = {this, [this, asked = AskedFrom()] {
                                       // OnClickStart runs again from the top, and with the
                                       // loading flag now down it goes past the wait.
                                       if (!isClosing() && !asked.isSceneLeft())
                                           OnClickStart();
                                   }};
}

void Popup_ReadyLearning1::closeStartSign() {
    // The pointer is cleared first, and the sign is closed only if it still exists and is not
    // closing already, as another request may have taken it away.
    if (const QPointer<PopupBaseImpl> sign = std::exchange(m_startSign, nullptr); sign && !sign->isClosing())
        sign->close();
}

void Popup_ReadyLearning1::InitWrongCard(const QList<BasicCardInfoPtr>& cardInfos) {
    m_wrongCards = cardInfos;
    // Prepared as the popup opens, not just on the tap, so the shared lesson state holds the wrong
    // cards from the start.
    prepareWrongCardReview();
}

void Popup_ReadyLearning1::queuePreviews() {
    // A card already obtained brings none of the introductions below.
    if (isObtained(*m_Card))
        return;
    if (const QString url = m_Card->previewVideoUrl; !url.isEmpty())
        PopupCreator::CreateSequencePopup<Popup_Streaming>({}, {this, [url] { Popup_Streaming::Create(url); }});

    const std::pair card(m_Card->contentsType, m_Card->cardIndex);
    // Only the last card is remembered: opening A, A, B, A queues pages for the first, third and
    // fourth. The exchange comes after the test for pages, so a card without them does not
    // displace the remembered one.
    if (!m_Card->previews.isEmpty() && std::exchange(ShowedFirstPreviewInfo::Instance().card, card) != card)
        PopupCreator::CreateSequencePopup<Popup_UGUI_Preview>({},
                                                              {this, [this] { Popup_UGUI_Preview::Create(*m_Card); }});

    const int unitSize = ContentsTable::GetQuizCardCount(m_Card->contentsType);
    // Only the first card of a unit introduces it. With 10 cards to a unit, card 21 leaves a
    // remainder of 1 and the introduction reaches to 21 + 10 - 1 = 30, while card 22 queues
    // nothing. The test of the size also keeps % from dividing by zero.
    if (UtilContents::IsChallenge(m_Card->contentsType) && unitSize >= 1 && m_Card->cardIndex % unitSize == 1)
        ChallengeIntroduction::get().queue(m_Card->contentsType, m_Card->cardIndex + unitSize - 1);
}

void Popup_ReadyLearning1::OnClickStart() {
    // A tap during the loading is only noted, and receivedCardSettled takes it up.
    if (m_isReceivedCardLoading) {
        // A sign that another request took away comes back with a Start tapped again.
        m_isStartWaiting = true;
        if (!m_startSign || m_startSign->isClosing())
            m_startSign = Popup_UGUI_Spinner::Create(false, 0);
        return;
    }
    auto& lesson = LearningInfo::Instance();
    if (lesson.RoomType == RoomType::ReviewRoom) {
        // With nothing left to review, the toast has been shown by now and the popup stays open.
        if (!prepareReview())
            return;
        // Has to be set before logReviewStart logs the event that it belongs to.
        AnalyticsManager::Instance().SetLogEventParameter("Bookmark", false);
        logReviewStart();
    } else if (lesson.RoomType == RoomType::FriendRoom) {
        prepareFriendRoom();
    } else {
        // Any other room type is run as a classroom.
        lesson.InitCard(m_Card, m_CardInfo);
        lesson.InitClassRoom();
    }
    enterLesson();
}

void Popup_ReadyLearning1::OnClickStartWrongCard() {
    if (!prepareWrongCardReview()) // Again, for the review settings may have been open since.
        return;
    logReviewStart();
    enterLesson();
}

bool Popup_ReadyLearning1::prepareReview() {
    QList<BasicCardInfoPtr> cards;
    // The cards are looked up at the tap, not kept from the opening, so the list can be empty
    // although a card is on show.
    for (const UserCardItemPtr& card : UserCardProcessor::GetNotReviewedCardList(
             MyAccount::CurrentContentsType(), MyAccount::CurrentReviewStudyProgressType()))
        cards.append(card->baseCardInfo.ptr());
    if (cards.isEmpty()) {
        LessonStart::showNothingToReview(StringTable::GetString("obtainedcard_allreviewed"));
        return false;
    }
    auto& review = ReadyLearningInfo::Instance();
    // The range comes from the study settings here, whereas prepareWrongCardReview takes it from
    // its cards.
    review.s_FreeReviewStartIndex = review.StartIndex;
    review.s_FreeReviewEndIndex = review.EndIndex;
    setReviewList(m_Card, cards);
    return true;
}

bool Popup_ReadyLearning1::prepareWrongCardReview() {
    if (m_wrongCards.isEmpty()) {
        LessonStart::showNothingToReview(StringTable::GetString("ui_text_not_exist_wrongcard"));
        return false;
    }
    auto& review = ReadyLearningInfo::Instance();
    // The range spans the ends of the list: wrong cards 5, 8 and 13 give 5 to 13, though only
    // those three go into the review list.
    review.s_FreeReviewStartIndex = m_wrongCards.first()->cardIndex;
    review.s_FreeReviewEndIndex = m_wrongCards.last()->cardIndex;
    setReviewList(m_Card, m_wrongCards);
    return true;
}

void Popup_ReadyLearning1::prepareFriendRoom() {
    auto& lesson = LearningInfo::Instance();
    lesson.InitCard(m_Card, m_CardInfo);
    // Called while the learner's choices are still in the settings, which Load below may replace.
    lesson.InitFriendRoom(isObtained(*m_Card));
    // Settings chosen for a new card hold for this lesson alone.
    if (!isObtained(*m_Card) && MyAccount::CurrentContentsStudyProgressType() == CardAttributeFlag::Study)
        StudySettingsStore::Load(m_Card->contentsType);
    // For a new card in the Study stage, Load has just put the stored settings back, so saving
    // keeps those. In other cases the current choices are saved.
    StudySettingsStore::Save(m_Card->contentsType);
}

void Popup_ReadyLearning1::enterLesson() {
    // Makes OnClickClose do nothing during the fade, when the lesson is already on its way.
    m_isStarting = true;
    LessonStart::enterLesson();
}

void Popup_ReadyLearning1::OnClickClose() {
    if (TutorialController::Instance().playFirstLearning || m_isStarting)
        return;
    // Closing the popup alone would leave the learner in the lesson scene, so the building is
    // loaded from there. Either way the music that openQuietly stopped is started again.
    if (LessonStart::isInLessonScene())
        LoadLevelController::LoadLevelBuilding();
    else
        close();
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
}
