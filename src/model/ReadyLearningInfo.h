#pragma once

#include "core/Singleton.h"
#include "model/AccountEvents.h"
#include "protocol/Common.h"

#include <optional>

/// The order in which a list of cards is played.
enum class PlayerType { repeat_off = 0, repeat_on = 1, RandomPlay = 2 };

/// What a course's reviews and friend-room lessons consist of.
struct StudySettings {
    /// The stage that a review with these steps passes.
    CardAttributeFlag IsReviewRoomStudyProgressType() const;

    int StartIndex = 0;
    int EndIndex = 0;
    bool IsWord = false;
    AnswerLevel WordLevel{};
    bool IsSentence = false;
    AnswerLevel SentenceLevel{};
    bool IsListening = false;
    AnswerLevel ListeningLevel{};
    bool IsSpeaking = false;
    AnswerLevel SpeakingLevel{};
    bool IsFriendRoomVoca = false;
    bool IsFriendRoomSpeaking = false;
    CardAttributeFlag FriendRoomStudyProgressType{};
    PlayerType PlayType{};
};

/// The study settings in force, and what is known of the review being prepared or played.
struct ReadyLearningInfo : StudySettings, NonMonoSingletonBase<ReadyLearningInfo> {
    /// Whether the settings are one course's, or those of a list of cards from any course.
    enum class LearningType { Current = 0, All = 1 };

    LearningType LearningContentsType = LearningType::Current;
    /// The cards are one of the profile's lists: the forgotten ones, or those about to be.
    bool LearningMyInfo = false;
    bool LearningForgotten = false;
    QList<BasicCardInfoPtr> LearningMyInfoCards;
    std::optional<CardAttributeFlag> LastReviewRoomStudyProgressType;

    int s_FreeReviewStartIndex = 1;
    int s_FreeReviewEndIndex = 1;
    /// The course that this range belongs to.
    ContentsType s_LastContentsType{};
    /// The ready popup is leading into a lesson.
    bool ReadyLearningPopupToLearning = false;

private:
    void forget();

    /// The next learner on the phone finds none of the last one's choices, such as a review of bookmarks alone or the
    /// mode of friend-room lessons, as after a restart.
    const OnAccountChange m_forgetting{[this] { forget(); }};
};
