#pragma once

#include "tutorial/runtime/GuideAction.h"

// The actions that end guides, and the steps of the my-information and recommendation guides.

/// Records a guide as complete and ends its runner; for None, ends the general guide.
class GuideCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// JUMP unless the learner must still choose a nickname and owns the item that changes one.
class MyInfoGuideCheckChangeNicknameAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Opens the nickname change; once it closes, the my-information guide is complete.
class MyInfoGuideChangeNicknameAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

class MyInfoGuideCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;
};

/// The learner takes the course that the recommendation offers.
class RecommendGuideSelectionAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

class RecommendGuideCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;
};

class DailyMissionGuideCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

class DailyPlanGuideCompleteAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

void registerCompletionActions(class GuideActions& actions);
