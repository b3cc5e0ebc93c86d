#pragma once

#include "engine/Routine.h"
#include "tutorial/runtime/GuideAction.h"

// The steps of the first lessons' guide: into the classroom, a friend invited to a friend room, a card sent, the
// learning report and the feedback, and the end.

/// NEXT to the first lessons' guide the first time, FINISHED after; without that guide, NEXT to the tutorial.
class FirstLearnStartAction : public GuideAction {
public:
    void enter() override;
};

class FirstLearnClassRoomStartAction : public GuideAction {
public:
    void enter() override;
};

class FirstLearnCompleteLearningAction : public GuideAction {};

class FirstLearnFriendInviteStartAction : public GuideAction {
public:
    void enter() override;
};

/// Opens the friend-room invitations, ticks the first friend, or sends them.
class FirstLearnFriendListPopupAction : public GuideAction {
    Q_OBJECT
public:
    enum class Type { Open, Check, Confirm };
    Q_ENUM(Type)

    void enter() override;
    void exit() override;
};

class FirstLearnFriendRoomStartAction : public GuideAction {
public:
    void enter() override;
};

class FirstLearnSendCardPopupAction : public GuideAction {
public:
    void enter() override;
};

/// Nilo introduces the current course; a tap moves the guide on.
class FirstLearnCourseIntroductionAction : public GuideAction {
public:
    void enter() override;
};

/// Offers the feedback survey, then goes home.
class FirstLearnFeedbackAction : public GuideAction {
public:
    void enter() override;
};

/// The learning report; from it the learner may ask for another course.
class FirstLearnReportAction : public GuideAction {
public:
    void enter() override;

private:
    Routine follow();
};

class FirstLearnCompleteAction : public GuideAction {
public:
    void enter() override;
    void exit() override;
};

void registerFirstLessonActions(class GuideActions& actions);
