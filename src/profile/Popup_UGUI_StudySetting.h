#pragma once

#include "ui/popup/PopupBase.h"

#include <QTime>

/// Sets the daily goal, in whole minutes, and the daily reminder.
class Popup_UGUI_StudySetting : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_StudySetting> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int goalMinutes READ goalMinutes NOTIFY changed)
    Q_PROPERTY(int reward READ reward NOTIFY changed)
    Q_PROPERTY(QString timeFormat READ timeFormat CONSTANT)
    Q_PROPERTY(bool reminderOn MEMBER m_isReminderOn NOTIFY changed)
    /// While push messages are off a reminder that is on does not come.
    Q_PROPERTY(bool pushMessagesOff READ pushMessagesOff NOTIFY changed)
    Q_PROPERTY(bool afternoon MEMBER m_isAfternoon NOTIFY changed)
    Q_PROPERTY(int hour MEMBER m_hour NOTIFY changed)
    Q_PROPERTY(int minute MEMBER m_minute NOTIFY changed)
public:
    enum Minutes { ShortestGoal = 5, LongestGoal = 60 };
    Q_ENUM(Minutes)

    /// The slider runs from 0 to 1.
    Q_INVOKABLE void OnChangeSliderValue(double value);
    Q_INVOKABLE void OnToggleTimeReminder();
    Q_INVOKABLE void OnClickSave();

    int goalMinutes() const;
    int reward() const;
    QString timeFormat() const;
    static bool pushMessagesOff();

signals:
    void changed();

private:
    void InitInstance() override;
    void setGoal(int seconds);
    void loadReminder();
    void saveReminder();
    void askToRestartTheDay();
    void ChangeDailyLearningGoal();

    int m_openingGoalSeconds = 0;
    int m_goalSeconds = 0;
    bool m_isReminderOn = false;
    bool m_isAfternoon = true;
    int m_hour = 0; ///< 1 to 12.
    int m_minute = 0;
};
