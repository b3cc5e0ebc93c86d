/*
 * Forwards requests from home and from the pack download to the popups, the lesson start and
 * CourseActions, keeping no state of its own.
 */
#include "courses/catalogue/CourseDoors.h"

#include "courses/catalogue/Popup_CourseDetail.h"
#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/catalogue/list/Popup_CourseList.h"
#include "courses/start/ContentsStartManager.h"
#include "model/MyAccount.h"

void CourseDoors::openCourseList() {
    Popup_CourseList::Create();
}

void CourseDoors::openCourses() {
    Popup_UGUI_Course::Create();
}

PopupBaseImpl* CourseDoors::catalogue() const {
    // The list is asked for first; without it the answer is the other catalogue's instance, null
    // if neither is open.
    if (Popup_CourseList::Exists())
        return Popup_CourseList::Instance();
    return Popup_UGUI_Course::Instance();
}

void CourseDoors::openDetail(ContentsType course) {
    Popup_CourseDetail::Create(course);
}

void InstalledCourseDoors::openFriendRoom(const QByteArray& userGUID, ContentsType course) {
    ContentsStartManager::Start(userGUID, MyAccount::CurrentContentsType(), course, {});
}

void InstalledCourseDoors::goHome(ContentsType course) {
    // Home loads only after the server has answered.
    CourseActions::switchTo(course);
}
