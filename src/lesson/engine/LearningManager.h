#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "lesson/engine/LearningBase.h"
#include "lesson/result/Popup_BreakAway.h"
#include "tables/CommonConfigTable.h"

#include <QtQml/qqmlregistration.h>

class AnswerCombo;
class LearningOptionControl;
class LearningStepControl;
class LessonHeader;
class LessonQuestions;
class SpeakingScreen;
class UIChecking;
class UILearningBase;
struct PlannedStep;

/// Teaches the card in LearningInfo as a list of steps, and owns the screens that they share. It lives as long as the
/// lesson scene.
class LearningManager : public QObject, public GenericMonoSingleton<LearningManager>, public StepOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_MOC_INCLUDE("lesson/bars/LearningOptionControl.h")
    Q_MOC_INCLUDE("lesson/bars/LearningStepControl.h")
    Q_MOC_INCLUDE("lesson/checking/AnswerCombo.h")
    Q_MOC_INCLUDE("lesson/checking/UIChecking.h")
    Q_MOC_INCLUDE("lesson/engine/LessonHeader.h")
    Q_MOC_INCLUDE("lesson/questions/LessonQuestions.h")
    Q_PROPERTY(bool ignoreUI READ IgnoreUI NOTIFY ignoreUIChanged)
    Q_PROPERTY(LessonHeader* header MEMBER Header CONSTANT)
    Q_PROPERTY(LearningStepControl* stepBar MEMBER StepBar CONSTANT)
    Q_PROPERTY(LearningOptionControl* option MEMBER Option CONSTANT)
    Q_PROPERTY(AnswerCombo* combo MEMBER Combo CONSTANT)
    Q_PROPERTY(LessonQuestions* questions MEMBER questions CONSTANT)
    Q_PROPERTY(UIChecking* checking MEMBER CheckingPanel CONSTANT)
    Q_PROPERTY(UILearningBase* speaking READ speakingScreen CONSTANT)
    Q_PROPERTY(UILearningBase* result MEMBER UIResult CONSTANT)
public:
    static constexpr int CheckIncorrectMaxCount = CommonConfigTable::MostErrorChecks;

    ~LearningManager() override;

    /// Begins the lesson that LearningInfo describes: in place if the lesson scene is showing, or else by loading it.
    static void start();

    /// Throws the last card's steps away, builds this card's, and starts the first after a fade.
    void Init();

    /// A step that lives until the next Init().
    template <std::derived_from<LearningBase> T>
    T* CreateLearning() {
        auto* step = new T(*this);
        step->setParent(this);
        return step;
    }

    /// The step in the list, also while its checking step runs. Null if there is none.
    LearningBase* CurrentLearning() const { return LearningList.value(StepCount); }
    StudyStepType CurrentStep() const;
    /// The list's first step of a kind, or null.
    LearningBase* findStep(StudyStepType kind) const;
    /// Only the result follows.
    bool IsLastStudy() const { return StepCount + 2 >= LearningList.size(); }
    float GetTotalLearningTime() const;
    /// Whether right answers raise the combo in this room.
    static bool IsPlusCombo();

    void NextStep();
    /// Starts the current step again.
    void PreviousStep();
    /// If the checking panel is showing, hides it so that the learner can change the answer. False if it was not.
    bool leaveChecking();

    void SetTitle(const QString& title);
    void EnableUI(bool on);
    /// Whether the lesson ignores touches. Popups above it still take them.
    bool IgnoreUI() const { return m_ignoreUI; }
    void SetIgnoreUI(bool ignore);

    void Hint(int price);
    /// Plays the card's sound again, unless it is still playing.
    bool ListeningRepeat(int price);
    void UseGoldKey(GoldKeyUseType type, int count);
    /// Speaks an answer piece with the device's voice, as loud as the native speakers' voices.
    static void PlayTTS(const QString& text);

    Q_INVOKABLE void OnClickClose();
    void OnClickAndroidBackButton();
    /// How the learner last asked to leave the lesson: by the back key or by the close button.
    Popup_BreakAway::ShowType ExitType() const { return m_ShowType; }
    /// Opens the popup from which the review was started.
    static void reopenReviewStart();
    Q_INVOKABLE void OnClickGuide();

    UIQuestionBase* questionCard() const override;

    QList<LearningBase*> LearningList;
    int StepCount = 0;
    bool IsInitialized = false;
    /// The chunk of a word card's sentence that holds the word.
    QString HintVoca;
    int CheckIncorrectCount = 0;
    int StartComboCount = 0;
    bool AskedStudyQuestion = false;

    // The screens, all children of the manager.
    LessonQuestions* questions = nullptr;
    UIChecking* CheckingPanel = nullptr;
    SpeakingScreen* UISpeaking = nullptr;
    UILearningBase* UIResult = nullptr;
    LearningOptionControl* Option = nullptr;
    LearningStepControl* StepBar = nullptr;
    LessonHeader* Header = nullptr;
    AnswerCombo* Combo = nullptr;

signals:
    void ignoreUIChanged();

private:
    void InitInstance() override;
    UILearningBase* speakingScreen() const;

    void prepareHeader();
    void Tutorial();
    void CreateKeyVoca();
    void discardSteps();
    void buildSteps();
    LearningBase* createStep(const PlannedStep& plan);
    void fadeIn();

    void listenToBackKey();
    void askToLeave(bool isByBackKey);
    void goHome();
    void leaveEarly();
    void leave();

    void onStepStarted(LearningBase& step) override;
    void onStepFinished(LearningBase& step) override;

    bool m_ignoreUI = false;
    /// The pictures of the cards taught here, read whole for the lesson.
    QStringList m_cardPictures;
    /// Their reading, stopped with the lesson so that none arrives after it.
    QList<Routine> m_picturePreloads;
    Popup_BreakAway::ShowType m_ShowType = Popup_BreakAway::ShowType::Close;
};
