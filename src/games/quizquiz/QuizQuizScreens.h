#pragma once

#include "games/quizquiz/QuizQuizInfo.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QuizQuizMemberInfo;

/// One participant's seat: avatar, nickname, running score, the order of the round's answer and the final rank.
class QuizQuizPlayerUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(QList<int> items MEMBER m_items NOTIFY changed)
    /// The costume that the participant wears, or -1.
    Q_PROPERTY(int costume MEMBER m_costume NOTIFY changed)
    Q_PROPERTY(bool isBot MEMBER m_isBot NOTIFY changed)
    Q_PROPERTY(bool isMe MEMBER m_isMe NOTIFY changed)
    Q_PROPERTY(int score MEMBER m_Score NOTIFY changed)
    Q_PROPERTY(bool scoreShown MEMBER m_scoreShown NOTIFY changed)
    Q_PROPERTY(bool bulb MEMBER m_bulb NOTIFY changed)
    Q_PROPERTY(bool typing MEMBER m_typing NOTIFY changed)
    Q_PROPERTY(int order MEMBER m_order NOTIFY changed)
    Q_PROPERTY(bool wrong MEMBER m_wrong NOTIFY changed)
    Q_PROPERTY(QString floatingScore MEMBER m_floatingScore NOTIFY changed)
    Q_PROPERTY(bool glow MEMBER m_glow NOTIFY changed)
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(bool crown MEMBER m_crown NOTIFY changed)
public:
    using QObject::QObject;

    void SetActive(bool active);
    void Init(const MemberItem& member);
    void Intro();
    void Ready();
    void InitRound();
    void Listen() { emit trigger("Listening"); }
    void StartRound();
    void WrongAnswer();
    void Submit(int order);
    void GetScore(int score, bool first);
    void Winner();
    void Loser(int rank);

    int score() const { return m_Score; }
    int order() const { return m_order; }

signals:
    void changed();
    /// An animation of the avatar, by name.
    void trigger(const QString& name);
    /// Confetti over the seat.
    void confetti();

private:
    bool m_shown = false;
    QString m_nickname;
    QList<int> m_items;
    int m_costume = -1;
    bool m_isBot = false;
    bool m_isMe = false;
    int m_Score = 0;
    bool m_scoreShown = false;
    bool m_bulb = false;
    bool m_typing = false;
    int m_order = 0;
    bool m_wrong = false;
    QString m_floatingScore;
    bool m_glow = false;
    QString m_rank;
    bool m_crown = false;
};

/// The stage where the participants arrive one by one.
class QuizQuizMatchingUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool searching MEMBER m_searching NOTIFY changed)
    Q_PROPERTY(QString searchMessage READ searchText CONSTANT)
    Q_PROPERTY(QString challengerNickname MEMBER m_challengerNickname NOTIFY changed)
    /// For each participant so far: nickname, weeklyScore ("" in practice), grade (-1 in practice), items, costume,
    /// isBot.
    Q_PROPERTY(QVariantList slots MEMBER m_slots NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const std::shared_ptr<QuizQuizMemberInfo>& me, int maxUserCount);
    void AddParticipant(const std::shared_ptr<QuizQuizMemberInfo>& member);
    /// The first arrival and the learner change places: the learner sits in the middle. Each is numbered by seat.
    QList<std::shared_ptr<QuizQuizMemberInfo>> GetParticipants();
    void CompleteMatching() { m_searching = false, emit changed(); }
    void Hide() { m_shown = false, emit changed(); }

    bool CompleteSearch() const { return m_MemberList.size() >= m_MaxUserCount; }
    static QString searchMessage();
    QString searchText() const { return searchMessage(); }

signals:
    void changed();

private:
    void addSlot(const QuizQuizMemberInfo& member);

    bool m_shown = false;
    bool m_searching = false;
    QString m_challengerNickname;
    QVariantList m_slots;
    QList<std::shared_ptr<QuizQuizMemberInfo>> m_MemberList;
    int m_MaxUserCount = 3;
};

/// What the two inputs share: the round's question, the taps and tries that measure the learner, and what they tell
/// the play screen.
class QuizQuizInput : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool interactable MEMBER m_interactable NOTIFY changed)
public:
    using QObject::QObject;

    void StartRound();
    void SetInteractable(bool interactable) { m_interactable = interactable, emit changed(); }

signals:
    void changed();
    void sentenceChanged(const QString& sentence);
    void clicked(int tryCount, int clickCount);
    void submitted();
    void wrong();

