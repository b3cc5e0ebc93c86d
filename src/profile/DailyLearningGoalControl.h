#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The top bar's gauge of today's study time. It also celebrates the goal, once a day.
class DailyLearningGoalControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(int minutes MEMBER m_minutes NOTIFY changed)
public:
    explicit DailyLearningGoalControl(QObject* parent = nullptr);

    /// Times are in seconds. Gives the result of Init(). From then on the gauge follows the account by itself.
    bool SetUI(float learningTime, float userDailyLearningGoalTime, bool isCompletedDailyLearningGoal);
    /// The goal check: true if it has opened the reward popup.
    static bool Init(int learningTime);

    Q_INVOKABLE void OnClickProgressBar();

signals:
    void changed();

private:
    void draw(float learningTime, float goalTime, bool isCompleted);

    float m_progress = 0;
    int m_minutes = 0;
};
