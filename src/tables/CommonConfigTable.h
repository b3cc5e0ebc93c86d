#pragma once

#include "core/Singleton.h"
#include "protocol/Common.h"
#include "tables/readers/SAXParser.h"

#include <QMap>

/// The game's tunable prices, scores and limits: `CommonConfigTable::Battle().CompletePoint`. A value that the file
/// leaves out is 0.
class CommonConfigTable : public SAXParser, public NonMonoSingletonBase<CommonConfigTable> {
public:
    struct AnsweringScore {
        float vocaBlockScore = 0;
        float sentenceBlockScore = 0;
    };

    struct ScoreSection {
        AnsweringScore sentenceBuilding;
        AnsweringScore vocaBuilding;
        float BattleBlockScore = 0;
        int answerComboScore = 0;
    };

    struct StudyGroupSection {
        int DefaultMemberCount = 0;
        int PointMemberCountMax = 0; ///< The size up to which contribution points extend a group.
        int ExtensionNeedPoint = 0;
        int PointAddMemberCount = 0;
        int InAppAddMemberCount = 0;
        int InAppMemberCountMax = 0;
        int JoinWaitMemberCount = 0;
        int CreateGoldKey = 0;
        int CreateLevel = 0;
        int JoinLevel = 0;
    };

    struct FriendInviteSection {
        struct RewardInfo {
            int inviteCount = 0;
            int itemIndex = 0;
            int itemCount = 0;
            QString stringKey;
            QString stringArgument;
        };
        QList<RewardInfo> ReceiverRewardList;
        QList<RewardInfo> SenderRewardList;
    };

    struct ExamSection {
        int TimePerQuestion = 0;
        int PassScore = 0;
        int RetryGoldKey = 0;
        int ChallengeGoldKey = 0;
    };

    /// What the two unit quizzes share.
    struct QuizSection {
        int TestTime = 0;
        int AutoPass = 0;         ///< The try at which the learner passes anyway.
        int RetryGoldKey = 0;     ///< The price of another try before passing.
        int ChallengeGoldKey = 0; ///< The price of a play after passing.
    };

    struct VocaTestSection : QuizSection {
        int GoalScore = 0;
    };

    struct OXSection : QuizSection {
        int GetTakeScore(ReviewingType reviewingType) const {
            return reviewingType == ReviewingType::OX ? OXScore : ModifyScore;
        }

        int PassScore = 0;
        int OXScore = 0;
        int ModifyScore = 0;
        int ReduceScore = 0; ///< Added for a wrong answer, so not above 0.
    };

    struct BonusGoldKeySection {
        int ReviewEvent = 0;
        int LevelUp = 0;
        int Nudge = 0;
    };

    struct NeedRubySection {
        int ListeningRoomOpen = 0;
        int PartCardOpen = 0;
    };

    struct BattleSection {
        struct GradeInfo {
            BattleResultGrade grade{};
            qint16 score = 0;
            int min = 0;
            int max = 0;
        };
        int CompletePoint = 0;
        int ChunkPoint = 0;
        int UnlockCardCount = 0;
        int TakeGroupContribution = 0;
        int AngryTakePoint = 0;
        int AngryTotalPoint = 0;
        int AngryDurationTime = 0; ///< Seconds.
        int AngryBonusPoint = 0;
        float FriendGradeScorePercent = 0;
        QList<GradeInfo> gradeInfoList;
    };

    struct FastFriendBonusSection {
        int bonusPercent = 0;
        int limitTime = 0;
    };

    struct PremiumBenefitSection {
        int DailyComboRevivalItemCount = 0;
        int AttendanceRewardMultiple = 0;
    };

    static const ScoreSection& Score() { return Instance().m_score; }
    static const StudyGroupSection& StudyGroup() { return Instance().m_studyGroup; }
    static const FriendInviteSection& FriendInvite() { return Instance().m_friendInvite; }
    static const ExamSection& Exam() { return Instance().m_exam; }
    static const VocaTestSection& VocaTest() { return Instance().m_vocaTest; }
    static const OXSection& OX() { return Instance().m_ox; }
    static const BonusGoldKeySection& BonusGoldKey() { return Instance().m_bonusGoldKey; }
    static const NeedRubySection& NeedRuby() { return Instance().m_needRuby; }
    static const BattleSection& Battle() { return Instance().m_battle; }
    static const FastFriendBonusSection& FastFriendBonus() { return Instance().m_fastFriendBonus; }
    static const PremiumBenefitSection& PremiumBenefit() { return Instance().m_premiumBenefit; }

    static int GetNeedGoldKey(GoldKeyUseType type);
    /// The price of a lesson's `count`-th error check: the base price to that power.
    static int GetErrorCheckGoldKey(int count);

    /// A lesson offers this many error checks, and a hint's price rises with use up to this many times its own.
    static constexpr int MostErrorChecks = 5;
    static constexpr int MostHintMultiple = 3;
    /// The price of a lesson's help at its `use`-th time (from 1): error checks grow dearer, a hint that rises with use
    /// costs its price that many times, up to the most, and any other help costs its price each time.
    static int GetHelpGoldKey(GoldKeyUseType type, int use);
    /// Whether `price` is what the help costs at some use.
    static bool IsHelpGoldKey(GoldKeyUseType type, int price);

    /// A unit's quiz as its next try finds it.
    struct UnitTry {
        bool isChallengeCourse = false;
        bool isVocabulary = false;
        bool isClassroomQuiz = false; ///< The unit bars the classroom's next card.
        int tries = 0;
        bool passed = false;
    };
    /// What the next try costs: nothing in a challenge course; the classroom's quiz is free the first time and then
    /// costs the exam's retry; another unit costs its game's retry price until it is passed, and its challenge price
    /// after.
    static int GetUnitTryGoldKey(const UnitTry& unit);

private:
    void Read_Internal(XmlReader& reader) override;

    ScoreSection m_score;
    StudyGroupSection m_studyGroup;
    FriendInviteSection m_friendInvite;
    ExamSection m_exam;
    VocaTestSection m_vocaTest;
    OXSection m_ox;
    BonusGoldKeySection m_bonusGoldKey;
    NeedRubySection m_needRuby;
    BattleSection m_battle;
    FastFriendBonusSection m_fastFriendBonus;
    PremiumBenefitSection m_premiumBenefit;
    QMap<GoldKeyUseType, int> m_goldKeyPrices;
};
