/*
 * Builds a cell per known course, tracks the one selected, and turns that selection into a running
 * lesson. Confirming asks the server for the records of the remaining cards, then downloads the
 * cards themselves, then fills the shared lesson state and enters the lesson. m_isStarting is set
 * when the records arrive and locks both the selection and further starts, unless the download
 * turns out to lack the first card.
 */
#include "courses/catalogue/Popup_Courses.h"

#include "content/HTTPDownloader.h"
#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/cells/CourseItem.h"
#include "courses/start/LessonStart.h"
#include "lesson/engine/LearningInfo.h"
#include "model/BetaCourses.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "operations/UserCard.h"
#include "protocol/Contents.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "speech/conversation/ConversationLines.h"
#include "tables/ContentsTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

namespace {

/// In a shorter list, being among the most popular says nothing.
constexpr int FewestCoursesForHot = 3;

/// The cards after the one at which the learner stopped; the last card at least.
QList<int> remainingCards(const CourseInfo& course) {
    // With 10 cards and 7 studied, the loop adds 8 and 9 and the last line adds 10; with all 10
    // studied the loop adds nothing and card 10 is repeated.
    QList<int> indexes;
    for (int done = BetaCourses::studiedCard(course.contentsType); done < course.totalCardCount - 1; ++done)
        indexes.append(done + 1);
    indexes.append(course.totalCardCount);
    return indexes;
}

void prescribeSteps(ContentsType course) {
    ReadyLearningInfo& settings = ReadyLearningInfo::Instance();
    settings.ReadyLearningPopupToLearning = false;
    if (ContentsTable::GetAnsweringType(course) == AnsweringType::VOCA) {
        settings.IsWord = true;
        settings.WordLevel = AnswerLevel::Level1;
    }
    settings.IsListening = false;
    settings.IsSentence = true;
    settings.SentenceLevel = {};
    settings.IsSpeaking = true;
    settings.SpeakingLevel = {};
    settings.PlayType = PlayerType::repeat_off;
}

} // namespace

void Popup_Courses::InitInstance() {
    top()->Init(true, false, true);
    AnalyticsManager::Instance().LogEvent("beta_experience_selection_activate", true);
}

void Popup_Courses::Init(const QList<ContentsType>& contentsTypes, std::optional<bool> bubbleLeft,
                         const QString& message) {
    SetBubble(bubbleLeft.value_or(true), bubbleLeft ? message : QString());
    const auto list = ThPacket::messageCast<ThPacket::Contents::ServiceContentsInfoListAck>(InitialResource);
    // Stays empty when the list is absent or too short, so no cell is marked hot.
    QList<ContentsType> hot;
    if (list && list->contentsInfoList->size() >= FewestCoursesForHot)
        hot = CourseActions::hottest(list);

    m_items.clear();
    for (const ContentsType contentsType : contentsTypes) {
        const CourseInfoPtr course = ContentsTable::GetContentsInfo(contentsType);
        if (!course)
            continue;
        auto* item = new CourseItem(course, this);
        item->initChoice(hot.contains(contentsType));
        // A course offered alone opens with its detail unfolded.
        item->OnToggleDetail(contentsTypes.size() == 1);
        connect(item, &CourseItem::chosen, this, [this, item] { select(item); });
        m_items.append(item);
    }
    // value(0) is null when none of the courses is in the table, which leaves nothing selected and
    // makes OnClickSelect() do nothing.
    select(m_items.value(0));
    m_rows.show(m_items);
}

void Popup_Courses::SetBubble(bool left, const QString& message) {
    m_isBubbleLeft = left;
    m_bubbleText = message;
    emit changed();
}

void Popup_Courses::select(CourseItem* chosen) {
    // Once the cards are on their way the lesson is fixed, so the highlight must not move to
    // another course.
    if (m_isStarting)
        return;
    m_selected = chosen;
    for (CourseItem* item : std::as_const(m_items))
        item->setSelected(item == chosen);
}

void Popup_Courses::OnClickSelect() {
    if (!m_selected)
        return;
    QList<int> indexes = remainingCards(*m_selected->Info);
    Packet::UserCard::BasicCardInfoListReq(
        m_selected->Info->contentsType, indexes,
        {this, m_cards.latest([this](const auto& answer) { fetchCards(*answer->cardInfos); })});
}

void Popup_Courses::fetchCards(QList<BasicCardInfoPtr> cardInfos) {
    // The emptiness test comes first, so an empty answer leaves the flag unset and the learner can
    // try again; a second answer finds it set and is dropped.
    if (cardInfos.isEmpty() || std::exchange(m_isStarting, true))
        return;
    // startLesson() opens the first record, so sorting makes that the earliest remaining card
    // whatever order the server used.
    std::ranges::sort(cardInfos, {}, [](const BasicCardInfoPtr& info) { return *info->cardIndex; });
    HTTPDownloader::Instance().RequestCards(
        cardInfos,
        {this, [this, cardInfos](const QList<std::shared_ptr<Card>>& cards) { startLesson(cardInfos, cards); }});

    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("course", ContentsTable::GetContentsTypeString(cardInfos.first()->contentsType));
    analytics.LogEvent("beta_experience_complete_selection", true);
}

void Popup_Courses::startLesson(const QList<BasicCardInfoPtr>& cardInfos, const QList<std::shared_ptr<Card>>& cards) {
    const BasicCardInfoPtr& firstInfo = cardInfos.first();
    // The downloaded list may hold nulls and is not taken to match the records' order, so the card
    // is looked up by its index.
    const auto first =
        std::ranges::find_if(cards, [&](const auto& card) { return card && card->cardIndex == *firstInfo->cardIndex; });
    if (first == cards.end()) {
        m_isStarting = false;
        Popup_ToastMessage::showString("noti_24007");
        return;
    }
    // All the records go into the study list, while the lesson itself is initialised with the
    // first card. This shared state must be set before enterLesson(), which takes no arguments.
    MyAccount::StudyCardItemList() = cardInfos;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    prescribeSteps(firstInfo->contentsType);

    LearningInfo& lesson = LearningInfo::Instance();
    lesson.RoomType = RoomType::ReviewRoom;
    lesson.ContinuousPlayCount = 0;
    lesson.InitCard(*first, firstInfo);
    lesson.InitLibraryRoom(CardAttributeFlag::Study);
    lesson.IsChallenge = true;
    lesson.ChallengeConversationInfos = Conversation::linesOf(**first);
    BetaCourses::Instance().TrialCourse = firstInfo->contentsType;
    LessonStart::enterLesson();
}
