#pragma once

#include "protocol/Common.h"

#include <memory>

/// One side of a battle as the lobby knows it.
struct BattleUserInfo {
    MemberItemPtr memberInfo;
    QString greetingMessage;
};

/// What the battle scene knows of the battle under way, kept from one battle to the next.
struct BattleInfo {
    BattleUserInfo me;
    /// For a robot only the greeting is set.
    BattleUserInfo other;
    bool isFriend = false;
    bool isTraining = false;
    int robotIndex = 1;
    int winningStreak = 0;
    ContentsType trainingMatchContentsType{};
    int unlockRobotLevel = 1;

    /// Neither a training nor a friend battle.
    bool isRandom() const { return !isTraining && !isFriend; }
};
