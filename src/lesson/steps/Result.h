#pragma once

#include "lesson/engine/LearningBase.h"
#include "protocol/Forward.h"

/// Why a lesson does not go on to another card.
enum class QuizStopType {
    None,
    FriendsRoom,
    NewStage,
    OpenReviewRoom,
    Test,
    NomoreCard,
    CollectedAll,
    NotEnoughTime,
    FinishedReview,
};

/// The last step: it enters the server's result into the learner's records, decides whether another card may follow,
/// and opens the result screen. A challenge gets its own result instead.
class Result : public LearningBase {
    Q_OBJECT
public:
    using Answer = ThPacket::Answering::AnsweringResultAck;

    /// The bits of the answer's `scoreUpdatedInfoFlag`.
    enum class Update { RankChanged, NewCard, RoomUnlocked, TestDue };

    struct Badges {
        int basicStars = 0;
        int listeningStars = 0;
        bool passedSpeaking = false;
    };

    using LearningBase::LearningBase;

    /// The server's result. One that did not succeed has changed nothing.
    const Answer& answer() const { return *m_answer; }
    bool has(Update update) const;

    void Init() override;
    void SetTitle() override;
    void SetComplete(bool isCompleted) { IsCompleted = isCompleted; }
    /// Decides anew, and gives whether the lesson stops.
    bool CheckStopQuiz();

    /// What the card had before this lesson, so that the screen can show what was won.
    Badges badgesBefore;
    bool IsContinuous = false;
    ::QuizStopType QuizStopType = ::QuizStopType::None;
    /// The first lesson's guide ends with this card: the way on is worded so, and there is no other.
    bool endsFirstLesson = false;

private:
    void showCard() const;
    void updateCardRecord() const;
    void countNewCard() const;
    ::QuizStopType GetQuizStopType() const;
    void followFirstLessonGuide();
    void logResult() const;
    void ResultDialog();

    std::shared_ptr<const Answer> m_answer;
};
