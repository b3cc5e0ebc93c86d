/*
 * Fills the study dashboard from one server answer together with the local card list, account and
 * combo count. load() sends the request and hands the answer to MyStudyPage::Init(), which feeds
 * the goal group and the record group and builds the list of counts. The groups keep ready-made
 * texts and emit their own change signals, apart from the page's. Later changes are partial: a
 * bookmark change rewrites the two favourites alone, and the goal popup updates the goal texts
 * without asking for the figures again.
 */
#include "collection/MyStudyPage.h"

#include "core/Format.h"
#include "core/Rounding.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/User.h"
#include "profile/analysis/Popup_LearningAnalysis.h"
#include "profile/attendance/Popup_UGUI_Calendar.h"
#include "profile/goal/Popup_DashboardGoal.h"
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"

namespace {

constexpr int SecondsAMinute = 60;
constexpr int SecondsAnHour = 60 * 60;
constexpr int HoursShownFrom = 16 * SecondsAnHour;

QString grouped(int value) {
    return format("{0:N0}", value);
}

/// The 16-bit count that the course record keeps of the current course at its current stage.
int currentStageCount() {
    // The cast keeps the low 16 bits, so a count of 65537 would come out as 1.
    return quint16(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(),
                                                         MyAccount::CurrentContentsStudyProgressType()));
}

QString favouriteCount() {
    return grouped(int(UserCardProcessor::GetObtainCardListAll(CardAttributeFlag::Bookmark).size()));
}

/// The places of the counts, in the order in which the page shows them.
enum CountPlace { Review, FriendRooms, FavouritesForPlayer, FavouritesForStudy, Forgotten, ToBeForgotten, CountPlaces };

/// Both places of the favourites show the one count of the learner's bookmarks.
void countFavourites(QStringList& counts) {
    counts[FavouritesForPlayer] = counts[FavouritesForStudy] = favouriteCount();
}

} // namespace

void MyStudyDailyGoalGroup::Init(int dailyGoalCardCount, int todayObtainedCardCount) {
    m_DailyGoalCardCount = dailyGoalCardCount;
    m_TodayObtainedCardCount = todayObtainedCardCount;
    m_courseName = UtilContents::GetContentsName(MyAccount::CurrentContentsType());
    m_courseProgress = format("{0}<size=50%>%", courseProgressPercent());
    // Sets the two remaining texts and emits one signal for all four.
    Refresh(dailyGoalCardCount, todayObtainedCardCount);
}

// Formats the numbers it is given and stores neither, so the callers keep the members up to date.
void MyStudyDailyGoalGroup::Refresh(int dailyGoalCardCount, int todayObtainedCardCount) {
    m_goalText = format(StringTable::GetString("ui_text_card_count"), grouped(dailyGoalCardCount));
    m_progressText = format("{0}/{1}", todayObtainedCardCount, dailyGoalCardCount);
    emit changed();
}

int MyStudyDailyGoalGroup::courseProgressPercent() {
    const CourseInfoPtr course = CourseInfoExtention::GetCourseInfo(MyAccount::CurrentContentsType());
    // An unknown course or one without cards counts as 0, which also keeps a zero divisor out of
    // the division below.
    if (!course || course->totalCardCount <= 0)
        return 0;
    // The 100.0 makes this a floating-point division: 37 of 300 cards is 12.33, shown as 12.
    return roundToInt(100.0 * currentStageCount() / course->totalCardCount);
}

void MyStudyDailyGoalGroup::OnClickSetDailyCardCount() {
    Popup_DashboardGoal* popup = Popup_DashboardGoal::Create(m_DailyGoalCardCount);
    if (!popup)
        return;
    popup->OnDestroyCallback = {this, [this, popup] {
                                    // Set tells a chosen goal from a popup that was merely closed,
                                    // in which case the old goal stays.
                                    if (!popup->Set)
                                        return;
                                    m_DailyGoalCardCount = popup->Count;
                                    Refresh(m_DailyGoalCardCount, m_TodayObtainedCardCount);
                                }};
}

void MyStudyRecordGroup::Init(int totalCardCount, int reviewCardCount, int combo, int learningTime, int accumulateDays,
                              int consecutiveAttendance) {
    m_values = {grouped(totalCardCount), grouped(reviewCardCount),
                grouped(combo),          grouped(learningTimeShown(learningTime)),
                grouped(accumulateDays), grouped(consecutiveAttendance)};
    emit changed();
}

int MyStudyRecordGroup::learningTimeShown(int seconds) {
    // Whole units, rounded down: 57599 seconds show as 959 minutes and 57600 as 16 hours.
    return seconds < HoursShownFrom ? seconds / SecondsAMinute : seconds / SecondsAnHour;
}

void MyStudyRecordGroup::OnClickAttendance() {
    Popup_UGUI_Calendar::Open();
}

/// The week so far, as the profile's button shows it; a report that compares is that of the week just past.
void MyStudyRecordGroup::OnClickWeeklyReport() {
    Popup_UGUI_ReportCard::Open(DatePeriodType::Weekly, false);
}

void MyStudyRecordGroup::OnClickLearningAnalysis() {
    Popup_LearningAnalysis::Create();
}

void MyStudyPage::load() {
    Packet::User::DashboardPageInfoReq(
        {this, [this](const std::shared_ptr<ThPacket::User::DashboardPageInfoAck>& ack) { Init(ack.get()); }});
}

void MyStudyPage::Init(const ThPacket::User::DashboardPageInfoAck* packetInfo) {
    // With a null packet the figures stay as they were, but the page still counts as initialised
    // and signals a change.
    if (packetInfo) {
        const ThPacket::User::DashboardPageInfoAck& info = *packetInfo;
        const auto& cards = MyAccount::UserCardItemList();
        const auto reviewed = std::ranges::count_if(cards, [](const UserCardItemPtr& card) {
            return UserCardProcessor::GetCardAttributeFlag(card, CardAttributeFlag::Review1);
        });
        const auto account = MyAccount::AccountData();
        m_goal.Init(account ? *account->dailyGoalCardCount : 0, info.todayObtainCardCount);
        m_record.Init(int(cards.size()), int(reviewed), BuildingInfo::Instance().AnswerComboCount,
                      info.totalLearningTime, info.totalAttendanceCount, info.consecutiveAttendanceDays);
        // Starts as six empty strings, so that each place can be assigned by its index;
        // countFavourites() fills two of them.
        m_counts = QStringList(CountPlaces);
        m_counts[Review] = grouped(currentStageCount());
        m_counts[FriendRooms] = grouped(info.friendRoomCardCount);
        m_counts[Forgotten] = grouped(info.forgottenCardCount);
        m_counts[ToBeForgotten] = grouped(info.toBeForgottenCardCount);
        countFavourites(m_counts);
        m_joinedChallenge = info.joinedChallenge;
    }
    IsInit = true;
    emit changed();
}

void MyStudyPage::OnChangeBookmarkCards() {
    // Until a packet has filled the list it is empty, and writing to its places would go out of
    // bounds.
    if (m_counts.size() != CountPlaces)
        return;
    countFavourites(m_counts);
    emit changed();
}

void MyStudyPage::OnClickFriends() {
    // The base class of the doors answers with notAvailable(); an override opens the screen.
    MyStudyDoors::get().openFriendRooms();
}

void MyStudyPage::OnClickChallenge() {
    MyStudyDoors::get().openChallenges();
}
