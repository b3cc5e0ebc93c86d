/*
 * Checks the helpers of the group popups and the cells of a group list against the built-in tables
 * and the English texts, which the fixture loads before each test. Expected guide lines are looked
 * up by key, while points, ranks and medals are compared as the finished text a cell would show.
 */
#include "core/AppConfig.h"
#include "protocol/StudyGroup.h"
#include "social/groups/GroupListItem.h"
#include "social/groups/Popup_UGUI_GroupCreate.h"
#include "social/groups/Popup_UGUI_GroupManage.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"

namespace {

using namespace ThPacket::StudyGroup;

class Groups : public EngineTest {
protected:
    Groups() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
    }
};

TEST_F(Groups, TheGuideLineNamesTheFirstFaultOfAName) {
    // Owls2026 has eight characters and passes, while NightOwls has nine and gets the same line as
    // a name with a space or a sign.
    for (const auto& [name, key] : {std::pair{"O", 3681},
                                    {"", 3681},
                                    {"NightOwls", 1146},
                                    {"Night Owl", 1146},
                                    {"Owls!", 1146},
                                    {"Owls", 1142},
                                    {"Owls2026", 1142}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Popup_UGUI_GroupCreate::guideFor(name), StringTable::GetString(key));
    }
}

TEST_F(Groups, TheMissingPointsAreAWholeStepAtEachMultiple) {
    // A total of 2500 lacks 500 to reach 3000, but 3000 itself lacks a whole 1000 to the next
    // step, not 0.
    for (const auto& [total, missing] : {std::pair{0, 1000}, {2500, 500}, {3000, 1000}, {999, 1}})
        EXPECT_EQ(Popup_UGUI_GroupManage::remainContribution(total, 1000), missing) << total;
    EXPECT_EQ(Popup_UGUI_GroupManage::remainContribution(5, 0), 0) << "a table without steps";
}

TEST_F(Groups, RankingCellsShowBadgesForTheTopThreeAndGroupedPoints) {
    GroupList list;
    const auto group = std::make_shared<BaseStudyGroupInfo>(BaseStudyGroupInfo{.groupName = QString("Owls")});
    // Rank 3 still has its badge and so an empty text; rank 4 has badge 0 and shows its number
    // instead.
    for (const auto& [rank, badge, text] : {std::tuple{1, 1, ""}, {3, 3, ""}, {4, 0, "4"}}) {
        GroupListItem& cell = list.add();
        cell.InitGroupWeeklyRanking(
            StudyGroupRankingItem{.rank = rank, .weeklyContribution = 1234567, .studyGroupInfo = group});
        EXPECT_EQ(cell.property("topRank").toInt(), badge) << rank;
        EXPECT_EQ(cell.property("rankText").toString(), text) << rank;
        EXPECT_EQ(cell.property("scoreText").toString(), "1,234,567");
    }
    // The separators follow this setting, which is shared through the singleton, so English is put
    // back right after the check.
    AppConfig::Instance().UILanguageType = LanguageType::German_DE;
    EXPECT_EQ(GroupListItem::scoreText(1234567), "1.234.567");
    AppConfig::Instance().UILanguageType = LanguageType::English;

    GroupListItem& honour = list.add();
    honour.InitGroupHonorRanking(StudyGroupHonorRankingItem{.rank = 2,
                                                            .totalContribution = 900,
                                                            .goldCount = 2,
                                                            .silverCount = 0,
                                                            .bronzeCount = 1,
                                                            .studyGroupInfo = group});
    EXPECT_TRUE(honour.property("showsRecord").toBool());
    // The first medal text is that of the two golds: a small x, then the count at full size.
    EXPECT_EQ(honour.property("medalTexts").toStringList().first(), "<size=75%>x<size=100%>2");
}

} // namespace
