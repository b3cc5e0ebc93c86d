/*
 * The roof sign fills itself from the current course's table entry when it is built, and Init
 * later adds what the account knows: the lock and the count of friend rooms. Clicks open a toast,
 * the friends page, the course's detail page or a question about the lock, and a yes to that
 * question runs through UpdateContentsLock. The row keeps its own copy of the lock, which the
 * sign, the question and the friends page all use.
 */
#include "home/feeds/CourseInfoFeed.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "courses/Entries.h"
#include "home/HomePorts.h"
#include "home/feeds/FeedHelpers.h"
#include "model/MyAccount.h"
#include "operations/Contents.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/StreetTypeExtension.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/theme/ColorManager.h"

namespace {
constexpr double DifficultyDelay = 0.5;
}

// White is the daytime frame, so the sign starts out as by day until SetDayNight says otherwise.
CourseInfoFeed::CourseInfoFeed(QObject* building) : BaseFeed(RoomType::None, building) {
    setFrameColor(Qt::white);
    showCourse();
}

// Leaves the fields at their defaults if the course has no table entry. It emits nothing for the
// fields set at once, since it runs inside the constructor, before QML can have bound to the row;
// a later call would need to emit changed itself.
void CourseInfoFeed::showCourse() {
    const CourseInfoPtr course = ContentsTable::GetContentsInfo(MyAccount::CurrentContentsType());
    if (!course)
        return;
    m_courseName = UtilContents::GetContentsShortName(course->contentsType);
    m_coverUrl = course->coverImageUrl;
    m_isNew = course->IsNew;
    m_isChallenge = UtilContents::IsChallenge(course->contentsType);
    m_level = course->courseLevel;
    // A sign shows either the level or the difficulty. Outside the Global country type the level
    // is shown and the method ends below, so the difficulty's name stays empty.
    m_isLevelShown = AppConfig::Instance().CountryType != CountryType::Global;
    if (m_isLevelShown)
        return;
    m_difficulty = StreetTypeExtension::ToName(course->streetType);
    m_difficultyColor = ColorManager::GetDifficultColor(course->streetType);
    // Name and colour are already set by now; only the flag waits, so that the difficulty appears
    // a moment after the sign.
    after(this, DifficultyDelay, [this] {
        m_isDifficultyShown = true;
        emit changed();
    });
}

// The lock is set first because SetFriendCount emits the changed signal that announces both.
// Without account contents the sign counts as unlocked.
void CourseInfoFeed::Init(int friendRoomCount) {
    const auto contents = MyAccount::ContentsInfo();
    m_isLocked = contents && contents->contentsLock;
    SetFriendCount(friendRoomCount);
}

void CourseInfoFeed::SetFriendCount(int count) {
    const auto contents = MyAccount::ContentsInfo();
    // Two rooms out of a total of five read "2/5"; without account contents the total is 0, which
    // gives "2/0".
    m_friendCount = format("{0}/{1}", count, contents ? *contents->totalFriendRoomCount : 0);
    emit changed();
}

void CourseInfoFeed::SetDayNight(BuildingDayAndNightControl::Type state) {
    if (state == BuildingDayAndNightControl::Type::Day)
        setFrameColor(Qt::white);
    else
        BaseFeed::SetDayNight(state);
}

void CourseInfoFeed::OnClickCourse() {
    const ContentsType course = MyAccount::CurrentContentsType();
    Popup_ToastMessage::show(format(StringTable::GetString("home_course_info"),
                                    StringTable::GetString(ContentsTable::GetStringKey(course)),
                                    FeedHelpers::studiedCardCount(), ContentsTable::GetTotalCardCount(course)));
}

void CourseInfoFeed::OnClickStudyFriends() {
    SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Manage, m_isLocked);
}

void CourseInfoFeed::OnClickDetail() {
    CourseEntry::get().openDetail(MyAccount::CurrentContentsType());
}

void CourseInfoFeed::OnClickLock() {
    const QString course = StringTable::GetString(ContentsTable::GetStringKey(MyAccount::CurrentContentsType()));
    const QString question = StringTable::GetString(m_isLocked ? "content_lock_off" : "content_lock_on");
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, format(question, course), {}, Popup_UGUI_MessageBox::Type::Choice, false);
    // The new state is fixed when the question is asked, so a yes does what the question said even
    // if the lock has changed while the box was open.
    box->OnYesCallBack = {this, [this, isLock = !m_isLocked] { UpdateContentsLock(isLock); }};
}

// The sign changes at once and the server is only notified; no answer is awaited that could turn
// the lock back.
void CourseInfoFeed::UpdateContentsLock(bool isLock) {
    m_isLocked = isLock;
    emit changed();
    Packet::Contents::ContentsLockNtf(MyAccount::CurrentContentsType(), isLock);
    AnalyticsManager::Instance().logUserAction("Click_ContentsLock", {{"IsLock", isLock}});
}
