#pragma once

#include "home/feeds/BaseFeed.h"

/// A room for friends: those who wait for the learner's turn, those to be woken, or a free one to invite a friend to.
class FriendsFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(Variant variant MEMBER m_variant NOTIFY changed)
    Q_PROPERTY(QVariantList avatars READ avatars CONSTANT)
    Q_PROPERTY(int avatarCount MEMBER m_avatarCount NOTIFY changed)
    Q_PROPERTY(int nudgeCount MEMBER m_NudgeCount NOTIFY changed)
    Q_PROPERTY(bool canWakeUp MEMBER m_canWakeUp NOTIFY changed)
public:
    enum class Variant { Study, WakeUp, Manage };
    Q_ENUM(Variant)

    explicit FriendsFeed(QObject* building);

    /// The one room that the row stands for. Without one, turn, study, chat and delete do nothing.
    RoomInfoPtr RoomInfo;

    void InitStudy(const QList<RoomInfoPtr>& rooms);
    void InitWakeUp(int friendCount);
    void InitManage();
    /// Shows the first few friends whose rooms are in the current course.
    void SetFriendsAvatars(const QList<RoomInfoPtr>& friends);

    Q_INVOKABLE void OnClickSendCard();
    Q_INVOKABLE void OnClickInviteFriend();
    Q_INVOKABLE void OnClickWakeUp();
    void OnClickTurn();
    void OnStudy();
    void OnClickChat();
    void Delete();
    void SyncDelete();

    /// Enters a friend room of any course. With `overRoomList` the list of rooms opens first, under the lesson, once
    /// the server has said that the room can be entered. A room that the server no longer has leaves home.
    static void CreateReadyLearning(const RoomInfoPtr& info, bool overRoomList);
    /// Tells the learner that a friend room that they were led to is no longer there.
    static void ShowRoomGone();

    QVariantList avatars();

signals:
    void changed();

private:
    void show(Variant variant);
    void takeFirstTurn();
    void study(const RoomInfoPtr& room);

    Variant m_variant = Variant::Study;
    std::array<MixAvatarController, 3> m_avatars;
    QList<RoomInfoPtr> m_shownRooms;
    int m_avatarCount = 0;
    int m_NudgeCount = 0;
    bool m_canWakeUp = true;
};
