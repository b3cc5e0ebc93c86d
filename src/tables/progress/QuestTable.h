#pragma once

#include "core/Singleton.h"
#include "tables/CourseInfo.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// What each quest asks and gives. The server keeps the learner's progress by the quest's index.
class QuestTable : public SAXParser, public NonMonoSingletonBase<QuestTable> {
public:
    enum class Kind { None, Learning, Social, Game, Etc, Hidden };
    enum class GuidePopupTiming { None, New, Inprogress, Complete };

    struct RewardInfo {
        RewardType type{};
        int count = 0;
    };

    /// String keys. The texts take the current target as {0}.
    struct TextInfo {
        QString titleIndex;
        QString explainIndex;
        QString summaryIndex;
    };

    struct Quest {
        /// The Korean edition has texts of its own; neither set stands in for the other.
        std::optional<TextInfo> GetTextInfo(LanguageType appType) const;
        /// The target of a repetition, counted from 1 (0 counts as 1); 0 beyond the last.
        int GetCompleteValue(int repeatCount) const;
        int GetCompleteValueCount() const { return static_cast<int>(completeValue.size()); }
        /// The reward of a repetition. The last one serves all that follow.
        std::optional<RewardInfo> GetRewardInfo(int repeatCount) const;

        int index = 0;
        QuestType type{};
        Kind kind{};
        int minLevel = 0;
        int maxLevel = 0;
        ContentsType contentsType{};   ///< The course of a quiz quest.
        AnsweringType answeringType{}; ///< The courses that a quiz template serves.
        QuestCompleteType completeType{};
        bool repeatType = false;
        QList<int> completeValue;
        bool touchGuide = false;
        QList<RewardInfo> rewardInfoList;
        std::optional<TextInfo> text;
        std::optional<TextInfo> text_Jyr;
        QString icon;
        QString guideTableName;
        GuidePopupTiming guidePopupTiming{};
        QList<CountryType> countryTypes;
    };
    using QuestPtr = std::shared_ptr<const Quest>;

    /// Every quest: those of the file, then the courses' quiz quests.
    static const Rows<Quest>& questList() { return Instance().m_quests; }
    static Rows<Quest> GetQuests(QuestType type, CountryType countryType);
    static QuestPtr GetQuest(int index);
    static QuestPtr GetQuestByCompleteType(QuestCompleteType completeType);
    static Rows<Quest> GetQuestListByCompleteType(QuestCompleteType completeType);
    static Rows<Quest> quizQuests(ContentsType contentsType);
    static Rows<Quest> sevenDaysPlanQuests(CourseType courseType);
    /// The stars, one for each closed quest, that win the seven-day plan's own reward.
    static constexpr int SevenDaysPlanRewardStars = 15;
    /// Whether quests of this kind belong to the seven-day plan.
    static constexpr bool isSevenDaysKind(QuestCompleteType kind) {
        return kind >= QuestCompleteType::SevenDays_LearningObjectiveComplete &&
               kind <= QuestCompleteType::SevenDays_VRStudyRoomChangeRule;
    }

    /// Makes each course's quiz quests from the file's templates, in place of its earlier ones.
    static void MakeQuizQuests(const QList<CourseInfoPtr>& infoList);
    static void MakeQuizQuest(const CourseRow& contentsInfo);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<Quest> m_quests;
    Rows<Quest> m_quizTemplates;
};
