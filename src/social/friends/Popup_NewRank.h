#pragma once

#include "engine/Routine.h"
#include "profile/Portrait.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Ranking {
struct ChangedRoomScoreRankingAck;
}

/// The learner's week's score has passed a friend's: the new rank, the two side by side, and the score counting up
/// from the friend's to the learner's.
class Popup_NewRank : public PopupBaseImpl, public SingletonPopupBase<Popup_NewRank> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(int score MEMBER m_Score NOTIFY changed)
    Q_PROPERTY(int friendScore MEMBER m_Score_Friend NOTIFY changed)
    Q_PROPERTY(Portrait* myPortrait READ myPortrait CONSTANT)
    Q_PROPERTY(QString myNickname MEMBER m_myNickname NOTIFY changed)
    Q_PROPERTY(QString myGroup MEMBER m_myGroup NOTIFY changed)
    Q_PROPERTY(Portrait* friendPortrait READ friendPortrait CONSTANT)
    Q_PROPERTY(QString friendNickname MEMBER m_friendNickname NOTIFY changed)
    Q_PROPERTY(QString friendGroup MEMBER m_friendGroup NOTIFY changed)
    Q_PROPERTY(bool playing MEMBER m_playing NOTIFY changed)
public:
    /// The wait before the animation plays, in seconds.
    static constexpr double Delay = 2;

    /// From the answer that opened the popup.
    void Init();

    Q_INVOKABLE void OnClickFriendsRanking();

    Portrait* myPortrait() { return &m_myPortrait; }
    Portrait* friendPortrait() { return &m_friendPortrait; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    /// Two portraits and their names: too much for the frame in which the ranking's answer comes.
    bool buildsOverFrames() const override { return true; }
    Routine PlayNewRank(double delay);

    Portrait m_myPortrait{this};
    Portrait m_friendPortrait{this};
    QString m_rank;
    int m_Score = 0;
    int m_Score_Friend = 0;
    QString m_myNickname;
    QString m_myGroup;
    QString m_friendNickname;
    QString m_friendGroup;
    bool m_playing = false;
    Routine m_RankSeq;
};