protected:
    /// A tap that adds to the answer.
    void tapped() { emit clicked(m_TryCount, ++m_ExampleClickCount); }
    /// The answer is whole: a right one ends the round, a wrong one sounds so and starts the taps again. Whether it
    /// was right.
    bool grade(bool isRight);

    std::shared_ptr<QuizQuizInfo::Question> m_Question;
    bool m_interactable = false;

private:
    int m_ExampleClickCount = 0;
    int m_TryCount = 0;
};

/// The typing input: the missing word, letter by letter, on the game's keyboard.
class QuizQuizInputTypingVoca : public QuizQuizInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using QuizQuizInput::QuizQuizInput;

    void SetCorrectAnswer(const std::shared_ptr<QuizQuizInfo::Question>& question);

    Q_INVOKABLE void OnClickKey(const QString& key);
    Q_INVOKABLE void OnClickDelete();

private:
    QString view() const;
    void CheckAnswer(const QString& userAnswer);

    QStringList m_UserAnswer;
};

/// The unscramble input: the sentence's chunks, shuffled among wrong ones, tapped in order.
class QuizQuizInputUnscramble : public QuizQuizInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each chip: text and used.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
public:
    using QuizQuizInput::QuizQuizInput;

    void SetCorrectAnswer(const std::shared_ptr<QuizQuizInfo::Question>& question);
    int ExampleCount() const { return int(m_CorrectAnswerList.size()); }

    Q_INVOKABLE void OnClickExample(int chip);
    Q_INVOKABLE void OnClickDelete();

    QVariantList chips() const;
    const QStringList& correctAnswer() const { return m_CorrectAnswerList; }
    const QStringList& viewAnswer() const { return m_ViewAnswerList; }

private:
    void CheckAnswer();
    void buildChips();

    QStringList m_CorrectAnswerList;
    QStringList m_ViewAnswerList;
    QStringList m_UserAnswerList;
    QList<bool> m_used;
};

/// The question card, the round banner, the clock and the revealed answer. It measures how fast the learner reacts
/// and types.
class QuizQuizPlayUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(int inputType READ inputType NOTIFY changed)
    Q_PROPERTY(bool screenLogo MEMBER m_screenLogo NOTIFY changed)
    Q_PROPERTY(bool questionInfo MEMBER m_questionInfo NOTIFY changed)
    Q_PROPERTY(bool questionShown MEMBER m_questionShown NOTIFY changed)
    Q_PROPERTY(bool correctShown MEMBER m_correctShown NOTIFY changed)
    Q_PROPERTY(bool bonus MEMBER m_bonus NOTIFY changed)
    Q_PROPERTY(QString bonusMultiple READ bonusMultiple CONSTANT)
    Q_PROPERTY(QString step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(int round MEMBER m_CurrentRound NOTIFY changed)
    Q_PROPERTY(int roundCount MEMBER m_roundCount NOTIFY changed)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(QString correctSentence MEMBER m_correctSentence NOTIFY changed)
    Q_PROPERTY(bool timerShown MEMBER m_timerShown NOTIFY changed)
    Q_PROPERTY(QString timer MEMBER m_timer NOTIFY changed)
    Q_PROPERTY(bool countdown MEMBER m_countdown NOTIFY changed)
    Q_PROPERTY(bool inputsShown MEMBER m_inputsShown NOTIFY changed)
    Q_PROPERTY(QuizQuizInputTypingVoca* typingInput READ typingInput CONSTANT)
    Q_PROPERTY(QuizQuizInputUnscramble* unscrambleInput READ unscrambleInput CONSTANT)
public:
    explicit QuizQuizPlayUI(QObject* parent = nullptr);

    void SetActive(bool active);
    void IntroAnim() { emit intro(); }
    void ReadyAnim();
    void Init(QuizQuizInfo* info, QuizInputType inputType);
    void SetCard(const QuizQuizInfo::Question& question, int weeklyScore);
    void ShowRoundBanner(int round, int count, bool isBonus);
    void StartRoundAnim();
    void StartRound(int remain, float learnerReaction, float learnerTyping);
    /// One second off the clock; false once it ran out.
    bool Tick();
    void StopTimer();
    void CompleteRoundAnim();
    void CompleteQuizAnim();
    void SetInteractable(bool interactable);
    void PrepareInput(const std::shared_ptr<QuizQuizInfo::Question>& question);

    int RemainDuration = 10;
    float reactionTime() const { return m_ReactionTime; }
    float typing() const { return m_Typing; }
    int inputType() const { return static_cast<int>(m_inputType); }
    QuizQuizInputTypingVoca* typingInput() { return &m_typingInput; }
    QuizQuizInputUnscramble* unscrambleInput() { return &m_unscrambleInput; }
    static QString bonusMultiple();
    static QString clockText(int seconds);

signals:
    void changed();
    void intro();
    void submitted();
    void wrong();

private:
    void OnClickExample(int tryCount, int typingCount);
    void SetSentence(const QString& sentence) { m_sentence = sentence, emit changed(); }

    QuizQuizInputTypingVoca m_typingInput{this};
    QuizQuizInputUnscramble m_unscrambleInput{this};
    QuizInputType m_inputType = QuizInputType::Typing_Voca;
    bool m_shown = false;
    bool m_screenLogo = false;
    bool m_questionInfo = false;
    bool m_questionShown = false;
    bool m_correctShown = false;
    bool m_bonus = false;
    QString m_step;
    int m_CurrentRound = 0;
    int m_roundCount = 0;
    QString m_sentence;
    QString m_interpretation;
    QString m_correctSentence;
    bool m_timerShown = false;
    QString m_timer;
    bool m_countdown = false;
    bool m_inputsShown = false;
    qint64 m_TimeStamp = 0;
    float m_ReactionTime = 0;
    float m_Typing = 0;
    float m_learnerReaction = 0;
    float m_learnerTyping = 0;
};

