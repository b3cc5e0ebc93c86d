/*
 * Plants learners, a study group and a post on a test server, then compares what a search finds
 * with what is expected. Each test gets a fresh fixture, and so its own server and its own
 * searching guest. The helpers send one search request as that guest and reduce the answer to
 * plain names or a count, so a comparison also catches surplus results and a wrong order of names.
 */
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

/// Every search matches whatever the case, in any script that has cases, and not only in the ASCII letters.
class SearchRules : public testing::Test {
protected:
    // GoogleTest calls this after the members are built, and a fatal failure here skips the test
    // body.
    void SetUp() override { ASSERT_TRUE(TableManager::readBuiltInTables()); }
    void rename(TestClient& who, const QString& nickname) {
        server.db().run("UPDATE learners SET nickname = ? WHERE guid = ?", nickname,
                        who.account()->memberItem->userGUID);
    }
    QStringList learnersFound(const QString& target) {
        const auto ack = me.call(StudyMember::SearchMemberReq{.target = target});
        QStringList names;
        for (const auto& item : *ack.memberItems)
            names.append(item->memberItem->nickname);
        return names;
    }
    QStringList groupsFound(const QString& target) {
        const auto ack = me.call(StudyGroup::SearchStudyGroupReq{.groupName = true, .target = target});
        QStringList names;
        for (const auto& group : *ack.studyGroupList)
            names.append(group->groupName);
        return names;
    }
    int postsFound(const QString& word) {
        return me.call(Board::BoardSearchReq{.page = 1, .boardType = BoardType::Free, .searchText = word}).count;
    }

    // Must stay declared before the client: members are built in this order, and the client's
    // initializer needs the server.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(SearchRules, LearnersAreFoundByTheBeginningOfTheirNicknameInAnyCase) {
    TestClient emile = TestClient::guest(server, "emile");
    rename(emile, "Émile");
    TestClient yuna = TestClient::guest(server, "yuna");
    rename(yuna, "ＹＵＮＡ");
    TestClient sky = TestClient::guest(server, "sky");
    rename(sky, "하늘별");
    // Nicknames match from their start, so "mile" and "별" find nothing though both occur in a
    // name, while spaces around the target are ignored. As LIKE patterns, "%" and "_" would fit
    // names that hold no such sign.
    for (const auto& [target, found] :
         std::initializer_list<std::pair<QString, QStringList>>{{"émile", {"Émile"}},
                                                                {"ÉMI", {"Émile"}},
                                                                {" émile ", {"Émile"}},
                                                                {"mile", {}},
                                                                {"ｙｕｎａ", {"ＹＵＮＡ"}},
                                                                {"하늘", {"하늘별"}},
                                                                {"별", {}},
                                                                {"%", {}},
                                                                {"_", {}}})
        EXPECT_EQ(learnersFound(target), found) << target.toStdString();
}

TEST_F(SearchRules, GroupsAreFoundByAnyPartOfTheirNameInAnyCase) {
    groupsFound("Owls"); // the seeded groups come with the first look
    // Picks a single row, so one group bears the name. On an empty table min(rowid) is NULL and
    // nothing would be renamed.
    server.db().run("UPDATE study_groups SET name = 'Ñandú' WHERE rowid = (SELECT min(rowid) FROM study_groups)");
    for (const QString target : {"ñandú", "ÑANDÚ", "andú", "ANDÚ"})
        EXPECT_EQ(groupsFound(target), QStringList{"Ñandú"}) << target.toStdString();
    EXPECT_EQ(groupsFound("%"), QStringList{});
    EXPECT_EQ(groupsFound("_"), QStringList{});
}

TEST_F(SearchRules, APostIsFoundByAWordOfItInAnyCaseAndItsSignsAreNoWildcards) {
    me.call(Board::BoardPostNtf{.message = "Ça va? Café 100% au lait", .boardType = BoardType::Free});
    for (const QString word : {"café", "CAFÉ", "ça va", "ÇA VA", "100%"})
        EXPECT_EQ(postsFound(word), 1) << word.toStdString();
    // Taken as patterns these would all match the post: "0_" fits "0%", "c_f" fits "Caf" and
    // "caf%" fits "Café" with all that follows.
    for (const QString word : {"0_", "c_f", "caf%"})
        EXPECT_EQ(postsFound(word), 0) << word.toStdString();
}

} // namespace
