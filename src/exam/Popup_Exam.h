#pragma once

#include "engine/Absence.h"
#include "engine/MadeCount.h"
#include "exam/ExamQuestionUI.h"
#include "exam/ExamResultUI.h"
#include "exam/ExamScore.h"
#include "exam/ExamStartUI.h"
#include "model/OpenUnitTry.h"
#include "ui/popup/PopupBase.h"

/// The numbers of one run; the result screens show them.
struct ExamData {
    ContentsType ContentsType{};
    Grade Grade = Grade::F;
    int UserScore = 0;
    int CardIndexMin = 0;
    int CardIndexMax = 0;
    int Duration = 0; ///< Seconds left.
    int CorrectCount = 0;
    int StartDuration = 0;
    int QuestionCount = 0;

    /// Seconds used.
    int GetTime() const { return std::max(StartDuration - Duration, 0); }
    QString GetGradeString() const { return ExamGrade::name(Grade); }
};

/// The timed proficiency exam over cards of one course, graded F to A+. It opens over the current scene and stays
/// there across scene loads. A quiz quest is the same paper over a unit's cards, whose result the quest keeps.
class Popup_Exam : public PopupBaseImpl, public SingletonPopupBase<Popup_Exam> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList questions READ questionItems NOTIFY questionsChanged)
    /// How many of the questions the paper shows made: all of them once the exam runs.
    Q_PROPERTY(int builtQuestions READ builtQuestions NOTIFY builtQuestionsChanged)
    /// Whether the paper's head and the bar below it are made: in the frame after the exam opens, under its cover.
    Q_PROPERTY(bool headBuilt MEMBER m_isHeadBuilt NOTIFY headBuiltChanged)
    Q_PROPERTY(ExamStartUI* start READ start CONSTANT)
    Q_PROPERTY(ExamTopUI* topBar READ topBar CONSTANT)
    Q_PROPERTY(ExamResultUI* result READ result CONSTANT)
    Q_PROPERTY(ExamResultDataUI* resultData READ resultData CONSTANT)
    Q_PROPERTY(QString timer MEMBER m_timerText NOTIFY changed)
    Q_PROPERTY(bool paperShown MEMBER m_isPaperShown NOTIFY changed)
    Q_PROPERTY(bool playBarShown MEMBER m_isPlayBarShown NOTIFY changed)
    Q_PROPERTY(bool afterResultShown MEMBER m_isAfterResultShown NOTIFY changed)
    Q_PROPERTY(bool retryShown MEMBER m_isRetryShown NOTIFY changed)
    Q_PROPERTY(bool goldKeyShown MEMBER m_isGoldKeyShown NOTIFY changed)
    Q_PROPERTY(QString retryGoldkeyCount MEMBER m_retryGoldkeyCount NOTIFY changed)
    Q_PROPERTY(bool shareShown MEMBER m_isShareShown NOTIFY changed)
    Q_PROPERTY(QString hashtags MEMBER m_hashtags NOTIFY changed)
    Q_PROPERTY(bool littleTime MEMBER m_isLittleTime NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(QString grade READ grade NOTIFY changed)
public:
    using Data = ExamData;
    using CardPtr = std::shared_ptr<Card>;

    static constexpr int DefaultRoomCount = 20;
    static constexpr int DefaultQuestCount = 15;
    static constexpr int m_HurryUpTime = 10;
    static constexpr int LowTimeSound = 3;
    static constexpr auto ShareText = "Lumora English";

    Popup_Exam();
    ~Popup_Exam() override;

    static Popup_Exam* Create(ContentsType contentsType, QList<CardPtr> cards, int minCardIndex, int maxCardIndex,
                              bool isQuest, int weeklyScore);
    /// The paper over those cards; `opened` gets it, or nothing when no card could be had. Its start screen shows
    /// `weeklyScore` as the week's best.
    static void Create(ContentsType contentsType, const QList<BasicCardInfoPtr>& cardInfos,
                       const Callback<Popup_Exam*>& opened = {}, int weeklyScore = 0);
    /// The paper over the cards of those indexes that the learner has; `opened` gets it, or nothing when no card
    /// could be had.
    static void Create(ContentsType contentsType, int cardIndexMin, int cardIndexMax,
                       const Callback<Popup_Exam*>& opened = {});
    static void Create(ContentsType contentsType, const QList<int>& cardIndexes);
    /// Opens the classroom quiz's try that the device kept: the same paper with its answers, on what is left of its
    /// clock, or marked as the clock would have marked it once that has run out. It has been paid for. `opened` gets
    /// it, or nothing when no card could be had.
    /// A paper of which a card cannot be had is marked as it was kept once it is over, handed in or out of time;
    /// while it runs it is laid out afresh over `unitCards` on the same try and clock.
    static void Resume(const OpenUnitTry& open, const QList<BasicCardInfoPtr>& unitCards,
                       const Callback<Popup_Exam*>& opened = {});

    bool IsPass = false;
    bool IsQuizQuest = false;
    bool IsRetryInQuiz = false;
    int Type1Count = 0;
    int Type2Count = 0;
    int s_MaxQuestionCount = DefaultRoomCount;
    QList<CardPtr> Cards;
    Data data;
    /// Set by the tutorial's step: closing the exam in the tutorial moves the tutorial on instead of going home.
    Callback<> OnTutorialNext;

    void Init(ContentsType contentsType, QList<CardPtr> cards, int cardIndexMin, int cardIndexMax, int weeklyScore);
    Q_INVOKABLE void PlayExam(int duration);
    Q_INVOKABLE void OnClickSubmit();
    void StopTimer();
    bool Score();
    void SetGrade(int score);
    void ShowScore();
    void SetInteractable(bool interactable);
    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickShare();
    Q_INVOKABLE void OnClickClose() override;
    void Timer();

    bool AllSelected() const;
    int RemainQuestionCount() const;
    bool isRunning() const { return m_IsStart; }
    int score() const { return data.UserScore; }
    QString grade() const { return data.GetGradeString(); }

    /// Only one listening question plays at a time.
    void stopQuestionSounds();
    /// The analytics name of the run.
    QString runType() const;
    void showPlayBar();
    void showAfterResultBar(int retryGoldkey);
    void setPaperShown(bool isShown);

    QList<ExamQuestionUI*> questions() const { return m_Questions; }
    QVariantList questionItems() const;
    ExamStartUI* start() { return &m_start; }
    ExamTopUI* topBar() { return &m_topUI; }
    ExamResultUI* result() { return &m_result; }
    ExamResultDataUI* resultData() { return &m_resultData; }

    bool survivesClearAll() const override { return true; }
    bool blocksBackKey() const override { return m_result.isGrading(); }
    bool survivesSceneLoad() const override { return true; }
    /// The paper runs against its clock over home: what opens by itself there, as the news of an arrival, waits.
    bool holdsQueue() const override { return true; }

signals:
    void changed();
    void questionsChanged();
    void builtQuestionsChanged();
    void headBuiltChanged();
    /// The paper is to be shown from its top.
    void scrollToTop();

protected:
    void InitInstance() override;
    void OnDestroy() override;

private:
    Routine runClock();
    Routine buildPaper();
    /// Has the paper's head made, once.
    void buildHead();
    int builtQuestions() const { return m_builtQuestions.count(); }
    void onPaused();
    void onResumed();
    void logQuestionRecords();
    void retryAfter(int weeklyScore);
    /// Lays out the paper of a new try, or of the `kept` one: in the cards' order when `isInOrder`, else shuffled and
    /// cut to the paper's length.
    void lay(ContentsType contentsType, QList<CardPtr> cards, int cardIndexMin, int cardIndexMax, int weeklyScore,
             const std::optional<OpenUnitTry>& kept, bool isInOrder);
    /// Goes on with the kept try: over its own cards, in their order, with its answers, when `isAsKept`; else over a
    /// fresh paper of those cards.
    void resume(ContentsType contentsType, QList<CardPtr> cards, const OpenUnitTry& open, bool isAsKept);
    /// Runs the paper's clock from `left` of its `whole` seconds.
    void play(int left, int whole);
    void makeQuestion(int index);
    struct Marks {
        int score = 0;
        int right = 0;
    };
    /// What the paper's answers get with that time left.
    Marks marks(int secondsLeft) const;
    /// Writes the classroom quiz's try to the device as it stands, while it waits for its result.
    void keepTry();
    /// Its result is taken: the device lets the try go.
    void letTryGo();

    friend class ExamResultUI;

    ExamStartUI m_start{*this};
    ExamTopUI m_topUI;
    ExamResultUI m_result{*this};
    ExamResultDataUI m_resultData{*this};
    /// Each set up only as the paper makes it, from the card beside it.
    QList<ExamQuestionUI*> m_Questions;
    QList<CardPtr> m_paperCards;
    Routine m_clock;
    Routine m_buildingPaper;
    MadeCount m_builtQuestions{[this](int index) { makeQuestion(index); }};
    /// The paid try that this paper is, while the device keeps it.
    std::optional<OpenUnitTry> m_try;
    /// The kept try came back over and without its cards: it is marked as it was kept, over no paper.
    bool m_isMarkedAsKept = false;
    /// The questions of a kept try, as they were, while the paper is made again.
    QJsonArray m_keptQuestions;
    bool m_isHeadBuilt = false;
    bool m_IsStart = false;
    Absence m_absence;
    bool m_HurryUpAction = false;
    QPointer<QObject> m_SubmittedPopup;
    QString m_timerText;
    bool m_isPaperShown = true;
    bool m_isPlayBarShown = true;
    bool m_isAfterResultShown = false;
    bool m_isRetryShown = true;
    bool m_isGoldKeyShown = false;
    QString m_retryGoldkeyCount;
    bool m_isShareShown = false;
    QString m_hashtags;
    bool m_isLittleTime = false;
};
