/*
 * Checks the learner lists through what they show: the cells' text and colour properties, the
 * signals they send, and the order of rows and dividers. The fixture reads the built-in tables and
 * English texts before each test, because the expected strings are in English. The section tests
 * reduce a list to a short string with `shape`, so that a removal can be compared as a whole,
 * first on a bare list and then on the friend rooms' page.
 */
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "social/friends/Popup_UGUI_FriendsInvite.h"
#include "social/friends/UserListItem.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"

namespace {

class UserLists : public EngineTest {
protected:
    UserLists() {
        TableManager::readBuiltInTables();
        StringTable::Instance().readBuiltIn(LanguageType::English);
    }

    // The id fills all twelve bytes of the GUID, so its first byte is enough for `shape` to tell
    // members apart. It also ends the nickname: 'b' gives "Learnerb", which the test of a blocked
    // learner relies on.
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

/// The invitation's line breaks are its text's, not any that the learner's name seems to hold.
TEST_F(UserLists, AnInvitationNamesTheLearnerAsTheyWroteTheirName) {
    // In a raw string the backslash and the n are two characters, so the name must come through
    // with both, while the message keeps its real line break after "them!".
    const QString name = R"(Mi\na)";
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
        ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.nickname = name}}));
    EXPECT_EQ(Popup_UGUI_FriendsInvite::InviteMessage("AB12"),
              name + " invites you to learn with them!\nJoin with the code AB12 and get a reward.");
}

TEST_F(UserLists, OnlyTheTopHundredRanksTakeTheTopColour) {
    // 100 and 101 sit on either side of the limit. 0 and -1 are below the first rank: their
    // numbers are still shown, but a plain "at most 100" check would wrongly colour them.
    for (const auto& [rank, text, isTop] :
         {std::tuple{1, "1", true}, {100, "100", true}, {101, "101", false}, {0, "0", false}, {-1, "-1", false}}) {
        SCOPED_TRACE(rank);
        UserListItem& cell = list.add();
        cell.InitFriendsRanking(RankingItem{.rank = rank, .value = 1200, .memberItem = member('a')});
        EXPECT_EQ(cell.property("rankText").toString(), text);
        EXPECT_EQ(cell.property("isTopRank").toBool(), isTop);
        EXPECT_EQ(cell.property("scoreText").toString(), "1,200");
        // The same cell is filled a second time, as another kind of row. For ranks 1 and 100 the
        // flag was true just before, so this fails if it is not reset.
        cell.InitMyFriend(ThPacket::StudyMember::MyFriendItem{.memberItem = member('a'), .latestLoginTime = 5});
        EXPECT_FALSE(cell.property("isTopRank").toBool()) << "a cell filled anew forgets its rank";
    }
}

TEST_F(UserLists, AChatsUnreadLinesReadAsACountBadgeDoes) {
    // 999 is the last count shown as it is; from 1000 on the text stays "+999".
    for (const auto& [unread, text] : {std::pair{1, "1"}, {999, "999"}, {1000, "+999"}}) {
        UserListItem& cell = list.add();
        cell.InitChat(
            ChattingRoomInfo{.memberItem = member('a'), .message = "hi", .elapsedMinute = 3, .newCount = unread});
        EXPECT_EQ(cell.property("newCountText").toString(), text) << unread;
    }
}

/// A time that reads as the cell shows it already leaves the cell's row in the list undrawn.
TEST_F(UserLists, ACellRedrawsForATimeOnlyWhenItReadsOtherwise) {
    UserListItem& cell = list.add();
    cell.InitChat(ChattingRoomInfo{.memberItem = member('a'), .message = "hi", .elapsedMinute = 180, .newCount = 0});
    int redrawn = 0;
    // Connected after the first fill, so the count starts with the changes that SetTime makes.
    QObject::connect(&cell, &UserListItem::changed, [&] { ++redrawn; });
    // 180 and 200 minutes both hold three whole hours, so the text is the same and no signal is
    // due, yet the new minutes must be stored.
    cell.SetTime(200); // three hours ago still
    EXPECT_EQ(redrawn, 0);
    EXPECT_EQ(cell.minutesAgo(), 200);
    // 240 minutes make four whole hours, so the text differs and exactly one signal is expected.
    cell.SetTime(240);
    EXPECT_EQ(redrawn, 1);
    EXPECT_EQ(cell.property("timeText").toString(), UtilString::TimeAgo(240));
}

TEST_F(UserLists, TheLastRowOfASectionTakesItsDividerWithIt) {
    // Builds "-a-bc-d": two sections of one member around one of two. It clears first, so each
    // removal starts from the same rows.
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
    // The spaces mark gaps for the reader and are taken out before comparing. Removing "b" keeps
    // the middle divider because c still needs it; "bc" empties that section and gives "-a-d"; "d"
    // must not leave a divider at the end; "x" matches nobody and changes nothing.
    for (const auto& [removed, left] :
         {std::pair{"a", "-b c-d"}, {"b", "-a-c-d"}, {"bc", "-a-d"}, {"d", "-a-bc"}, {"ad", "-bc"}, {"x", "-a-bc-d"}}) {
        SCOPED_TRACE(removed);
        build();
        for (const char id : std::string(removed))
            list.removeMember(QByteArray(12, id));
        EXPECT_EQ(shape(list), QString(left).remove(' '));

        // At once, as the friend rooms' page takes out a learner it can no longer add: also the last row.
        build();
        // The predicate reads the member without a null check, so it depends on removeWhere
        // calling it for member rows and not for dividers.
        list.removeWhere([ids = QByteArray(removed)](const UserListItem& cell) {
            return ids.contains(cell.member()->userGUID->at(0));
        });
        EXPECT_EQ(shape(list), QString(left).remove(' '));
    }
}

TEST_F(UserLists, TheFriendRoomsPageTakesOutTheLastLearnerOfItsLastSection) {
    // Both ways out must leave the same rows, though one finds the learner by nickname and the
    // other by GUID.
    for (const bool isBlocked : {false, true}) {
        SCOPED_TRACE(isBlocked);
        BuildingFriendsManagePage page(nullptr);
        page.LoadData(std::make_shared<ThPacket::StudyMember::StudyFriendManageInfoAck>(
            ThPacket::StudyMember::StudyFriendManageInfoAck{.reserveMembers = {{member('a')}},
                                                            .recommendMembers = {},
                                                            .myFriends = {{member('b')}},
                                                            .studyFriends = {},
                                                            .friendRoomCount = 0}));
        // The two empty groups get no divider. This is an ASSERT because the removal below means
        // nothing if the page did not start with these rows.
        ASSERT_EQ(shape(*page.list()), "-a-b");
        if (isBlocked)
            page.RemoveBlocked("Learnerb");
        else
            page.RemoveAddable(QByteArray(12, 'b'));
        EXPECT_EQ(shape(*page.list()), "-a");
    }
}

} // namespace
