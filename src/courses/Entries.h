#pragma once

#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"

#include <QList>

class PopupBaseImpl;

/// The ways from home into a lesson.
class LessonEntry : public Port<LessonEntry> {
public:
    virtual void openClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>&) { notAvailable(); }
    virtual void openFriendRoom(const RoomInfoPtr&, const std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck>&) {
        notAvailable();
    }
    /// Asks for the review room itself.
    virtual void openReviewRoom() { notAvailable(); }
    virtual bool isReadyPopupOpen() const { return false; }
    /// The review settings for the cards of a quiz.
    virtual void openReviewSettings(ContentsType, const QList<BasicCardInfoPtr>& /*cards*/) { notAvailable(); }
};

/// The ways from home to the courses. A catalogue leaves home's tab bar (Theme.tabBarHeight) uncovered; home closes it
/// when another tab is chosen, and notices by itself when it has closed.
class CourseEntry : public Port<CourseEntry> {
public:
    /// The catalogue's form in Korea.
    virtual void openCourseList() { notAvailable(); }
    /// Its form everywhere else.
    virtual void openCourses() { notAvailable(); }
    /// Whichever of the two is open, or null.
    virtual PopupBaseImpl* catalogue() const { return nullptr; }
    virtual void openDetail(ContentsType) { notAvailable(); }
};

/// The placement test, whose level the catalogue recommends courses by.
class LevelTestEntry : public Port<LevelTestEntry> {
public:
    /// `onFinished` runs once the learner leaves the result for the courses.
    virtual void open(const Callback<>& /*onFinished*/) { notAvailable(); }
    virtual bool isOpen() const { return false; }
};

/// What the lesson start tells home.
class HomeRooms : public Port<HomeRooms> {
public:
    /// Puts the room into the building, if that is showing, and refreshes the tab bar.
    virtual void addFriendRoom(const RoomInfoPtr&) {}
    /// Takes the room out of the building, if it is there, and refreshes the tab bar. Answers whether it was there.
    virtual bool removeFriendRoom(const QByteArray& /*roomGUID*/) { return false; }
    /// The course card's count of friend rooms.
    virtual void setFriendRoomCount(int) {}
    /// The course card unlocks the current course, and tells the server.
    virtual void unlockCourse() {}
};
