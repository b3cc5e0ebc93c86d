#pragma once

#include "avatar/MixAvatarController.h"
#include "engine/Routine.h"
#include "profile/Portrait.h"
#include "social/info/UserInfoData.h"

#include <QDateTime>

/// The info tab of the learner's own profile: who they are, how far their level is, who visited, the server's time,
/// their status message and the days they came.
class MyInfoPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the user-info popup makes it")
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER m_levelText NOTIFY changed)
    Q_PROPERTY(QString levelPercent MEMBER m_levelPercent NOTIFY changed)
    Q_PROPERTY(float levelFraction MEMBER m_levelFraction NOTIFY changed)
    Q_PROPERTY(QString visitText MEMBER m_visitText NOTIFY changed)
    Q_PROPERTY(QString serverTimeText MEMBER m_serverTimeText NOTIFY changed)
    Q_PROPERTY(QString mention MEMBER m_mention NOTIFY changed)
    Q_PROPERTY(QString mentionCount MEMBER m_mentionCount NOTIFY changed)
    Q_PROPERTY(QList<bool> attendances MEMBER m_attendances NOTIFY changed)
public:
    static constexpr int MentionLimit = 100;
    static constexpr int AttendanceToggles = 7;

    explicit MyInfoPage(QObject* parent);

    void Init(const UserInfoDataPtr& userInfo);

    Q_INVOKABLE void OnChangeMention(const QString& text);
    Q_INVOKABLE void OnSubmitMention(const QString& text);
    Q_INVOKABLE void OnClickChangeName();
    Q_INVOKABLE void OnClickAttendance();

    /// The clock's text: the server's time in the device's zone.
    static QString serverTimeText(const QDateTime& time);

    Portrait* portrait() { return &m_portrait; }
    MixAvatarController* avatar() { return &m_avatar; }

signals:
    void changed();

private:
    Routine tick();

    UserInfoDataPtr m_userInfo;
    Portrait m_portrait{this};
    MixAvatarController m_avatar{this};
    QDateTime m_serverTime;
    QString m_nickname;
    QString m_groupName;
    QString m_levelText;
    QString m_levelPercent;
    float m_levelFraction = 0;
    QString m_visitText;
    QString m_serverTimeText;
    QString m_mention;
    QString m_mentionCount;
    QList<bool> m_attendances;
    Routine m_clock;
};
