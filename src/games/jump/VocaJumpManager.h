#pragma once

#include "avatar/MixAvatarController.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "games/jump/GameInfo.h"
#include "games/jump/VocaJumpBlockGenerator.h"
#include "games/jump/VocaJumpScreens.h"
#include "games/pause/UnitGame.h"

#include <QStringList>

/// Runs the word-jump game of the scene "VocaJump": word blocks drift down, the learner fills the target's missing
/// letters, and the avatar climbs from block to block until the clock runs out or its block sinks below the dead line.
/// It lives as long as the scene.
class VocaJumpManager : public QObject, public GenericMonoSingleton<VocaJumpManager>, public UnitGame {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_MOC_INCLUDE("games/jump/VocaJumpBlock.h")
    Q_PROPERTY(VocaJumpUI* ui READ ui CONSTANT)
    Q_PROPERTY(VocaJumpResultUI* result READ result CONSTANT)
    Q_PROPERTY(MixAvatarController* character READ character CONSTANT)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)
    /// The block that the avatar stands on; null on the start platform.
    Q_PROPERTY(VocaJumpBlock* standing READ standing NOTIFY standingChanged)
    Q_PROPERTY(double platformY MEMBER m_platformY NOTIFY platformMoved)
    Q_PROPERTY(QStringList keys MEMBER m_keys NOTIFY keysChanged)
    Q_PROPERTY(QStringList feverKeys MEMBER m_feverKeys NOTIFY keysChanged)
    Q_PROPERTY(bool isFever MEMBER IsFever NOTIFY keysChanged)
    Q_PROPERTY(bool touchable MEMBER m_isTouchable NOTIFY touchableChanged)
    Q_PROPERTY(double columnHeight READ columnHeight CONSTANT)
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(double deadLine READ deadLine CONSTANT)
public:
    static constexpr int c_PausePenalty = 2;
    static constexpr int DefaultLimitTime = 60;
    /// A target above this height pulls the column down.
    static constexpr double pos = -600;
    static constexpr double DeadLine = -1450;
    static constexpr double PlatformStart = -1250;
    static constexpr double NextDelay = 0.5;

    VocaJumpManager();
    ~VocaJumpManager() override;

    void Init();
    void Jump();
    void Fever(bool on);
    void SetKeyboards();
    void SetStart(bool isStart) override;
    void SetPause(bool isPause) override;
    void GoToResult(double delayTime) override;
    /// Also in the second between the start and the first tick: a pause then must not cost the game its entry.
    bool isRunning() const override { return (IsStart || m_isStarting) && !IsGameOver; }
    Callback<> pauseAction() override;
    bool isPaused() const override { return IsPause; }
    void PausePenalty() override;
    void CheckLevel();

    /// A letter key: the letter goes into the target.
    Q_INVOKABLE void OnClickKey(const QString& label);
    Q_INVOKABLE void OnClickRemove();
    /// A fever key, which rests half a second after each press.
    Q_INVOKABLE void OnClickFeverKey(int key);

    VocaJumpBlock* CurrentBlock() const { return m_blocks.find(CurrentBlockIndex); }
    VocaJumpBlock* TargetBlock() const { return m_blocks.find(CurrentBlockIndex + 1); }
    GameInfo& info() { return Info; }
    bool isFever() const { return IsFever; }
    bool isTouchable() const { return m_isTouchable; }
    const QStringList& keys() const { return m_keys; }
    const QStringList& feverKeys() const { return m_feverKeys; }
    VocaJumpUI* ui() { return &m_ui; }
    VocaJumpResultUI* result() { return &m_result; }
    MixAvatarController* character() { return &m_character; }
    QVariantList blocks() const;
    VocaJumpBlock* standing() const { return CurrentBlock(); }
    static double columnHeight() { return VocaJumpBlockGenerator::Height; }
    static double columnWidth() { return VocaJumpBlockGenerator::Width; }
    static double deadLine() { return DeadLine; }
    /// The height of the avatar's feet in the column.
    double avatarHeight() const;

signals:
    void blocksChanged();
    void standingChanged();
    void platformMoved();
    void keysChanged();
    void touchableChanged();
    /// The avatar leaves for the target.
    void jumped();

private:
    Routine runClock();
    void Update(double frameTime);
    void gameOver();
    Routine showResult(double delayTime);
    void ShowResult();
    /// The result has not come however often it was sent: the learner sends it again, or goes home.
    void onResultFailed(const Callback<>& askAgain);
    void SetFeverKeys();
    void Next();
    void setTouchable(bool isTouchable);
    void showAltitude();

    GameInfo Info;
    VocaJumpUI m_ui{this};
    VocaJumpResultUI m_result{this};
    VocaJumpBlockGenerator m_blocks{Info, this};
    MixAvatarController m_character{this};
    QString KoreanWords;
    QStringList m_keys;
    QStringList m_feverKeys;
    bool IsStart = false;
    bool m_isStarting = false;
    bool IsFever = false;
    bool IsPause = false;
    bool IsGameOver = false;
    bool IsTestMode = false;
    bool m_isTouchable = false;
    bool m_canPressFever = true;
    bool m_isEnding = false;
    int CurrentBlockIndex = -1;
    double m_platformY = PlatformStart;
    double m_ElapsedTime = 0;
};
