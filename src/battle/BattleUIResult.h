/*
 * Holds what the result screen shows as QML properties, whose changes share one signal, while
 * separate signals start the motions. Init opens the screen with the server's ack, Hide closes it
 * and OnClickExit leads back to the lobby; the private methods are the steps between.
 */
#pragma once

#include "engine/Routine.h"
#include "profile/UserExpGage.h"
#include "protocol/Battle.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AudioSource;

/// The end of a battle: win or loss, the score rows one after another, the experience gained, a reward chest, and
/// after a lost random battle the offer to revive the streak that it broke.
class BattleUIResult : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool win MEMBER m_win NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
    Q_PROPERTY(QString bonusScore MEMBER m_bonusScore NOTIFY changed)
    Q_PROPERTY(QString weeklyScore MEMBER m_weeklyScore NOTIFY changed)
    Q_PROPERTY(QString battleRecord MEMBER m_battleRecord NOTIFY changed)
    Q_PROPERTY(bool scoreShown MEMBER m_scoreShown NOTIFY changed)
    Q_PROPERTY(bool bonusShown MEMBER m_bonusShown NOTIFY changed)
    Q_PROPERTY(bool weeklyShown MEMBER m_weeklyShown NOTIFY changed)
    Q_PROPERTY(bool recordShown MEMBER m_recordShown NOTIFY changed)
    Q_PROPERTY(bool gaugeShown MEMBER m_gaugeShown NOTIFY changed)
    Q_PROPERTY(bool expEvent MEMBER m_expEvent NOTIFY changed)
    Q_PROPERTY(UserExpGage* gauge READ gauge CONSTANT)
    Q_PROPERTY(bool chestShown MEMBER m_chestShown NOTIFY changed)
    Q_PROPERTY(bool chestOpen MEMBER m_chestOpen NOTIFY changed)
    Q_PROPERTY(QString chestIcon MEMBER m_chestIcon NOTIFY changed)
    Q_PROPERTY(QString chestAmount MEMBER m_chestAmount NOTIFY changed)
    Q_PROPERTY(bool exitable MEMBER m_exitable NOTIFY changed)
public:
    explicit BattleUIResult(QObject* parent = nullptr) : QObject(parent) {}

    void Init(const std::shared_ptr<ThPacket::Battle::BattleResultAck>& ack);
    void Hide();
    void CheckWinningStreak();
    Q_INVOKABLE void OnClickExit();

    /// "7W/3L (70.00%)".
    static QString record(int wins, int losses);
    static void ItemGet(int itemIndex, int count);

    UserExpGage* gauge() { return &m_gauge; }

signals:
    void changed();
    /// The win's heading grows in from three times its size.
    void won();
    /// The loss's panel fades in where it stands.
    void lost();
    // Sent as the closed chest appears; the opening follows 2 s later through chestOpen.
    void chestDropped();

private:
    Routine rollRows(bool isRandom);
    void startGauge();
    void FinalScore();
    void afterLevelUp();
    Routine OpenChest();
    void revive(int need);
    void offerGoldKeys();
    void stopCounting();

    // Set by Init and read without a null check by the later steps, which therefore must not run
    // before it. Shared ownership keeps the ack alive over their waits.
    std::shared_ptr<ThPacket::Battle::BattleResultAck> m_ResultInfo;
    UserExpGage m_gauge{this};
    // Null while nothing is counting; the QPointer also turns null if the source is destroyed
    // before stopCounting.
    QPointer<AudioSource> m_counting;
    bool m_shown = false;
    bool m_win = false;
    QString m_score;
    QString m_bonusScore;
    QString m_weeklyScore;
    // Empty unless the battle was random; its row then stays hidden too.
    QString m_battleRecord;
    bool m_scoreShown = false;
    bool m_bonusShown = false;
    bool m_weeklyShown = false;
    bool m_recordShown = false;
    // Also opens the way out: OnClickExit accepts once this or m_exitable is set.
    bool m_gaugeShown = false;
    bool m_expEvent = false;
    bool m_chestShown = false;
    bool m_chestOpen = false;
    QString m_chestIcon;
    QString m_chestAmount;
    // Turns true at the last step: right after the gauge or the level-up popup without an item,
    // otherwise as the chest opens.
    bool m_exitable = false;
};
