#pragma once

#include "core/Port.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ThPacket::User {
struct DashboardPageInfoAck;
}

/// The screens that the study dashboard leads to, which lie beyond the collection, and the home screen under it.
class MyStudyDoors : public Port<MyStudyDoors> {
public:
    virtual void openFriendRooms() { notAvailable(); }
    virtual void openChallenges() { notAvailable(); }
    /// Home's top bar shows the day's study again.
    virtual void refreshHomeTopBar() {}
};

/// Today's card goal and how far the current course has come.
class MyStudyDailyGoalGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study page makes it")
    Q_PROPERTY(QString goalText MEMBER m_goalText NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(QString courseProgress MEMBER m_courseProgress NOTIFY changed)
public:
    using QObject::QObject;

    void Init(int dailyGoalCardCount, int todayObtainedCardCount);
    void Refresh(int dailyGoalCardCount, int todayObtainedCardCount);

    Q_INVOKABLE void OnClickSetDailyCardCount();

    /// 0 to 100: the current course's cards past its current stage.
    static int courseProgressPercent();

signals:
    void changed();

private:
    int m_DailyGoalCardCount = 0;
    int m_TodayObtainedCardCount = 0;
    QString m_goalText;
    QString m_progressText;
    QString m_courseName;
    QString m_courseProgress;
};

/// The learner's totals. Every value is a grouped number with no unit of its own.
class MyStudyRecordGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study page makes it")
    Q_PROPERTY(QStringList values MEMBER m_values NOTIFY changed)
public:
    using QObject::QObject;

    void Init(int totalCardCount, int reviewCardCount, int combo, int learningTime, int accumulateDays,
              int consecutiveAttendance);
    /// Minutes below sixteen hours, hours from there on.
    static int learningTimeShown(int seconds);

    Q_INVOKABLE void OnClickAttendance();
    Q_INVOKABLE void OnClickWeeklyReport();
    Q_INVOKABLE void OnClickLearningAnalysis();

signals:
    void changed();

private:
    QStringList m_values;
};

/// The collection's study dashboard: the card goal, the record, and the counts of the other ways to study.
class MyStudyPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the collection makes its pages")
    Q_PROPERTY(MyStudyDailyGoalGroup* goal READ goal CONSTANT)
    Q_PROPERTY(MyStudyRecordGroup* record READ record CONSTANT)
    Q_PROPERTY(bool isInit MEMBER IsInit NOTIFY changed)
    Q_PROPERTY(bool joinedChallenge MEMBER m_joinedChallenge NOTIFY changed)
    Q_PROPERTY(QStringList counts MEMBER m_counts NOTIFY changed)
public:
    using QObject::QObject;

    bool IsInit = false;

    /// Asks the server for the study figures, then fills the page.
    void load();
    void Init(const ThPacket::User::DashboardPageInfoAck* packetInfo);
    void Refresh() {}
    /// Counts the favourites again, which the learner's bookmarks make.
    void OnChangeBookmarkCards();

    Q_INVOKABLE void OnClickFriends();
    Q_INVOKABLE void OnClickChallenge();

    MyStudyDailyGoalGroup* goal() { return &m_goal; }
    MyStudyRecordGroup* record() { return &m_record; }

signals:
    void changed();

private:
    MyStudyDailyGoalGroup m_goal{this};
    MyStudyRecordGroup m_record{this};
    bool m_joinedChallenge = false;
    /// Review, friend rooms, favourites for the player and for study, forgotten, about to be forgotten.
    QStringList m_counts;
};
