/*
 * Gives QML the result screen's data, flags and commands. The Result step works out the outcome
 * first and hands itself over through Init; the texts and numbers then travel in one
 * ResultSummary, announced by filled, while the flags for what is visible or playing share the
 * signal changed. QML calls the OnClick methods back. OnClickComplete picks one of the private
 * continue and end methods from the room and the step's decision, and the tutorial and review ways
 * on meet in beginLessonOn. The child controls are exposed as constant pointers, so news about
 * them has to come from the controls themselves.
 */
#pragma once

#include "cards/BadgeControl.h"
#include "engine/audio/AudioSource.h"
#include "lesson/checking/UICheckingExplanation.h"
#include "lesson/engine/UILearningBase.h"
#include "lesson/result/CardQnAControl.h"
#include "lesson/result/ResultBubbles.h"
#include "lesson/result/ResultScores.h"
#include "profile/NotificationsBadgeControl1.h"
#include "profile/UserExpGage.h"

// Pointers and references to these are enough here. The generated meta-object code needs the full
// LearningManager for the manager property, and gets it through Q_MOC_INCLUDE.
class LearningManager;
class Result;
class UIQuestion;

/// What the result screen says of one card.
struct ResultSummary {
    // A gadget has properties but no signals, so QML cannot follow a single field. After a change
    // the whole summary has to be announced through UIResult::filled.
    Q_GADGET
    QML_VALUE_TYPE(resultSummary)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString interpretation MEMBER interpretation)
    Q_PROPERTY(QString vocabulary MEMBER vocabulary)
    Q_PROPERTY(QString tips MEMBER tips)
    Q_PROPERTY(bool wordOnly MEMBER isWordOnly)
    Q_PROPERTY(bool pictureCard MEMBER isPictureCard)
    Q_PROPERTY(bool explained MEMBER isExplained)
    Q_PROPERTY(bool hasVoice MEMBER hasVoice)
    Q_PROPERTY(int score MEMBER score)
    Q_PROPERTY(int combo MEMBER combo)
    Q_PROPERTY(int exp MEMBER exp)
    Q_PROPERTY(bool expDoubled MEMBER isExpDoubled)
    Q_PROPERTY(QVariantList skills MEMBER skills)
    Q_PROPERTY(QString continueText MEMBER continueText)
public:
    /// The sentence, or the word in a word-only course.
    QString headline;
    QString interpretation;
    QString vocabulary;
    QString tips;
    bool isWordOnly = false;
    bool isPictureCard = false;
    /// The card has explanations, which get a tab.
    bool isExplained = false;
    /// The learner's own recording can be played.
    bool hasVoice = false;
    int score = 0;
    int combo = 0;
    int exp = 0;
    bool isExpDoubled = false;
    /// Each has a `name`, a `titleKey`, and the scores `own` and `average`.
    QVariantList skills;
    QString continueText;
};

/// The end of a card's lesson: what was won, how it compares, and the way on.
class UIResult : public UILearningBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_MOC_INCLUDE("lesson/engine/LearningManager.h")
    Q_PROPERTY(LearningManager* manager READ manager CONSTANT)
    Q_PROPERTY(ResultSummary summary READ summary NOTIFY filled)
    Q_PROPERTY(bool revealShown MEMBER m_isRevealShown NOTIFY changed)
    Q_PROPERTY(bool buttonsShown MEMBER m_areButtonsShown NOTIFY changed)
    Q_PROPERTY(bool stopShown MEMBER m_isStopShown NOTIFY changed)
    Q_PROPERTY(bool explanationShown MEMBER m_isExplanationShown NOTIFY changed)
    Q_PROPERTY(bool playingVoice MEMBER m_IsPlayingVoice NOTIFY changed)
    Q_PROPERTY(BadgeControl* badges MEMBER m_badges CONSTANT)
    Q_PROPERTY(UserExpGage* gauge MEMBER m_gauge CONSTANT)
    Q_PROPERTY(UICheckingExplanation* explanation MEMBER m_explanation CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* cardsLeft MEMBER m_cardsLeft CONSTANT)
    Q_PROPERTY(CardQnAControl* qna MEMBER m_qna CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* memoCount READ memoCount CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* questionCount READ questionCount CONSTANT)
    Q_PROPERTY(ResultNextGroupControl* nextGroup MEMBER m_nextGroup CONSTANT)
    Q_PROPERTY(ResultRecommendCourseControl* recommendation MEMBER m_recommendation CONSTANT)
