#pragma once

#include "avatar/MixAvatarController.h"
#include "battle/BattleInfo.h"
#include "battle/BattleItems.h"
#include "engine/Routine.h"
#include "profile/Portrait.h"
#include "tables/battle/BattleTrainingRobotTable.h"

#include <QtQml/qqmlregistration.h>

/// One side's display in the arena: name, portrait, avatar, greeting, point bar, combo, rage gauge and buffs. It
/// plays the side's attacks and hits, which the view animates on its signals in the times given here.
class BattleUIHUD : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isMe MEMBER m_isMe CONSTANT)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QString greeting MEMBER m_greeting NOTIFY changed)
    Q_PROPERTY(QList<int> items MEMBER m_items NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(double barValue MEMBER m_barValue NOTIFY changed)
    Q_PROPERTY(double barMax MEMBER m_barMax NOTIFY changed)
    Q_PROPERTY(QString combo MEMBER m_combo NOTIFY changed)
    Q_PROPERTY(int rageTotal READ rageTotal CONSTANT)
    Q_PROPERTY(int rageLit MEMBER m_rageLit NOTIFY changed)
    Q_PROPERTY(bool angry MEMBER m_angry NOTIFY changed)
    Q_PROPERTY(BattleUIBuffInfoControl* buffs READ buffs CONSTANT)
public:
    /// Seconds.
    static constexpr double AttackTime = 1.0;
    static constexpr double FinalAttackTime = 3.125;
    static constexpr double GaugeEffectDelay = 1.0;

    explicit BattleUIHUD(bool isMe, QObject* parent = nullptr);

    /// The learner's own count of lit segments, which the learner's display raises and empties.
    void setRageCount(int* count) { m_rageCount = count; }

    void Init(const BattleUserInfo& userInfo);
    void Init(const BattleTrainingRobotTable::Robot& robot, const QString& greeting);
    void setBarMax(int max);
    void setBar(double value);
    void setCombo(const QString& combo);
    void setGreetingEditable(bool editable);

    void SetOnAngry(int count);
    void StartAngryGage();
    void IncreaseAngryGage();
    bool IsAngry() const { return m_rageLit >= rageTotal(); }

    /// Grows the bar by the points. During another attack only the points count.
    void Attack(int points);
    void FinalAttack(Callback<> onCompleted);
    void GetHit();
    void GetFinalHit();
    void HideParticle();

    /// Keeps and sends the learner's greeting, cleaned; one that has not changed is not sent again.
    Q_INVOKABLE void OnSubmitMessage(const QString& text);
    /// Dresses a figure as this side: the robot, or the learner's parts.
    Q_INVOKABLE void dress(MixAvatarController* figure) const;

    void setOpponent(BattleUIHUD* other) { m_other = other; }
    BattleUIBuffInfoControl* buffs() { return &m_buffs; }
    Portrait* portrait() { return &m_portrait; }
    QString nickname() const { return m_nickname; }
    double barValue() const { return m_barValue; }
    QString comboText() const { return m_combo; }
    bool isAttacking() const;
    static int rageTotal();

signals:
    void changed();
    /// The side's attack, for the view to play: 1 s of the bar growing, with three punches.
    void attacked();
    void hit();
    void finalAttacked();
    void finalHit();
    void rageLitUp(int segment);
    /// Someone else stands on this side now.
    void looksChanged();

private:
    Routine gaugeEffect();
    Routine emptyRageLater();
    Routine finalAttack(Callback<> onCompleted);

    const bool m_isMe;
    int* m_rageCount = nullptr;
    BattleUIHUD* m_other = nullptr;
    QString m_nickname;
    QString m_greeting;
    bool m_greetingEditable = true;
    /// The robot's avatar, or the costume that the side wears; -1 for the avatar of its parts.
    int m_avatarIndex = -1;
    QList<int> m_items;
    Portrait m_portrait;
    double m_barValue = 0;
    double m_barMax = 1;
    QString m_combo = "0";
    int m_rageLit = 0;
    bool m_angry = false;
    double m_attackEnds = -1;
    Routine m_angryTimer;
    BattleUIBuffInfoControl m_buffs;
};
