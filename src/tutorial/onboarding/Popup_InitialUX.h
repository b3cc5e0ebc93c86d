#pragma once

#include "tutorial/onboarding/OnboardingPanels.h"
#include "ui/popup/PopupBase.h"

#include <QVariant>

/// The one screen of the first run: the guide character talks, the learner's avatar stands beside it, buttons or
/// tags offer choices, a bar shows the step, and one panel at a time fills the middle. The tutorial's graph fills it
/// anew for each of its steps, and hears which button was pressed.
class Popup_InitialUX : public PopupBaseImpl, public SingletonPopupBase<Popup_InitialUX> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int type READ typeNumber NOTIFY changed)
    Q_PROPERTY(int background READ backgroundNumber NOTIFY changed)
    Q_PROPERTY(int step MEMBER m_StepIndex NOTIFY changed)
    Q_PROPERTY(int version MEMBER m_Version NOTIFY changed)
    Q_PROPERTY(bool npcShown MEMBER m_isNpcShown NOTIFY changed)
    Q_PROPERTY(bool pcShown MEMBER m_isPcShown NOTIFY changed)
    Q_PROPERTY(bool lower MEMBER m_isLower NOTIFY changed)
    Q_PROPERTY(NewAvatarController* pcAvatar READ pcAvatar NOTIFY changed)
    Q_PROPERTY(Bubble bubble MEMBER m_bubble NOTIFY changed)
    Q_PROPERTY(QString bubbleText MEMBER m_typedText NOTIFY typed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString pcText MEMBER m_pcText NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER m_isButtonGroupShown NOTIFY changed)
    Q_PROPERTY(QStringList buttonTexts MEMBER m_buttonTexts NOTIFY changed)
    Q_PROPERTY(bool previousShown MEMBER m_isPreviousShown NOTIFY changed)
    Q_PROPERTY(bool nextShown MEMBER m_isNextShown NOTIFY changed)
    Q_PROPERTY(bool tagsShown MEMBER m_isTagGroupShown NOTIFY changed)
    Q_PROPERTY(QStringList tagTexts MEMBER m_tagTexts NOTIFY changed)
    Q_PROPERTY(bool chestShown MEMBER m_isChestShown NOTIFY changed)
    Q_PROPERTY(bool guideCanvasShown MEMBER m_isGuideCanvasShown NOTIFY changed)
    Q_PROPERTY(bool courseIntroShown MEMBER m_isCourseIntroShown NOTIFY changed)
    Q_PROPERTY(int courseType MEMBER m_courseTypePanel NOTIFY changed)
    Q_PROPERTY(Intro intro MEMBER m_introPanel NOTIFY changed)
    Q_PROPERTY(InitialTutorialCreateAvatar* createAvatar READ createAvatar CONSTANT)
    Q_PROPERTY(InitialTutorialReward* reward READ reward CONSTANT)
    Q_PROPERTY(InitialTutorialSelectCourse* selectCourse READ selectCourse CONSTANT)
    Q_PROPERTY(InitialTutorialCourseInterest* interest READ interest CONSTANT)
    Q_PROPERTY(InitialTutorialQuizQuiz* quiz READ quiz CONSTANT)
    Q_PROPERTY(InitialTutorialTypeSelect* typeSelect READ typeSelect CONSTANT)
    Q_PROPERTY(InitialTutorialTypeSelected* typeSelected READ typeSelected CONSTANT)
    Q_PROPERTY(InitialTutorialCategoriesSelect* categories READ categories CONSTANT)
    Q_PROPERTY(InitialTutorialSelectSlotAnimCourse* slotAnim READ slotAnim CONSTANT)
