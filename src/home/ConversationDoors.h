#pragma once

#include "courses/start/StartPorts.h"
#include "home/HomePorts.h"

/// Leads from home's rows into the conversations of a challenge course.
class ConversationDoors : public ConversationEntry {
public:
    void openQuiz(ContentsType contentsType, int cardIndex) override;
    void openDialogRoom(ContentsType contentsType, int cardIndex, const DialogRoomProgressInfoPtr& progress) override;
};

/// The guide announces a unit's conversation, and its preview follows.
class GuidedChallengeIntroduction : public ChallengeIntroduction {
public:
    void queue(ContentsType contentsType, int cardIndex) override;
};
