#pragma once

#include "lesson/checking/UICheckingExplanation.h"
#include "lesson/engine/UILearningBase.h"
#include "shop/ConsumeEffect.h"

class LearningManager;

/// The panel under a finished answer. It hands the answer in, or has it looked over for a price, and after a wrong
/// one offers the retry and the explanation.
class UIChecking : public UILearningBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(State state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(bool judgedRight MEMBER m_isJudgedRight NOTIFY changed)
    Q_PROPERTY(bool comboCounts READ countsCombo NOTIFY changed)
    Q_PROPERTY(bool errorCheckOffered READ isErrorCheckOffered NOTIFY changed)
    Q_PROPERTY(int errorCheckPrice MEMBER m_errorCheckPrice NOTIFY changed)
    Q_PROPERTY(bool explanationOffered MEMBER m_isExplanationOffered NOTIFY changed)
    Q_PROPERTY(bool answerTakesTaps MEMBER m_answerTakesTaps NOTIFY changed)
    Q_PROPERTY(UICheckingExplanation* explanation MEMBER IncorrectExplanation CONSTANT)
    Q_PROPERTY(ConsumeEffect* spend MEMBER m_spend CONSTANT)
public:
    enum class State { Submit, Checking, Retry };
    Q_ENUM(State)

    explicit UIChecking(LearningManager& manager);

    /// Takes a checking step.
    void Init(LearningBase* learning) override;
    void Pass() override { OnClickComplete(); }

    Q_INVOKABLE void OnClickComplete();
    /// The error check: marks what is wrong without putting it right, and spares the combo.
    Q_INVOKABLE void OnClickCheckWrong();
    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickExplanation();
    Q_INVOKABLE void OnClickStudyQuestion() { IncorrectExplanation->OnClickStudyQuestion(); }
    /// Turns the wrong words into the right ones, and back.
    Q_INVOKABLE void OnClickCheckAnswer();

    /// Empty until the answer is handed in; false for an error check.
    std::optional<bool> IsCheckCorrect;
    UICheckingExplanation* IncorrectExplanation = new UICheckingExplanation(this);

signals:
    void changed();

private:
    static bool countsCombo();
    bool isErrorCheckOffered() const;
    void onActiveChanged();
    void submit(bool isPlainCheck);
    void logTutorialMistake();
    Routine PlayDirection();
    void acceptAnswer();
    void offerRevival();
    void offerRetry();
    void explainFirstLevelSentence();

    LearningManager& m_manager;
    ConsumeEffect* m_spend = new ConsumeEffect(this);
    State m_state = State::Submit;
    int m_errorCheckPrice = 0;
    bool m_isJudgedRight = false;
    bool m_isExplanationOffered = false;
    bool m_answerTakesTaps = false;
    int m_WrongAnswerCountInLearning = 0;
};
