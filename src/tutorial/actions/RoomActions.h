#pragma once

#include "tutorial/runtime/GuideAction.h"

// The guides' ways into a feature: its popup, a room of the home building, or a button pressed for the learner.

/// Opens the course list, and moves the tutorial on once as it opens and once as it closes.
class CreatePopupAction : public GuideAction {
public:
    void enter() override;
};

class Create7PlanPopupAction : public GuideAction {
public:
    void enter() override;
};

class CreateDailyGoalPopupAction : public GuideAction {
public:
    void enter() override;
};

class CreateQuestPopupAction : public GuideAction {
public:
    void enter() override;
};

class MyInfoGuidePopupAction : public GuideAction {
public:
    void enter() override;
};

/// Asks for the classroom, and opens its lesson start when the answer is for the current course.
class EnterStudyRoomAction : public GuideAction {
public:
    void enter() override;
};

class EnterFriendsRoomAction : public GuideAction {
public:
    void enter() override;
};

class EnterManageFriendsRoomAction : public GuideAction {
public:
    void enter() override;
};

class EnterQuizRoomAction : public GuideAction {
public:
    void enter() override;
};

class EnterReviewRoomAction : public GuideAction {
public:
    void enter() override;
};

class CreateMyResolutionAction : public GuideAction {
public:
    void enter() override;
};

class CreateNewChallengeAction : public GuideAction {
public:
    void enter() override;
};

/// Scrolls the building to a room, with the learner's avatar going along.
class MoveRoomAction : public GuideAction {
public:
    void enter() override;
};

class ClickStartFriendTurnButtonAction : public GuideAction {
public:
    void enter() override;
};

class SelectFriendTurnAction : public GuideAction {
public:
    void enter() override;
};

class ClickChallengeListAction : public GuideAction {
public:
    void enter() override;
};

void registerRoomActions(class GuideActions& actions);
