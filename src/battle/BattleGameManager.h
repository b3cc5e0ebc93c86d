#pragma once

#include "battle/BattleItems.h"
#include "battle/BattleUIHUD.h"
#include "battle/BattleUIResult.h"
#include "engine/GenericMonoSingleton.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/questions/QuestionScreens.h"
#include "protocol/Battle.h"
#include "ui/popup/PopupBaseManager.h"

#include <optional>

class Sentence;
class BattleGameManager;

/// The question card and the choices of a battle, which the lesson's sentence step drives as it drives a lesson's.
class BattleQuestions : public QuestionScreens, public StepOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit BattleQuestions(BattleGameManager& game);

    QuestionSubject subject() const override;
    void onChoicesShown() override;
    UIQuestionBase* questionCard() const override { return &card(); }
    void onStepFinished(LearningBase& step) override;

private:
    BattleGameManager& m_game;
};

/// The battle's questions and the learner's running totals.
struct BattleGameInfo {
    struct Me {
        int TotalTakePoint = 0;
        int TotalComboCount = 0;
        int AngryCount = 0;
        double TotalAnsweringTime = 0;
    };
    QList<std::shared_ptr<Card>> Questions;
    /// Each question's place in the battle's cards as the server sent them, which may be more than the questions: a
    /// card that could not be loaded is left out.
    QList<int> Places;
    qsizetype BattleCards = 0;
    int CurrentIndex = 0;
    Me MyInfo;
    int OtherTotalTakePoint = 0;
    /// The other side's largest total at which a poll showed their rage gauge short of full. An answer that filled it
    /// at a total no larger belongs to a rage that has ended since.
    int OtherShortOfRageAt = 0;
    int TakePoint = 0;

    void Init() { *this = {}; }
    /// The list repeats once it runs out. Null while there are no cards.
    std::shared_ptr<Card> CurrentCard() const;
    /// The current question's place in the battle's cards, counted on as they come round again, as the server knows it.
    int CurrentTurn() const;
    /// Takes the questions that could be loaded of the battle's cards, in their order.
    void SetQuestions(const QList<std::shared_ptr<Card>>& cards, const QList<BasicCardInfoPtr>& battleCards);
};

/// Runs a battle from the moment that the opponent is known to the result: the questions, the learner's answers,
/// a poll of the server every half second, and the final attack of whoever reaches CompletePoint first.
class BattleGameManager : public QObject, public GenericMonoSingleton<BattleGameManager>, public BattleItemHost {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(BattleUIHUD* myHud READ myHud CONSTANT)
    Q_PROPERTY(BattleUIHUD* otherHud READ otherHud CONSTANT)
    Q_PROPERTY(BattleQuestions* questions READ questions CONSTANT)
    Q_PROPERTY(BattleUIGameItemSlotControl* items READ items CONSTANT)
    Q_PROPERTY(BattleUIResult* result READ result CONSTANT)
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool blurred MEMBER m_blurred NOTIFY changed)
    Q_PROPERTY(bool timeOver MEMBER m_timeOver NOTIFY changed)
    Q_PROPERTY(bool waitingForCards MEMBER m_waitingForCards NOTIFY changed)
public:
    /// Seconds between two polls.
    static constexpr double SyncInterval = 0.5;
    static constexpr double TimeOverReturn = 2.0;

    BattleGameManager();
    ~BattleGameManager() override;

    void StartBattle();
    /// The answer is complete: grades it and sends it.
    void CheckAnswer();
    /// A pass card's: the next question, unless the last answer is still being graded.
    void NextAnswer() override;
    void SetBlur(bool on) override;
    void ScreenShake(double delay) override;
    void Hint() override;
    /// The back key or the close button during a training battle.
    Q_INVOKABLE void OnClickExit();
    /// Stops the polls and what was under way, as the lobby comes back.
    void Stop();
    /// Off while an answer is graded and sent, and through the endings.
    void setTouchable(bool touchable);
    /// Gives up a battle that never started and goes back to the lobby with a word: the log's text and the box's key.
    void CallOff(const QString& log, const QString& message);

    BattleGameInfo& info() { return m_info; }
    bool isStart() const { return IsStart; }
    bool isEnd() const { return IsEnd; }
    BattleUIHUD* myHud() { return &m_myHud; }
    BattleUIHUD* otherHud() { return &m_otherHud; }
    BattleQuestions* questions() { return &m_questions; }
    BattleUIGameItemSlotControl* items() { return &m_items; }
    BattleUIResult* result() { return &m_result; }
    Sentence* sentence() const { return m_sentence; }

signals:
    void changed();
    /// The learner's answer, for the view's mark and points.
    void answerMarked(bool correct, int points, int combo);
    void shaken(double delay);
    /// A battle's sync or a buff has started, whose time is counted frame by frame.
    void counting();

private:
    void OnResponseBattleInfo(const std::shared_ptr<ThPacket::Battle::BattleInfoAck>& ack);
    void UpdateSyncPacket();
    void SyncReqCallback(const ThPacket::Battle::BattleSyncUpdateAck& ack);
    void PlayStartDirection();
    void Init();
    void AnsweringReqCallback(const ThPacket::Battle::BattleAnsweringAck& ack, bool isCorrect);
    /// Marks the answer, right or wrong as it was when sent, with the points that the server booked for it.
    void SetScore(int booked, bool isCorrect);
    /// The learner's answer has reached CompletePoint: unless the other side has won meanwhile, it is marked and the
    /// learner's final attack ends the battle.
    void finalAttack(int taken, bool isCorrect);
    /// Brings the next question once the answer's grading has shown.
    Routine WaitDirection();
    void showNextQuestion();
    void End();
    void OnBattleResultReq(const std::shared_ptr<ThPacket::Battle::BattleResultAck>& ack);
    /// The result has not come however often it was asked for: the learner asks for it again, or goes back to the
    /// lobby, where the server counts the battle as it ended.
    void onResultFailed(const Callback<>& askAgain);
    void leaveWithoutResult();
    /// Tells the server that the battle is left without its result, once; true if it had not been told yet. `taken`
    /// runs once the server has taken the notice.
    bool noteLeftWithoutResult(const Callback<>& taken);
    /// The battle is over and its result neither shown nor given up yet.
    bool awaitsResult() const { return IsEnd && UpdateBattle; }
    void onItemUsed(int itemIndex, const ThPacket::Battle::BattleItemUseAck& ack);
    Routine frames();
    /// The time-over: the battle is over without a result to show, and the lobby comes back.
    void endWithoutResult();
    Routine returnAfterTimeOver();

    BattleGameInfo m_info;
    BattleUIHUD m_myHud{true, this};
    BattleUIHUD m_otherHud{false, this};
    BattleQuestions m_questions{*this};
    BattleUIGameItemSlotControl m_items{this};
    BattleUIResult m_result{this};
    Sentence* m_sentence = nullptr;
    std::optional<InputBlock> m_touchBlock;
    Routine m_wait;
    bool UpdateBattle = false;
    bool IsStart = false;
    /// Counts the battles started, so that a final attack that one called for does not end the next.
    int m_battles = 0;
    bool IsEnd = false;
    bool m_shown = false;
    bool m_blurred = false;
    bool m_timeOver = false;
    bool m_waitingForCards = false;
    double updateTime = 0;
};
