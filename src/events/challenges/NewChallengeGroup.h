#pragma once

#include "core/ObjectList.h"
#include "engine/Routine.h"
#include "events/challenges/ChallengeProgressControl.h"
#include "profile/rewards/ItemControl.h"
#include "protocol/Challenge.h"

#include <optional>

/// One challenge card: open for joining, joined, finished, or in the details popup.
class NewChallengeGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The challenge popups make their cards")
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY changed)
    /// The kind's name, which picks the card's picture.
    Q_PROPERTY(QString kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString goal MEMBER m_goal NOTIFY changed)
    Q_PROPERTY(QString date MEMBER m_date NOTIFY changed)
    Q_PROPERTY(QString currentUser MEMBER m_currentUser NOTIFY changed)
    Q_PROPERTY(QString currentFriends MEMBER m_currentFriends NOTIFY changed)
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(QString grade MEMBER m_grade NOTIFY changed)
    Q_PROPERTY(int gradeIcon MEMBER m_gradeIcon NOTIFY changed)
    Q_PROPERTY(QString goalDetailTitle MEMBER m_goalDetailTitle NOTIFY changed)
    Q_PROPERTY(QString studyText MEMBER m_studyText NOTIFY changed)
    Q_PROPERTY(bool progressShown MEMBER m_isProgressShown NOTIFY changed)
    Q_PROPERTY(bool countsShown MEMBER m_areCountsShown NOTIFY changed)
    /// The challenge of an open, joined or details card has ended since the list came: it can no longer be joined.
    Q_PROPERTY(bool ended READ hasEnded NOTIFY changed)
    Q_PROPERTY(ChallengeProgressControl* progress READ progress CONSTANT)
    Q_PROPERTY(ItemControl* rewardIcon READ rewardIcon CONSTANT)
    /// What the finished challenge's medal earned.
    Q_PROPERTY(QVariantList rewards READ rewardList NOTIFY changed)
public:
    enum class Mode { Ready, InProgress, Complete, Detail };
    Q_ENUM(Mode)

    /// A card of the details popup says so as it is made, so that its view makes only what that shows.
    explicit NewChallengeGroup(QObject* parent = nullptr, Mode mode = Mode::Ready) : QObject(parent), m_mode(mode) {}

    void InitReady(const ThPacket::Challenge::ChallengeInfo& info);
    void InitInProgress(const ThPacket::Challenge::ChallengeInfo& info);
    void InitComplete(const ThPacket::Challenge::ChallengeCompleteInfo& info);
    void InitDetail(const ThPacket::Challenge::ChallengeInfo& info);
    /// The details card as it looks before its challenge comes: every part that the details show, with texts of one
    /// letter, so that a spare of the popup makes them ahead.
    void InitDetailStandIn();

    Q_INVOKABLE void OnClickJoin();
    Q_INVOKABLE void OnClickDetail();
    Q_INVOKABLE void OnClickGoalDetail();
    Q_INVOKABLE void OnClickChallengeStudy();

    Mode mode() const { return m_mode; }
    const QString& title() const { return m_title; }
    const QString& date() const { return m_date; }
    const QString& rank() const { return m_rank; }
    const QString& goalDetailTitle() const { return m_goalDetailTitle; }
    bool hasEnded() const { return m_hasEnded; }
    ChallengeProgressControl* progress() { return &m_progress; }
    ItemControl* rewardIcon() { return &m_rewardIcon; }
    const ThPacket::Challenge::ChallengeInfo& info() const { return m_Info; }
    QVariantList rewardList() const { return ObjectList(m_rewards); }

signals:
    void changed();

private:
    void SetTitle(ChallengeType type, int month);
    void SetRewardGroup(ChallengeType type);
    void SetInProgressUI(bool inprogress);
    void SetChallengerCount(int total, int friends);
    void SetGoal(ChallengeType type);
    /// Shows the days that the challenge has left, counting them down while the card shows, and its end once it comes.
    void SetRemainTime();
    Routine countDown();
    /// The challenge's record with the time it has left now.
    ThPacket::Challenge::ChallengeInfo infoNow() const;

    Mode m_mode;
    QString m_kind;
    QString m_title;
    QString m_goal;
    QString m_date;
    QString m_currentUser;
    QString m_currentFriends;
    QString m_rank;
    QString m_grade;
    int m_gradeIcon = 4;
    QString m_goalDetailTitle;
    QString m_studyText;
    bool m_isProgressShown = false;
    bool m_areCountsShown = false;
    bool m_hasEnded = false;
    ChallengeProgressControl m_progress{this};
    ItemControl m_rewardIcon{this};
    QList<QObject*> m_rewards;
    /// How long the card's challenge has left now, if its record tells.
    std::optional<double> secondsLeft() const;
    ThPacket::Challenge::ChallengeInfo m_Info;
    double m_listedAt = 0; ///< When the card's record came, on the device's clock.
    Routine m_endWatch;
    ThPacket::Challenge::ChallengeCompleteInfo m_CompleteInfo;
};
