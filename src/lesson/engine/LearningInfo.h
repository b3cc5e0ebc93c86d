#pragma once

#include "core/Singleton.h"
#include "operations/Answering.h"
#include "tables/Card.h"

#include <QHash>

struct TutoConversationInfo;

/// What the next lesson, or the one under way, teaches. It outlives scenes, so whoever starts a lesson sets all that
/// its kind needs: RoomType, InitCard(), then the room's own Init. LearningManager::start() then begins it.
struct LearningInfo : NonMonoSingletonBase<LearningInfo> {
    void InitCard(std::shared_ptr<::Card> card, BasicCardInfoPtr cardInfo);
    void InitClassRoom();
    /// For a review of the given stage. It also sets the study settings that the stage prescribes.
    void InitLibraryRoom(CardAttributeFlag type);
    void InitFriendRoom(bool isObtained);
    void InitTest(AnsweringDifficulty difficulty);
    void InitCommon();
    void SetFriendData(MemberItemPtr studyMember, ThPacket::InRoom::ResultDataPtr friendResult,
                       QList<ThPacket::Asking::AskingCardItemPtr> cardItems);
    /// Takes a conversation of the current card, whose lines count from 0.
    void setConversation(const QList<::Card::Dialog>& dialog);
    void SetFailSpeakingResult(const QString& key, bool isFail);

    /// 0 without a card.
    int cardIndex() const { return Card ? Card->cardIndex : 0; }

    ::RoomType RoomType{};
    ::ContentsType ContentsType{};
    ::AnsweringType AnsweringType{};
    ::CardType CardType{};
    AnsweringDifficulty Difficulty{};
    std::shared_ptr<::Card> Card;
    BasicCardInfoPtr CardInfo;
    bool IsObtainCard = false;

    AnswerLevel VocaAnswerLevel{};
    AnswerLevel SentenceAnswerLevel{};
    AnswerLevel ListeningAnswerLevel{};
    AnswerLevel SpeakingAnswerLevel{};
    /// The stage that the card passes with this lesson.
    CardAttributeFlag StudyProgressType{};

    // The learner's, when the lesson was set up.
    int GoldKey = 0;
    int ComboCount = 0;

    bool FriendRoomContinuity = false;
    MemberItemPtr StudyMember;
    ThPacket::InRoom::ResultDataPtr FriendResultData;
    QList<ThPacket::Asking::AskingCardItemPtr> AskingCardItems;

    bool IsChallenge = false;
    bool IsChallengeTryQuiz = false;
    bool IsChallengeTest = false;
    /// The conversation being played is a try at its unit, which the server opened as it began: its result hands in.
    bool IsChallengeTryBooked = false;
    int ChallengeDifficulty = 0;
    QList<std::shared_ptr<const TutoConversationInfo>> ChallengeConversationInfos;
    ::SpeedType SpeedType{};
    bool IsUserRole = false;

    /// Lessons played in a row.
    int ContinuousPlayCount = 0;
    QList<int> LearningCardIndexList;
    QHash<QString, bool> FailSpeakingSentence;

private:
    void takeLevelsFromSettings();
    void prescribeReview(CardAttributeFlag type);
};
