#pragma once

#include "cards/CardPlayerSoundController.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "games/quizquiz/QuizQuizMemberInfo.h"
#include "games/quizquiz/QuizQuizScreens.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Runs the matched word quiz of the scene "QuizQuiz": six rounds on six cards of a course, the learner against two
/// opponents whose answers are simulated from their figures. In the weekly contest the server names the course, the
/// input kind and the opponents and takes the result; in practice the opponents are robots and nothing is sent. It
/// lives as long as the scene.
class QuizQuizManager : public QObject, public GenericMonoSingleton<QuizQuizManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QuizQuizStartUI* startUI READ startUI CONSTANT)
    Q_PROPERTY(QuizQuizMatchingUI* matchingUI READ matchingUI CONSTANT)
    Q_PROPERTY(QuizQuizPlayUI* playUI READ playUI CONSTANT)
    Q_PROPERTY(QuizQuizResultUI* resultUI READ resultUI CONSTANT)
    Q_PROPERTY(QVariantList players READ playerList CONSTANT)
    /// The screen is dark for a change of screens.
    Q_PROPERTY(bool fading MEMBER m_fading NOTIFY changed)
public:
    static constexpr int MaxUserCount = 3;
    static constexpr int RobotRows = 12;
    /// Points of a place: the default, and what the places add, from the last upwards.
    static constexpr int DefaultScore = 10;
    static constexpr std::array AddedScore{0, 7, 15};

    QuizQuizManager();
    ~QuizQuizManager() override;

    /// The scene's start: the start screen for the contest or for practice.
    void Start();
    void InitQuiz(QuizInputType type);
    void Retry();
    void Rematch(const MemberItem& user);
    /// The app was away this long: rounds whose time ran out meanwhile close unanswered.
    void Pause(int seconds);

    void PlayAudio();
    void StartRound();
    void StopRound();
    /// The learner's right answer.
    void Submit();
    /// An opponent's right answer.
    void Submit(int index);
    void SubmitWrongAnswer();
    void UpdateUserData(float reactionTime, float typing);
    void Check();

    /// The round's points, in seat order; a participant without a place this round gets -1 first.
    QList<int> GetScores();
    void AddScore();
    void SubmitRandomly();

    const std::shared_ptr<QuizQuizMemberInfo>& Me() const { return m_Participants.at(m_Index_me); }
    const QList<std::shared_ptr<QuizQuizMemberInfo>>& participants() const { return m_Participants; }
    QuizQuizInfo* info() { return m_QuizQuizInfo.get(); }
    int currentRound() const { return m_CurrentRound; }
    bool isStart() const { return m_IsStart; }
    bool isStartRound() const { return m_IsStartRound; }
    QuizInputType inputType() const { return m_InputType; }
    /// The action of the back key while a game runs: it keeps the game going.
    Callback<> stayAction() { return {this, &QuizQuizManager::stay}; }

    QuizQuizStartUI* startUI() { return &m_StartUI; }
    QuizQuizMatchingUI* matchingUI() { return &m_MatchingUI; }
    QuizQuizPlayUI* playUI() { return &m_PlayUI; }
    QuizQuizResultUI* resultUI() { return &m_ResultUI; }
    QList<QuizQuizPlayerUI*> players() const { return m_players; }
    QVariantList playerList() const;

signals:
    void changed();

private:
    void onCards(const QList<std::shared_ptr<Card>>& cards, const QList<BasicCardInfoPtr>& cardInfos, bool isComplete);
    Routine changeScreen();
    Routine contestMatching(std::shared_ptr<ThPacket::Quiz::QuizQuizStartInfoAck> ack);
    Routine practiceMatching();
    Routine finishMatching();
    Routine introduce();
    void InitRound(int round);
    Routine prepareRound(int round);
    Routine runClock();
    Routine showRoundResult();
    void CompleteQuiz();
    /// The result has not come however often it was asked for: the learner asks for it again, or goes home
    /// without it.
    void onResultFailed(const Callback<>& askAgain);
    void leaveWithoutResult();
    void sendResult(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                    const QList<int>& totals);
    void placeOf(int index);
    void stopOpponents();
    void stay();
    void setFading(bool fading);
    std::shared_ptr<QuizQuizInfo::Question> question() const;
    bool isContest() const;
    bool canStart() const;
    /// The week's course, input kind and record, from the preparation that the contest holds; shows nothing.
    void takeWeek();

    QuizQuizStartUI m_StartUI{this};
    QuizQuizMatchingUI m_MatchingUI{this};
    QuizQuizPlayUI m_PlayUI{this};
    QuizQuizResultUI m_ResultUI{this};
    QList<QuizQuizPlayerUI*> m_players;
    CardPlayerSoundController m_sound{this};

    std::unique_ptr<QuizQuizInfo> m_QuizQuizInfo;
    QList<std::shared_ptr<QuizQuizMemberInfo>> m_Participants;
    int m_Index_me = 0;
    int m_CurrentRound = 0;
    bool m_IsStart = false;
    bool m_IsStartRound = false;
    /// From the preparation of a round until its close.
    bool m_isRoundOpen = false;
    /// From the ask for the cards until the game runs, or until the start fails.
    bool m_isStarting = false;
    QuizInputType m_InputType = QuizInputType::Typing_Voca;
    ContentsType m_ContentsType{};
    QList<Routine> m_WaitForSubmitRoutines;
    Routine m_flow;
    Routine m_clock;
    std::optional<QList<QByteArray>> m_RematchUsers;
    int m_MatchingCount = 0;
    bool m_fading = false;
};