public:
    // The manager is kept as a reference, so it must outlive the screen.
    explicit UIResult(LearningManager& manager);
    ~UIResult() override;

    /// Takes the Result step.
    void Init(LearningBase* learning) override;

    /// The continue button's text.
    static QString GetStopQuizReason(QuizStopType stopType);
    /// Whether the result previews the next card and may suggest another course.
    static bool IsShowRecommendCourse();
    /// Whether a popup is due.
    bool CheckNotification() const;

    Q_INVOKABLE void OnClickComplete();
    Q_INVOKABLE void OnClickSound();
    // Works as a toggle: a press while the recording plays stops it.
    Q_INVOKABLE void OnClickRepeatMyVoice();
    Q_INVOKABLE void OnClickTip();
    Q_INVOKABLE void OnClickMemo();
    Q_INVOKABLE void OnClickQuestion();
    Q_INVOKABLE void OnClickDictionary();
    Q_INVOKABLE void OnClickResult();
    Q_INVOKABLE void OnClickExplanation();

    LearningManager* manager() const { return &m_manager; }
    const ResultSummary& summary() const { return m_summary; }
    CardQnAControl* qna() const { return m_qna; }
    // This and questionCount read through m_qna, so they need that member to be built already.
    NotificationsBadgeControl1* memoCount() const { return m_qna->memoBadge(); }
    NotificationsBadgeControl1* questionCount() const { return m_qna->qnaBadge(); }

signals:
    void filled();
    // Shared by the five flag properties. Setting a member from C++ emits nothing by itself, so
    // the code that sets one must emit this afterwards, or QML keeps the old state.
    void changed();
    /// The numbers begin to count.
    void directionStarted();
    void barsStarted();
    void bonusWon(const QString& text, int position);

private:
    Result& step() const;
    UIQuestion& card() const;

    void summarize();
    void showStoredBadges();
    void showCardsLeft();
    void onHidden();

    Routine PlayResultDirection();
    void startCounting();
    void showButtons();
    Routine InitBonusScore();
    void FinalScore();
    void ShowNotification();
    bool isLevelUpDue() const;
    bool isTierDue() const;
    void logTutorialChallenge() const;

    void endTutorialLesson();
    void continueTutorial();
    void continueClassroom();
    void continueReview();
    void endReview();
    void endFriendRoom();
    /// Fetches the card, and runs `prepare` with it before its lesson begins.
    void beginLessonOn(const BasicCardInfoPtr& cardInfo, std::function<void(const std::shared_ptr<Card>&)> prepare);
    void stopVoice();

    LearningManager& m_manager;
    ResultSummary m_summary;
    QList<ResultScores::Skill> m_skills;

    // The controls are created along with the screen, with the screen as parent. QML reads them as
    // CONSTANT, so these pointers must not be replaced later.
    BadgeControl* m_badges = new BadgeControl(this);
    UserExpGage* m_gauge = new UserExpGage(this);
    UICheckingExplanation* m_explanation = new UICheckingExplanation(this);
    NotificationsBadgeControl1* m_cardsLeft = new NotificationsBadgeControl1(this);
    CardQnAControl* m_qna = new CardQnAControl(this);
    ResultNextGroupControl* m_nextGroup = new ResultNextGroupControl(this);
    ResultRecommendCourseControl* m_recommendation = new ResultRecommendCourseControl(this);

    // Stopped by OnClickComplete before the lesson moves on.
    Routine m_Timer;
    // Waits for the length of the recording and then ends the playback; stopVoice cancels it when
    // the playback ends sooner.
    Routine m_voicePlayback;
    // Separate from the card's own sounds. Whichever of the two is to start, the other is stopped
    // first.
    AudioSource m_voice;
    // Turns null by itself if the source is destroyed, so test it before use.
    QPointer<AudioSource> sfxAudioSource;

    bool m_isRevealShown = false;
    bool m_areButtonsShown = false;
    bool m_isStopShown = false;
    // False stands for the result tab, true for the explanation tab.
    bool m_isExplanationShown = false;
    // Also tells whether the background music is paused for the recording, which is why stopVoice
    // resumes the music only if this was set.
    bool m_IsPlayingVoice = false;
};
