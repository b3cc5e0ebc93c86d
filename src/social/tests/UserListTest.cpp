#include "protocol/Common.h"
#include "protocol/StudyMember.h"
#include "social/friends/UserListItem.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/StringTable.h"

namespace {

class UserLists : public EngineTest {
protected:
    UserLists() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
    }

    static MemberItemPtr member(char id) {
        return std::make_shared<MemberItem>(
            MemberItem{.userGUID = QByteArray(12, id), .nickname = QString("Learner") + id, .exp = 0});
    }

    /// The list as dividers ("-") and members' ids.
    static QString shape(const UserList& list) {
        QString text;
        for (int row = 0; row < list.size(); ++row)
            text += list.at(row)->isDivider() ? QChar('-') : QChar(list.at(row)->member()->userGUID->at(0));
        return text;
    }

    UserList list;
};

TEST_F(UserLists, OnlyTheTopHundredRanksTakeTheTopColour) {
    for (const auto& [rank, text, isTop] :
         {std::tuple{1, "1", true}, {100, "100", true}, {101, "101", false}, {0, "0", false}, {-1, "-1", false}}) {
        SCOPED_TRACE(rank);
        UserListItem& cell = list.add();
        cell.InitFriendsRanking(RankingItem{.rank = rank, .value = 1200, .memberItem = member('a')});
        EXPECT_EQ(cell.property("rankText").toString(), text);
        EXPECT_EQ(cell.property("isTopRank").toBool(), isTop);
        EXPECT_EQ(cell.property("scoreText").toString(), "1,200");
        cell.InitMyFriend(ThPacket::StudyMember::MyFriendItem{.memberItem = member('a'), .latestLoginTime = 5});
        EXPECT_FALSE(cell.property("isTopRank").toBool()) << "a cell filled anew forgets its rank";
    }
}

TEST_F(UserLists, TheLastRowOfASectionTakesItsDividerWithIt) {
    const auto build = [this] {
        list.clear();
        list.addDivider(DividerType::Accept);
        list.add().InitAcceptFriend(member('a'));
        list.addDivider(DividerType::Recommend);
        list.add().InitRecommendedFriend(member('b'));
        list.add().InitRecommendedFriend(member('c'));
        list.addDivider(DividerType::MyFriend);
        list.add().InitMyFriend(ThPacket::StudyMember::MyFriendItem{.memberItem = member('d'), .latestLoginTime = 0});
    };
    for (const auto& [removed, left] :
         {std::pair{"a", "-b c-d"}, {"b", "-a-c-d"}, {"bc", "-a-d"}, {"d", "-a-bc"}, {"ad", "-bc"}, {"x", "-a-bc-d"}}) {
        SCOPED_TRACE(removed);
        build();
        for (const char id : std::string(removed))
            list.removeMember(QByteArray(12, id));
        EXPECT_EQ(shape(list), QString(left).remove(' '));
    }
}

} // namespace
