#pragma once

#include "courses/Entries.h"
#include "ui/packs/ContentsDownloader.h"

/// Opens the catalogue for home.
class CourseDoors : public CourseEntry {
public:
    void openCourseList() override;
    void openCourses() override;
    PopupBaseImpl* catalogue() const override;
    void openDetail(ContentsType course) override;
};

/// Leads on from the download of a course's packs.
class InstalledCourseDoors : public InstalledCourseEntry {
public:
    void openFriendRoom(const QByteArray& userGUID, ContentsType course) override;
    void goHome(ContentsType course) override;
};