public:
    // clang-format off
    enum class PopupType {
        Initial, Conversation, CreateAvatar, Survey, Reward, SelectCourse, Interest, CourseIntro, QuizKing,
        SelectRandomCourse, LevelTest, CourseType, CourseType_Sentence, CourseType_Voca, CourseType_Challenge,
        ChunkIntro, SpeechIntro, SelectCourseType, SelectedCourseType, ChallengeIntro, GraphIntro, CategoriesSelect,
        SelectSlotAnimCourse,
    };
    // clang-format on
    Q_ENUM(PopupType)
    enum class BackgroundType { Playground, CreateAvatar, Lab, Reward, Gradation, Gradation_Lower, None = 99 };
    enum class TextArgType { None, ContentsType, Number, TutorialCardVoca, TutorialCardSentence };
    Q_ENUM(TextArgType)
    /// Which bubble the words are in.
    enum class Bubble { Hidden, Npc, PortraitLeft, PortraitRight };
    Q_ENUM(Bubble)
    /// The panels without a controller of their own.
    enum class Intro { Nothing, Speech, Challenge, Graph, Chunk };
    Q_ENUM(Intro)

    /// What a screen shows; each Init replaces the whole screen.
    struct Screen {
        PopupType type = PopupType::Initial;
        BackgroundType bgType = BackgroundType::Playground;
        int step = -1;
        bool npc = true;
        QString npcMessage;
        /// A course, a text, or nothing: what "{0}" in the guide's words stands for.
        QVariant argData;
        bool portrait = false;
        bool isRight = false;
        bool pc = false;
        QString pcMessage;
        QStringList examples;
        bool isShowButtonsUI = false;
        bool isShowTagsUI = false;
        bool previous = false;
        bool next = false;
        int rewardItemIndex = 0;
        bool showChest = false;
        bool isSelectCourseType = false;
        bool textOff = false;
    };

    Popup_InitialUX();

    void Init(const Screen& screen);
    /// Starts or resumes the survey, and shows its question; gives false, showing nothing new, when there is no
    /// survey.
    bool InitSurvey(PopupType type, BackgroundType bgType, int step);
    void NextQuestion(int selectedIndex);
    void PreviousQuestion();

    void SetBackground(BackgroundType type);
    void SetStep(int stepValue);
    void SetAvatars(bool npc, bool pc, bool isLower);
    void SetNPCBubble(bool active, const QString& message, const QVariant& argData, bool isPortrait,
                      bool isRightPosition, bool textOff);
    void ShowText();
    void SetPCBubble(bool active, const QString& message);
    void SetButtons(bool active, const QStringList& examples, bool previous, bool next);
    void SetTags(bool active, const QStringList& examples);
    /// What the panels do once the learner has chosen.
    void showNext(bool shown);
    void showNextAndButtons(bool shown);
    void setGuideCanvasShown(bool shown);

    Q_INVOKABLE void OnClickButton(int number);
    Q_INVOKABLE void OnClickTags(int index);
    Q_INVOKABLE void OnClickPrevious();
    Q_INVOKABLE void OnClickNext();

    PopupType Type() const { return m_Type; }
    int typeNumber() const { return int(m_Type); }
    int backgroundNumber() const { return int(m_BGType); }
    NewAvatarController* pcAvatar() const { return m_newAvatar; }
    InitialTutorialCreateAvatar* createAvatar() { return &m_createAvatar; }
    InitialTutorialReward* reward() { return &m_reward; }
    InitialTutorialSelectCourse* selectCourse() { return &m_selectCourse; }
    InitialTutorialCourseInterest* interest() { return &m_interest; }
    InitialTutorialQuizQuiz* quiz() { return &m_quiz; }
    InitialTutorialTypeSelect* typeSelect() { return &m_typeSelect; }
    InitialTutorialTypeSelected* typeSelected() { return &m_typeSelected; }
    InitialTutorialCategoriesSelect* categories() { return &m_categories; }
    InitialTutorialSelectSlotAnimCourse* slotAnim() { return m_selectCourse.slotAnim(); }
    /// The whole text of the bubble, typed or not.
    const QString& text() const { return m_Text; }

    bool blocksBackKey() const override { return true; }

    /// Opens the word quiz's practice against robots; half a second later the tutorial hears `event`.
    static void startPracticeQuiz(const QString& event);

signals:
    void changed();
    void typed();

protected:
    void OnDestroy() override;

private:
    void hidePanels();
    void showScreen(const Screen& screen);
    Screen surveyScreen(const SurveyQuestion& question) const;
    Routine blockInput(double seconds);
    Routine typeText(QString text, bool reportsWelcome);
    void stopTyping();
    void sendButton(int index);
    bool isSurvey() const { return m_Type == PopupType::Survey; }
    /// Whether the graph is still in the state that filled this screen. Once it has gone on, the screen stays until
    /// the next one or the next scene, but its buttons no longer answer: a second tap on Next would otherwise move
    /// on whatever state came after, such as the one that waits for home.
    bool isCurrent() const;

    PopupType m_Type = PopupType::Initial;
    BackgroundType m_BGType = BackgroundType::Playground;
    int m_StepIndex = -1;
    int m_Version = 1;
    QString m_filledIn;
    bool m_isNpcShown = false;
    bool m_isPcShown = false;
    bool m_isLower = false;
    NewAvatarController* m_newAvatar = nullptr;
    Bubble m_bubble = Bubble::Hidden;
    QString m_Message;
    QString m_Text;
    QString m_typedText;
    QVariant m_ArgData;
    QString m_pcText;
    bool m_isButtonGroupShown = false;
    QStringList m_buttonTexts;
    bool m_isPreviousShown = false;
    bool m_isNextShown = false;
    bool m_isTagGroupShown = false;
    QStringList m_tagTexts;
    bool m_isChestShown = false;
    bool m_isGuideCanvasShown = false;
    bool m_isCourseIntroShown = false;
    int m_courseTypePanel = -1;
    Intro m_introPanel = Intro::Nothing;
    Routine m_inputBlock;
    Routine m_typing;
    InitialTutorialCreateAvatar m_createAvatar{this};
    InitialTutorialReward m_reward{this};
    InitialTutorialSelectCourse m_selectCourse{this};
    InitialTutorialCourseInterest m_interest{this};
    InitialTutorialQuizQuiz m_quiz{this};
    InitialTutorialTypeSelect m_typeSelect{this};
    InitialTutorialTypeSelected m_typeSelected{this};
    InitialTutorialCategoriesSelect m_categories{this};
};