/// Before a game: the week's record, course and input kind in the contest; the course and input kind in practice.
class QuizQuizStartUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool isContest MEMBER m_isContest NOTIFY changed)
    Q_PROPERTY(QString rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(int wins MEMBER m_wins NOTIFY changed)
    Q_PROPERTY(int losses MEMBER m_losses NOTIFY changed)
    Q_PROPERTY(QString tier MEMBER m_tier NOTIFY changed)
    Q_PROPERTY(int tierGrade MEMBER m_tierGrade NOTIFY changed)
    Q_PROPERTY(QString course MEMBER m_course NOTIFY changed)
    Q_PROPERTY(QString courseDesc MEMBER m_courseDesc NOTIFY changed)
    Q_PROPERTY(QString inputDesc MEMBER m_inputDesc NOTIFY changed)
    Q_PROPERTY(int selectedType READ selectedType NOTIFY changed)
    Q_PROPERTY(bool startEnabled MEMBER m_startEnabled NOTIFY changed)
public:
    using QObject::QObject;

    /// The week's figures and way to answer, whether or not the screen is shown.
    void SetRecord(int rank, int king, int lose, int tierScore, ContentsType contentsType);
    /// Shows the screen, ready for a start.
    void Init(ContentsType contentsType);
    void SetContents(ContentsType contentsType);
    void Hide();
    /// The buttons take touches again, after a start that could not be made.
    void Unlock() { m_startEnabled = true, emit changed(); }
    /// A game is on its way: the start takes no more touches.
    void Lock() { m_startEnabled = false, emit changed(); }

    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClickTierInfo();
    Q_INVOKABLE void OnClickLoseRecord();
    Q_INVOKABLE void OnClickModeIntroduce();

    std::function<void(QuizInputType)> OnStart;
    int selectedType() const { return static_cast<int>(m_SelectedType); }

signals:
    void changed();

private:
    /// The texts of the contest or of practice, and the way to answer that the settings hold.
    void setMode(ContentsType contentsType);

    bool m_shown = true;
    bool m_isContest = false;
    QString m_rank;
    int m_wins = 0;
    int m_losses = 0;
    QString m_tier;
    int m_tierGrade = 0;
    QString m_course;
    QString m_courseDesc;
    QString m_inputDesc;
    bool m_startEnabled = true;
    QuizInputType m_SelectedType = QuizInputType::Typing_Voca;
    ContentsType m_SelectedContentsType{};
};

/// After a game: in the contest the week's rank and new score with its tier and the way to the next; exit and retry.
class QuizQuizResultUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY changed)
    Q_PROPERTY(bool infoShown MEMBER m_infoShown NOTIFY changed)
    Q_PROPERTY(bool retryShown MEMBER m_retryShown NOTIFY changed)
    Q_PROPERTY(int rank MEMBER m_rank NOTIFY changed)
    Q_PROPERTY(QString tier MEMBER m_tier NOTIFY changed)
    Q_PROPERTY(int tierGrade MEMBER m_tierGrade NOTIFY changed)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
public:
    using QObject::QObject;

    void Init(int rank, int score);
    /// The back key leads home, as the exit button does.
    void Init();
    void Hide();

    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClickRetry();
    Q_INVOKABLE void OnClickTierInfo();

signals:
    void changed();
    void retried();

private:
    bool m_shown = false;
    bool m_infoShown = false;
    bool m_retryShown = true;
    bool m_Interactable = false;
    int m_rank = 0;
    QString m_tier;
    int m_tierGrade = 0;
    double m_progress = 0;
    QString m_score;
};
