/*
 * Controls two bubbles on the result screen. The one for the next card works in two phases: Init
 * starts loading the card, and a later Show uses whatever has arrived by then. While it is up, it
 * filters the events of the whole application to notice a touch anywhere. The one for another
 * course decides by itself whether to appear, and goes away after a fixed time.
 */
#include "lesson/result/ResultBubbles.h"

#include "content/HTTPDownloader.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/result/ResultPorts.h"
#include "lesson/steps/Result.h"
#include "model/MyAccount.h"
#include "model/OnceDayManager.h"
#include "operations/InRoom.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/UtilContents.h"

#include <QCoreApplication>

namespace {

constexpr int LastBeginnerTestLevel = 11;
constexpr int LastBeginnerLevel = 3;
constexpr int BeginnerDays = 8;
/// Popping up included.
constexpr double RecommendationTime = 3.1;

// Without account data the level is 0, which isBeginner accepts.
int abilityTestLevel() {
    const auto account = MyAccount::AccountData();
    return account ? *account->abilityTestLevel : 0;
}

// All limits must hold at once. Test level 11 and level 3 still count, the eighth day after
// creation doesn't, and a negative test level rules the learner out.
bool isBeginner() {
    return abilityTestLevel() >= 0 && abilityTestLevel() <= LastBeginnerTestLevel &&
           MyAccount::Level() <= LastBeginnerLevel && MyAccount::DaysFromCreationTime() < BeginnerDays;
}

} // namespace

void ResultNextGroupControl::Init(QuizStopType stopType) {
    Hide();
    // Drops the card of an earlier result, so that Show can't announce it again.
    m_Card.reset();
    if (stopType != QuizStopType::None)
        return;

    // The card takes two requests, first the room, then the card that the room names. If the room
    // brings no card, m_Card stays null and Show does nothing.
    const auto loadCard = [this](const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& room) {
        if (!room || !room->cardInfo)
            return;
        auto& downloader = HTTPDownloader::Instance();
        downloader.CheckURL(room->cardInfo->cardDBUrl);
        downloader.RequestCard(room->cardInfo->cardDBUrl, {this, [this](const auto& card) { m_Card = card; }});
    };
    Packet::InRoom::ClassRoomInfoReq({this, loadCard});
}

void ResultNextGroupControl::Show(QuizStopType stopType) {
    // A quiz needs no card. For the other stops Init has loaded none, so the bubble stays away.
    m_announcesQuiz = stopType == QuizStopType::Test;
    if (!m_announcesQuiz) {
        if (!m_Card)
            return;
        const bool isClassroom = LearningInfo::Instance().RoomType == RoomType::Classroom;
        m_titleKey = isClassroom ? "ui_text_result_next_sentence" : "review";
        m_interpretation =
            UtilContents::IsOnlyVoca(m_Card->contentsType) ? m_Card->vocaInterpret : m_Card->sentenceInterpret;
    }
    m_IsEnable = true;
    // Installed on the application and not on one item, because a touch anywhere has to count.
    QCoreApplication::instance()->installEventFilter(this);
    emit changed();
}

void ResultNextGroupControl::Hide() {
    m_IsEnable = false;
    // Qt ignores the removal of a filter that isn't installed, so Init may call Hide before the
    // first Show. Removing it from within eventFilter is allowed too.
    QCoreApplication::instance()->removeEventFilter(this);
    emit changed();
}

bool ResultNextGroupControl::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        Hide();
    return false;
}

void ResultRecommendCourseControl::Init() {
    if (OnceDayManager::IsAlreadyRun(OnceDayManager::Type::RecommendCourse, 1) || !isBeginner())
        return;
    m_isShown = true;
    emit changed();
    // Ends the countdown of an earlier showing, which would otherwise hide this one too soon.
    m_hiding.stop();
    m_hiding = after(this, RecommendationTime, [this] { Hide(); });
}

void ResultRecommendCourseControl::Hide() {
    m_isShown = false;
    emit changed();
}

void ResultRecommendCourseControl::OnClickRecommend() {
    CourseOffers::get().openRecommendedCourses();

    const auto& info = LearningInfo::Instance();
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("CourseName", enumName(info.ContentsType));
    // The index is logged only if there is a card to take it from.
    if (info.Card)
        analytics.SetLogEventParameter("CardIndex", info.cardIndex());
    analytics.SetLogEventParameter("UserLevel", MyAccount::Level());
    analytics.SetLogEventParameter("ObtainCardCount", MyAccount::UserCardItemList().size());
    analytics.SetLogEventParameter("CEFRTestLevel", abilityTestLevel());
    analytics.LogEventAmplitude("Click_Btn_Prepare_to_ChangeCourse");
}
