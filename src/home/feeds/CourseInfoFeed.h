/*
 * Holds what the roof sign shows and the clicks it answers. All the properties share one changed
 * signal, so a method can write several fields and announce them together, but a field written
 * without that signal stays stale on screen. Construction fills in the course, and Init must
 * follow to supply the lock and the friend count.
 */
#pragma once

#include "home/feeds/BaseFeed.h"

/// The sign on the roof: the current course, its friend rooms and their lock.
class CourseInfoFeed : public BaseFeed {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home makes the rows")
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(QString coverUrl MEMBER m_coverUrl NOTIFY changed)
    Q_PROPERTY(QString difficulty MEMBER m_difficulty NOTIFY changed)
    Q_PROPERTY(QColor difficultyColor MEMBER m_difficultyColor NOTIFY changed)
    Q_PROPERTY(bool difficultyShown MEMBER m_isDifficultyShown NOTIFY changed)
    Q_PROPERTY(bool levelShown MEMBER m_isLevelShown NOTIFY changed)
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER m_isNew NOTIFY changed)
    Q_PROPERTY(bool challengeCourse MEMBER m_isChallenge NOTIFY changed)
    Q_PROPERTY(QString friendCount MEMBER m_friendCount NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER m_isLocked NOTIFY changed)
public:
    explicit CourseInfoFeed(QObject* building);

    void Init(int friendRoomCount);
    // Can be called again after Init when the number of rooms changes; it leaves the lock as it
    // is.
    void SetFriendCount(int count);
    void SetDayNight(BuildingDayAndNightControl::Type state) override;

    /// Says in a toast which course this is and how far the learner has come.
    Q_INVOKABLE void OnClickCourse();
    Q_INVOKABLE void OnClickStudyFriends();
    Q_INVOKABLE void OnClickDetail();
    Q_INVOKABLE void OnClickLock();
    // Takes the wanted state, not a toggle, and applies it without asking; OnClickLock is the way
    // that asks first.
    void UpdateContentsLock(bool isLock);

signals:
    void changed();

private:
    void showCourse();

    QString m_courseName;
    QString m_coverUrl;
    QString m_difficulty;
    QColor m_difficultyColor = Qt::white;
    QString m_friendCount;
    int m_level = 0;
    // Turns true only after a delay, and only where the difficulty is shown in place of the level.
    bool m_isDifficultyShown = false;
    bool m_isLevelShown = false;
    bool m_isNew = false;
    bool m_isChallenge = false;
    bool m_isLocked = false;
};
