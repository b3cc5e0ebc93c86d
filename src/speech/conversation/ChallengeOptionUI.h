#pragma once

#include "core/Singleton.h"
#include "model/AccountEvents.h"
#include "protocol/Common.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// What the learner chooses before a conversation: how hard it is, and which role to speak.
class ChallengeOptionUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int difficulty MEMBER m_difficulty NOTIFY changed)
    Q_PROPERTY(int maxDifficulty MEMBER m_maxDifficulty NOTIFY changed)
    Q_PROPERTY(bool fast READ isFast NOTIFY changed)
    Q_PROPERTY(bool userRole MEMBER IsUserRole NOTIFY changed)
    Q_PROPERTY(bool otherRoleLocked READ isOtherRoleLocked NOTIFY changed)
    Q_PROPERTY(QString userRoleName MEMBER m_UserRoleName NOTIFY changed)
    Q_PROPERTY(QString npcRoleName MEMBER m_NPCRoleName NOTIFY changed)
    Q_PROPERTY(QString userPortrait READ userPortrait NOTIFY changed)
    Q_PROPERTY(QString npcPortrait READ npcPortrait NOTIFY changed)
public:
    using QObject::QObject;

    /// The difficulty that the signed-in learner chose last in this run; -1 before they chose any.
    static int& SelectedDifficulty() { return Memory::Instance().difficulty; }
    /// The hardest that the learner has unlocked. `progress` may be null.
    static int highestDifficulty(const DialogRoomProgressInfoPtr& progress);

    void Init(int difficulty, int maxDifficulty);
    void setRoleNames(const QString& userRoleName, const QString& npcRoleName);

    Q_INVOKABLE void OnToggleDifficulty(int difficulty);
    Q_INVOKABLE void OnToggleRole(bool isUser);
    Q_INVOKABLE void OnClickLock();

    bool IsShowSentence() const { return m_difficulty == 0; }
    bool isFast() const { return m_difficulty > 0; }
    bool isOtherRoleLocked() const { return m_maxDifficulty < 1; }
    QString roleName(bool isUser) const { return isUser ? m_UserRoleName : m_NPCRoleName; }
    QString userPortrait() const;
    QString npcPortrait() const;

    bool IsUserRole = true;

signals:
    void changed();
    /// The learner has made a choice.
    void chosen();

private:
    struct Memory : NonMonoSingletonBase<Memory> {
        int difficulty = -1;
        /// Another learner on the phone starts from their own highest.
        const OnAccountChange forgetting{[this] { difficulty = -1; }};
    };

    QString m_UserRoleName;
    QString m_NPCRoleName;
    int m_difficulty = 0;
    int m_maxDifficulty = 0;
};
