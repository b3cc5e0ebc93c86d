#pragma once

#include "avatar/MixAvatarController.h"
#include "core/Callback.h"
#include "core/Port.h"
#include "engine/Routine.h"
#include "profile/Portrait.h"
#include "social/info/UserInfoData.h"

#include <QDateTime>

/// What the info tab opens that lives above it.
class ProfileDoors : public Port<ProfileDoors> {
public:
    virtual void openShop() { notAvailable(); }
    /// `onClose` runs once the list has closed.
    virtual void openQuestList(const Callback<>& /*onClose*/) { notAvailable(); }
    struct DailyQuests {
        int completed = 0;
        int total = 0;
    };
    virtual DailyQuests dailyQuests() const { return {}; }
    /// The learner's loyalty level, where the game has loyalty levels.
    virtual std::optional<int> loyaltyLevel() const { return std::nullopt; }
    virtual void openLoyaltyLevels() { notAvailable(); }
};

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
    /// -1 where the game has no loyalty levels.
    Q_PROPERTY(int vipLevel MEMBER m_vipLevel NOTIFY changed)
    Q_PROPERTY(float levelFraction MEMBER m_levelFraction NOTIFY changed)
    Q_PROPERTY(QString visitText MEMBER m_visitText NOTIFY changed)
    /// Tells of itself every second, apart from the rest: the page's other bindings need not read again.
    Q_PROPERTY(QString serverTimeText MEMBER m_serverTimeText NOTIFY serverTimeChanged)
    Q_PROPERTY(QString mention MEMBER m_mention NOTIFY changed)
    Q_PROPERTY(QString mentionCount MEMBER m_mentionCount NOTIFY changed)
    Q_PROPERTY(QList<bool> attendances MEMBER m_attendances NOTIFY changed)
    /// The equipped wallpaper's picture; empty for none.
    Q_PROPERTY(QString wallpaper MEMBER m_wallpaper NOTIFY changed)
    Q_PROPERTY(QString learnedCount MEMBER m_learnedCount NOTIFY changed)
    Q_PROPERTY(QString forgottenCount MEMBER m_forgottenCount NOTIFY changed)
    Q_PROPERTY(QString beForgottenCount MEMBER m_beForgottenCount NOTIFY changed)
    Q_PROPERTY(bool canReviewForgotten MEMBER m_canReviewForgotten NOTIFY changed)
    Q_PROPERTY(bool canReviewBeForgotten MEMBER m_canReviewBeForgotten NOTIFY changed)
    Q_PROPERTY(float dailyGoal MEMBER m_dailyGoal NOTIFY changed)
    Q_PROPERTY(QString dailyGoalText MEMBER m_dailyGoalText NOTIFY changed)
    Q_PROPERTY(float dailyQuest MEMBER m_dailyQuest NOTIFY changed)
    Q_PROPERTY(QString dailyQuestText MEMBER m_dailyQuestText NOTIFY changed)
public:
    static constexpr int MentionLimit = 100;
    static constexpr int AttendanceToggles = 7;

    explicit MyInfoPage(QObject* parent);

    void Init(const UserInfoDataPtr& userInfo);

    Q_INVOKABLE void OnChangeMention(const QString& text);
    Q_INVOKABLE void OnSubmitMention(const QString& text);
    Q_INVOKABLE void OnClickChangeName();
    Q_INVOKABLE void OnClickAttendance();
    Q_INVOKABLE void OnClickShop();
    Q_INVOKABLE void OnClickVip() { ProfileDoors::get().openLoyaltyLevels(); }
    Q_INVOKABLE void OnClickWeeklyReport();
    Q_INVOKABLE void OnClickForgotten();
    Q_INVOKABLE void OnClickBeForgotten();
    Q_INVOKABLE void OnClickDailyGoal();
    Q_INVOKABLE void OnClickDailyQuest();

    /// The clock's text: the server's time in the device's zone, day first, dotted in German.
    static QString serverTimeText(const QDateTime& time);
    /// The bar of today's learning against the goal: full once its reward is taken, and never below 0.05.
    static float dailyGoalValue(int learnedSeconds, int goalSeconds, bool isRewarded);

    void SetDailyGoal();
    void SetDailyQuest();
    void SetCard(int obtained, int forgotten, int toBeForgotten);

    Portrait* portrait() { return &m_portrait; }
    MixAvatarController* avatar() { return &m_avatar; }

signals:
    void changed();
    void serverTimeChanged();

private:
    void showLook(const MemberItem& member);
    Routine tick();

    UserInfoDataPtr m_userInfo;
    QMetaObject::Connection m_equipmentWatch;
    Portrait m_portrait{this};
    MixAvatarController m_avatar{this};
    QDateTime m_serverTime;
    QString m_nickname;
    QString m_groupName;
    QString m_levelText;
    QString m_levelPercent;
    int m_vipLevel = -1;
    float m_levelFraction = 0;
    QString m_visitText;
    QString m_serverTimeText;
    QString m_mention;
    QString m_mentionCount;
    QList<bool> m_attendances;
    QString m_wallpaper;
    QString m_learnedCount;
    QString m_forgottenCount;
    QString m_beForgottenCount;
    bool m_canReviewForgotten = true;
    bool m_canReviewBeForgotten = true;
    float m_dailyGoal = 0;
    QString m_dailyGoalText;
    float m_dailyQuest = 0;
    QString m_dailyQuestText;
    int m_ObtainedCardCount = 0;
    int m_ForgottenCardCount = 0;
    int m_ToBeForgottenCardCount = 0;
    Routine m_clock;
};
