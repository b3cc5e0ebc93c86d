/*
 * Shows a few introductory pages whose texts come from the string table, and turns them on a
 * timer. InitInstance starts the turnPages routine, which checks the clock each frame against
 * m_heldSince. A touch or a manual page turn moves that same time stamp forward, so both delay the
 * next turn without restarting the routine. Closing tells a running tutorial to go on, then stops
 * the routine.
 */
#include "tutorial/onboarding/Popup_AppGuide.h"

#include "core/Format.h"
#include "engine/GameClock.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tutorial/onboarding/OnboardingGraph.h"

namespace {

/// The courses that the learner is offered, or every course when the account names none.
QList<CourseInfoPtr> offeredCourses() {
    QList<CourseInfoPtr> all = ContentsTable::GetContentsInfoList();
    const auto account = MyAccount::AccountData();
    if (!account || account->serviceContentsList->isEmpty())
        return all;
    QList<CourseInfoPtr> offered;
    for (const CourseInfoPtr& course : all) {
        if (course && account->serviceContentsList->contains(course->contentsType))
            offered.append(course);
    }
    return offered;
}

} // namespace

void Popup_AppGuide::InitInstance() {
    top()->Init(false, false, false);
    AnalyticsManager::Instance().LogFirstTimeExperience(FirstTimeLog::AppGuide);
    m_turning = turnPages();
}

QString Popup_AppGuide::title(int index) {
    return StringTable::GetString(format("appguide_title_{0}", index));
}

QString Popup_AppGuide::description(int index) {
    QString text = StringTable::GetString(format("appguide_description_{0}", index));
    // Only the first page's text takes numbers: the count of courses and the sum of their words.
    // Two courses of 300 and 500 words give 2 and 800.
    if (index != 0)
        return text;
    const QList<CourseInfoPtr> courses = offeredCourses();
    int words = 0;
    for (const CourseInfoPtr& course : courses)
        words += course->wordCount;
    return format(text, courses.size(), words);
}

QVariantList Popup_AppGuide::pages() const {
    QVariantList pages;
    for (int index = 0; index < PageCount; ++index) {
        pages.append(QVariantMap{
            {"title", title(index)}, {"description", description(index)}, {"picture", format("AppGuide/0{0}", index)}});
    }
    return pages;
}

void Popup_AppGuide::hold(bool isHeld) {
    // Press and release both restart the time, so a page let go still stays for a full PageTime.
    m_isHeld = isHeld;
    m_heldSince = GameClock::now();
}

void Popup_AppGuide::showPage(int index) {
    // An index out of range goes to the nearest page: -1 shows page 0, and 7 shows page 3.
    m_page = std::clamp(index, 0, PageCount - 1);
    m_heldSince = GameClock::now();
    emit pageChanged();
}

Routine Popup_AppGuide::turnPages() {
    // This pause comes on top of PageTime, so an untouched first page stays for about 1 + 3 = 4
    // seconds.
    co_await seconds(FirstPause);
    m_heldSince = GameClock::now();
    while (true) {
        co_await nextFrame();
        // While a finger rests on the screen the time starts again from nothing.
        if (m_isHeld)
            m_heldSince = GameClock::now();
        if (GameClock::now() - m_heldSince < PageTime)
            continue;
        // After the last page, index 3, the first one follows, so the loop ends only when the
        // routine is stopped.
        m_page = m_page < PageCount - 1 ? m_page + 1 : 0;
        m_heldSince = GameClock::now();
        emit pageChanged();
    }
}

void Popup_AppGuide::OnClickClose() {
    if (OnboardingGraph::tutorialRuns())
        OnboardingGraph::toTutorial("NEXT");
    m_turning.stop();
    close();
}
