/*
 * Carries what the server answered about one learner; it is held by shared pointer, so the popup
 * and the tabs given it read one object.
 */
#pragma once

#include "protocol/Common.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// One learner's profile, as the user-info popup and its tabs read it.
struct UserInfoData {
    QByteArray UserGUID;
    QByteArray GroupGUID;
    bool IsMe = false;
    MemberItemPtr MemberItem;
    int TodayVisit = 0;
    int TotalVisit = 0;
    int LatestLoginTime = 0;
    FriendState FriendState = FriendState::None;
    bool OnlyFriendGuestBook = false;
    QString Mention;
    int ChattingNewCount = 0;
    bool OpenGuestBook = true;
    // Only the learner's own answer fills this and the two day lists below.
    qint64 ServerTime = 0;
    bool Reported = false;
    QList<ContentsInfoPtr> ContentsInfos;
    QList<bool> AttendanceDays;
    QList<bool> LearningGoalCompleteDays;
};
using UserInfoDataPtr = std::shared_ptr<UserInfoData>;
