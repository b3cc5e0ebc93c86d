#pragma once

#include "core/AudioClip.h"
#include "core/LatestAnswer.h"
#include "core/Singleton.h"
#include "engine/Absence.h"
#include "engine/Routine.h"
#include "exam/placement/PlacementLearningResultUI.h"
#include "lesson/questions/inputs/ExampleControl.h"
#include "tables/aids/LearningAidTables.h"
#include "ui/popup/PopupBase.h"
#include "ui/popup/PopupBaseManager.h"

#include <map>
#include <optional>

/// The levels of the last placement test, kept after its popup has gone.
struct PlacementGrades : NonMonoSingletonBase<PlacementGrades> {
    int startGrade = 0;
    int resultGrade = 0;
};

/// The placement test: timed questions whose level goes up one with each answer that is right in time and down one
/// otherwise; after a fixed number of them the answers give a level from 0 to 10.
class Popup_PlacementLearning : public PopupBaseImpl,
                                public SingletonPopupBase<Popup_PlacementLearning>,
                                public ExampleOwner {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString remainTime MEMBER m_remainTimeText NOTIFY changed)
    Q_PROPERTY(QString question0 MEMBER m_question0 NOTIFY changed)
    Q_PROPERTY(QString question1 MEMBER m_question1 NOTIFY changed)
    Q_PROPERTY(bool question1Shown MEMBER m_isQuestion1Shown NOTIFY changed)
    Q_PROPERTY(QString pictureUrl MEMBER m_pictureUrl NOTIFY changed)
    Q_PROPERTY(bool pictureShown MEMBER m_isPictureShown NOTIFY changed)
    Q_PROPERTY(bool speakerShown MEMBER m_isSpeakerShown NOTIFY changed)
    Q_PROPERTY(bool speakerOn MEMBER m_isSpeakerOn NOTIFY changed)
    Q_PROPERTY(bool guideShown MEMBER m_isGuideShown NOTIFY changed)
    Q_PROPERTY(bool clickable MEMBER m_isClickable NOTIFY changed)
    Q_PROPERTY(ButtonsState buttonsState MEMBER m_buttonsState NOTIFY changed)
    Q_PROPERTY(int buttonsRun MEMBER m_buttonsRun NOTIFY changed)
    Q_PROPERTY(int stepCount MEMBER m_QuestionCount NOTIFY changed)
    Q_PROPERTY(int activeStep MEMBER m_activeStep NOTIFY changed)
    Q_PROPERTY(QVariantList examples READ examples CONSTANT)
    Q_PROPERTY(ExampleControl* iDontKnow READ iDontKnow CONSTANT)
    Q_PROPERTY(PlacementLearningResultUI* result READ result CONSTANT)
public:
    enum class ButtonsState { Hidden, Leaving, Entering };
    Q_ENUM(ButtonsState)

    static constexpr int s_StartLevel = 1;
    static constexpr int s_EndLevel = 10;
    static constexpr int ButtonCount = 4;
    static constexpr int DefaultQuestionCount = 5;
    static constexpr int DefaultExtraTime = 5;

    Popup_PlacementLearning();
    ~Popup_PlacementLearning() override;

    static Popup_PlacementLearning* Create(int difficulty);
    /// The start level that a learner's answer to "how much do you know" chooses, from the remote list of levels.
    static int StartLevelFor(int buttonIndex);

    static int s_StartGrade() { return PlacementGrades::Instance().startGrade; }
    static int s_ResultGrade() { return PlacementGrades::Instance().resultGrade; }

    /// Set by whoever opened the test: the result's button closes the test and then runs it.
    Callback<> OnFinished;

    void Init(int startDifficulty);
    void OnSubmitExample(ExampleControl& button);
    Q_INVOKABLE void OnClickCloseGuide();
    Q_INVOKABLE void OnClickSpeaker();
    std::shared_ptr<const PlacementLearningTableInfo> CurrentQuestion() const { return m_CurrentQuestion; }

    /// Splits the wrong answers' text: "[a,b, c,d]" gives a, "b, c" and d.
    static QStringList wrongAnswers(const QString& text);
    /// The answers a question offers before shuffling: the right one first, then as many wrong ones as fit.
    static QStringList offeredAnswers(const QString& right, const QString& wrongText);
    /// The level that the answers give.
    static int resultGrade(const QList<std::shared_ptr<const PlacementLearningTableInfo>>& success,
                           const QList<std::shared_ptr<const PlacementLearningTableInfo>>& fail, int questionCount);

    bool acceptsClicks() const override { return m_isClickable; }
    /// Each question runs against its clock: what opens by itself meanwhile, as the news of an arrival, waits.
    bool holdsQueue() const override { return true; }
    void OnClickExample(ExampleControl& example) override { OnSubmitExample(example); }

    QVariantList examples() const;
    ExampleControl* iDontKnow() { return &m_iDontKnow; }
    PlacementLearningResultUI* result() { return &m_result; }

signals:
    void changed();

protected:
    void InitInstance() override;
    void OnDestroy() override;

private:
    using Question = std::shared_ptr<const PlacementLearningTableInfo>;

    Question GetQuestion(int difficultyType);
    Routine PlayTest();
    Routine animateButtons(QStringList answers, bool isFirst, bool isSound);
    Routine Grade(QString userAnswer);
    Routine QuestionTimer();
    /// Takes seconds off the question's clock; a question whose time runs out is one the learner did not know.
    void countDown(int seconds);
    void SetResultGrade();
    void SetTimer();
    void StopTimer();
    void onResumed();
    void PlayQuestionSound();
    void endTest();
    QStringList answerList() const;
    void blockInput(bool isBlocked);

    PlacementLearningResultUI m_result{*this};
    std::vector<std::unique_ptr<ExampleControl>> m_tg_Examples;
    ExampleControl m_iDontKnow;
    Question m_CurrentQuestion;
    std::map<int, QList<Question>> m_QuestionData;
    QList<Question> m_SuccessQuestions;
    QList<Question> m_FailQuestions;
    int m_CurrentDifficultyType = s_StartLevel;
    int m_RemainQuestionCount = 0;
    int m_RemainTime = 0;
    int m_QuestionCount = DefaultQuestionCount;
    int m_activeStep = 0;
    AudioClipPtr m_AudioClip;
    LatestAnswer m_sounds; ///< only the sound of the question shown lands
    Routine m_timer;
    Absence m_absence; ///< while the question's clock runs and the game is away
    Routine m_test;
    Routine m_buttons;
    std::optional<InputBlock> m_inputBlock;
    QString m_remainTimeText;
    QString m_question0;
    QString m_question1;
    bool m_isQuestion1Shown = false;
    QString m_pictureUrl;
    bool m_isPictureShown = false;
    bool m_isSpeakerShown = false;
    bool m_isSpeakerOn = false;
    bool m_isGuideShown = false;
    bool m_isClickable = false;
    ButtonsState m_buttonsState = ButtonsState::Hidden;
    int m_buttonsRun = 0;
};
