/*
 * Checks the server's study groups by playing their leaders, members and outsiders: founding and
 * joining, the leader's console, the guestbook, points, medals, and worlds left by older servers.
 * One guest sends a change and its effect is read from an answer to the same or another guest, or
 * straight from the database. The seeded groups appear as group requests reach the server and not
 * at its start, so some tests send a request merely to bring them about. Weeks go by through the
 * server's clock, and a past week is settled when a later request looks at the groups.
 */
#include "core/AppConfig.h"
#include "core/WallClock.h"
#include "protocol/Answering.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/StudyGroup.h"
#include "protocol/User.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/ItemTable.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using namespace ThPacket::StudyGroup;
namespace Result = ThPacket::PacketResult;

// Bits of userInfoExFlag, 128 and 256. Tests mask with both, so that other flags in the same
// number do not matter and a learner's state reads as joined, waiting or neither.
constexpr int Joined = 1 << 7;
constexpr int Waiting = 1 << 8;

class StudyGroupRules : public testing::Test {
protected:
    // Runs once the server and `me` have been built. The item lookups in the tests need these
    // tables, and a fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(TableManager::readBuiltInTables()); }

    QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }
    // The learner's row must still be there: after the account is deleted there is no value to
    // dereference.
    qint64 idOf(TestClient& client) {
        return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(client));
    }
    // Asks the server anew at each call, so a change made by another guest is seen.
    int flagsOf(TestClient& client) { return *client.call(StudyGroupJoinStateReq{}).userInfoExFlag; }
    QByteArray groupNamed(const QString& name) {
        return *server.db().value<QByteArray>("SELECT guid FROM study_groups WHERE name = ?", name);
    }
    /// Gives the guid of the group that `leader` makes, open to anyone unless it reviews.
    QByteArray found(TestClient& leader, const QString& name, bool review = false) {
        // The founder pays for the group and so must hold its price in gold keys. The check is an
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(leader.call(StudyGroupCreateReq{.groupName = name}).result, Result::StudyGroupCreate::Success);
        // Sent for both values, so that a test does not depend on what a new group starts with.
        leader.call(StudyGroupChangeReviewOptionNtf{.reviewOption = review});
        return groupNamed(name);
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(StudyGroupRules, FoundingAGroupCostsItsPriceOnceAndItsNameIsTheGroupsAlone) {
    // With 30 keys and a price of 10, 20 must remain.
    server.db().run("UPDATE learners SET gold_keys = 30 WHERE id = ?", idOf(me));
    const StudyGroupCreateAck made = me.call(StudyGroupCreateReq{.groupName = QString("Owls")});
    EXPECT_EQ(made.result, Result::StudyGroupCreate::Success);
    EXPECT_EQ(*made.goldKey, 20);
    EXPECT_EQ(flagsOf(me) & (Joined | Waiting), Joined);
    EXPECT_EQ(me.account()->memberItem->groupName, "Owls");

    const MyStudyGroupInfoAck mine = me.call(MyStudyGroupInfoReq{});
    EXPECT_TRUE(*mine.leader);
    EXPECT_EQ(*mine.memberCount, 1);
    EXPECT_EQ(*mine.totalMemberCount, 10);
    // The 20 keys left would pay for a second group, so the refusal comes from the membership and
    // not from the price.
    EXPECT_EQ(me.call(StudyGroupCreateReq{.groupName = QString("Bats")}).result,
              Result::StudyGroupCreate::AlreadyJoined);

    TestClient mia = TestClient::guest(server, "mia");
    // Names are compared without regard to capitals: "owls" and "OWLS" are both taken by "Owls".
    EXPECT_EQ(mia.call(StudyGroupCreateReq{.groupName = QString("owls")}).result,
              Result::StudyGroupCreate::ExistGroupName);
    EXPECT_TRUE(*mia.call(ExistGroupNameReq{.name = QString("OWLS")}).exist);
    // One key short of the price. The refusal reports the balance unchanged.
    server.db().run("UPDATE learners SET gold_keys = 9 WHERE id = ?", idOf(mia));
    const StudyGroupCreateAck poor = mia.call(StudyGroupCreateReq{.groupName = QString("Bats")});
    EXPECT_EQ(poor.result, Result::StudyGroupCreate::NotEnoughGoldKey);
    EXPECT_EQ(*poor.goldKey, 9);
    // A name with a space is turned away with an HTTP status instead of a result in the answer,
    // hence statusOf and not call.
    EXPECT_EQ(mia.statusOf(StudyGroupCreateReq{.groupName = QString("Night Owl")}), 400) << "not a name the game sends";
}

/// A group's mark, and a learner's photo, come from their addresses in every size; an address of nothing finds nothing.
TEST_F(StudyGroupRules, AGroupsMarkAndALearnersPhotoAreServedAtTheirAddresses) {
    // Sets the keys of the learners that exist by now, which covers the price of the group founded
    // next.
    server.db().run("UPDATE learners SET gold_keys = 100");
    const QByteArray group = found(me, "Owls");
    // The PNG signature followed by plain words. What is served gets compared with this byte for
    // byte.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1A\n") + "the picture";
    me.call(StudyGroupMarkUploadNtf{.mark = png});
    me.call(User::PhotoUploadNtf{.photo = png});
    const QString content = "/content/" + AppConfig::editionFolder(AppConfig::Instance().AppType);
    // Builds an address such as the edition's folder, then /GroupPhoto/100/, then the guid in
    // hexadecimal and .png. Groups and learners differ only in the folder.
    const auto at = [&](const QString& folder, const QByteArray& id) {
        return server.request(content + folder + QString::fromLatin1(id.toHex()) + ".png");
    };
    for (const QString& size : {"/100/", "/256/"}) {
        for (const auto& [folder, id] : {std::pair{"/GroupPhoto", group}, std::pair{"/UserPhoto", guidOf(me)}}) {
            SCOPED_TRACE((folder + size).toStdString());
            const TestServer::Reply reply = at(folder + size, id);
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, png);
            EXPECT_EQ(reply.type, "image/png");
            // An id of the right length that belongs to nobody, so the 404 comes from there being
            // no such owner and not from a malformed address.
            EXPECT_EQ(at(folder + size, QByteArray(id.size(), '\x01')).status, 404);
        }
    }
}

TEST_F(StudyGroupRules, ARequestToAReviewingGroupWaitsUntilWithdrawnAndAnOpenGroupTakesTheLearnerAtOnce) {
    // Also brings the seeded groups into the world, which groupNamed relies on below.
    const RecommendStudyGroupAck offered = me.call(RecommendStudyGroupReq{});
    QStringList names;
    for (const auto& group : *offered.studyGroupList)
        names.append(group->groupName);
    EXPECT_TRUE(names.contains("WordClub") && names.contains("Travel")) << names.join(", ").toStdString();

    // WordClub reviews its requests, so Success means only that the request was filed; the flags
    // show the learner waiting and not joined.
    EXPECT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("WordClub")}).result, Result::StudyGroupJoin::Success);
    EXPECT_EQ(flagsOf(me) & (Joined | Waiting), Waiting);
    EXPECT_EQ(me.call(JoinWaitStudyGroupInfoReq{}).groupInfo->groupName, "WordClub");
    // A learner has one request at a time: while it waits, neither another group, even an open
    // one, nor a group of their own can be had.
    EXPECT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")}).result,
              Result::StudyGroupJoin::AlreadyJoinWait);
    EXPECT_EQ(me.call(StudyGroupCreateReq{.groupName = QString("Owls")}).result,
              Result::StudyGroupCreate::AlreadyJoinWait);

    EXPECT_EQ(me.call(StudyGroupJoinCancelReq{}).result, Result::StudyGroupJoinCancel::Success);
    // The second withdrawal finds nothing waiting and says so, which shows that the first one
    // removed the request.
    EXPECT_EQ(me.call(StudyGroupJoinCancelReq{}).result, Result::StudyGroupJoinCancel::NotJoinWait);
    EXPECT_EQ(flagsOf(me) & (Joined | Waiting), 0);

    // Travel is open, so the same request that waited at WordClub makes the learner a member at
    // once, with a result of its own.
    EXPECT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")}).result,
              Result::StudyGroupJoin::SuccessAndJoind);
    EXPECT_EQ(flagsOf(me) & (Joined | Waiting), Joined);
    const MyStudyGroupInfoAck travel = me.call(MyStudyGroupInfoReq{});
    EXPECT_FALSE(*travel.leader);
    EXPECT_EQ(travel.leaderName, "Yuki");
    // Withdrawing is not a way out of a group already joined; that takes a StudyGroupLeaveReq.
    EXPECT_EQ(me.call(StudyGroupJoinCancelReq{}).result, Result::StudyGroupJoinCancel::JoinedStudyGroup);
    EXPECT_FALSE(me.call(StudyGroupAdminInfoReq{}).reviewOption.isSet()) << "only the leader";
    EXPECT_EQ(me.call(StudyGroupLeaveReq{}).result, Result::StudyGroupLeave::Success);
    EXPECT_EQ(flagsOf(me) & Joined, 0);
}

/// Learners who took the names of seeded leaders and members before the world was seeded leave its groups whole.
TEST_F(StudyGroupRules, TheSeededGroupsAreWholeWhateverNamesLearnersTookFirst) {
    std::vector<TestClient> early;
    for (const QString name : {"minjun", "Hana", "Yuki", "Diego"}) {
        // Each takes a device name of its own, so that four separate accounts come about.
        early.push_back(TestClient::guest(server, "device of " + name));
        ASSERT_TRUE(*early.back().call(Login::UserInfoCompleteReq{.nickname = name}).success) << name.toStdString();
    }
    // The first request about groups seeds them, so it must come after the four names are taken.
    me.call(RecommendStudyGroupReq{});

    for (const auto& [group, review, size] : {std::tuple("WordClub", true, 5), {"Travel", false, 4}}) {
        const auto row =
            server.db().row<qint64, bool>("SELECT id, review FROM study_groups WHERE name = ?", QString(group));
        ASSERT_TRUE(row) << group;
        EXPECT_EQ(std::get<1>(*row), review) << group;
        // The join with society counts seeded learners alone, so a group filled up with the early
        // namesakes would come out short.
        EXPECT_EQ(*server.db().value<int>(R"(SELECT count(*) FROM study_group_members m JOIN society s
                                             ON s.learner_id = m.learner_id WHERE m.group_id = ?)",
                                          std::get<0>(*row)),
                  size)
            << group;
        // The leader too must be a seeded learner and not the early one who bears the expected
        // name.
        EXPECT_TRUE(server.db().exists(
            "SELECT 1 FROM study_groups g JOIN society s ON s.learner_id = g.leader_id WHERE g.id = ?",
            std::get<0>(*row)))
            << group;
    }
    // The other half of the check: a learner who merely shares a seeded member's name belongs to
    // no group.
    for (TestClient& learner : early)
        EXPECT_FALSE(server.db().exists("SELECT 1 FROM study_group_members WHERE learner_id = ?", idOf(learner)));

    EXPECT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")}).result,
              Result::StudyGroupJoin::SuccessAndJoind);
    const MyStudyGroupInfoAck travel = me.call(MyStudyGroupInfoReq{});
    // Four seeded members and the guest who has just joined.
    EXPECT_EQ(*travel.memberCount, 5);
    EXPECT_NE(travel.leaderName, "Yuki") << "the name is the early learner's";
    EXPECT_FALSE(travel.leaderName->isEmpty());
}

/// A world seeded before the server knew its seeded learners by the names that they were made for, and whose groups
/// came later, still seeds them whole: each learns the name it was made for, even one whose name a learner took first.
TEST_F(StudyGroupRules, AnEarlierWorldLearnsItsSeedsNamesAndSeedsItsGroupsWhole) {
    TestClient early = TestClient::guest(server, "early");
    // Takes the name before the seeding, so that the seeded learner made for Yuki must bear
    // another nickname.
    ASSERT_TRUE(*early.call(Login::UserInfoCompleteReq{.nickname = QString("Yuki")}).success);
    me.call(RecommendStudyGroupReq{});
    server.stop();
    // One reference serves through the stop and the start, for the changes in between as well as
    // the checks after.
    Server::Database& db = server.db();
    // The groups go together with the record that they were seeded; otherwise the later request
    // would have no reason to seed them again.
    db.run("DELETE FROM study_groups");
    db.run("DELETE FROM study_groups_seeded");
    // Undoes what the later schema steps added and sets the count two steps back, so that the
    // start runs those steps over learners who are already there. Changing one without the other
    // would leave the count at odds with the table.
    db.run("ALTER TABLE society DROP COLUMN seed");
    db.run("UPDATE schema_versions SET version = version - 2 WHERE owner = 'Society'");
    server.start();

    // Nineteen seeded learners bear the name they were made for. Yuki's row is not among them,
    // since its learner goes by another nickname.
    EXPECT_EQ(*db.value<int>("SELECT count(*) FROM society s JOIN learners l ON l.id = s.learner_id "
                             "WHERE s.seed = l.nickname"),
              19);
    // Looked up by seed, as the nickname would lead to the early learner instead.
    const auto yuki = db.value<qint64>("SELECT learner_id FROM society WHERE seed = 'Yuki'");
    ASSERT_TRUE(yuki);
    EXPECT_NE(*yuki, idOf(early));
    me.call(RecommendStudyGroupReq{});
    EXPECT_EQ(
        *db.value<int>("SELECT count(*) FROM study_group_members m JOIN society s ON s.learner_id = m.learner_id"), 9)
        << "the two groups, five and four";
    // Travel is led by the learner made for Yuki, whatever nickname that learner bears.
    EXPECT_EQ(db.value<qint64>("SELECT leader_id FROM study_groups WHERE name = 'Travel'"), yuki);
}

TEST_F(StudyGroupRules, TheLeaderAdmitsRefusesExpelsAndHandsOverAndDeletesOnlyAGroupOfOne) {
    // The group starts open, so Ana and Ben below become members at once. A new guest's own keys
    // cover the price.
    const QByteArray owls = found(me, "Owls");
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    ben.call(StudyGroupJoinReq{.groupGUID = owls});
    // Reviewing begins only now: Ana and Ben stay members while Cat and Dan, who ask later, must
    // wait. Hence 3 members and 2 requests.
    me.call(StudyGroupChangeReviewOptionNtf{.reviewOption = true});
    EXPECT_TRUE(*me.call(StudyGroupAdminInfoReq{}).reviewOption);
    TestClient cat = TestClient::guest(server, "cat");
    TestClient dan = TestClient::guest(server, "dan");
    cat.call(StudyGroupJoinReq{.groupGUID = owls});
    dan.call(StudyGroupJoinReq{.groupGUID = owls});
    EXPECT_EQ(*me.call(MyStudyGroupInfoReq{}).memberCount, 3);
    EXPECT_EQ(*me.call(StudyGroupJoinMemberReq{}).count, 2);
    // Three members less the leader, who is not on the list to be managed.
    EXPECT_EQ(me.call(StudyGroupAdminMemberReq{}).memberItems->size(), 2) << "the leader manages the others";

    me.call(StudyGroupIntromissionNtf{.accept = true, .memberGUID = guidOf(cat)});
    me.call(StudyGroupIntromissionNtf{.accept = false, .memberGUID = guidOf(dan)});
    EXPECT_EQ(*me.call(MyStudyGroupInfoReq{}).memberCount, 4);
    EXPECT_EQ(flagsOf(cat) & (Joined | Waiting), Joined);
    // A refused learner is left with neither flag, and so is no longer held by the request.
    EXPECT_EQ(flagsOf(dan) & (Joined | Waiting), 0);
    EXPECT_EQ(*me.call(StudyGroupJoinMemberReq{}).count, 0);

    me.call(StudyGroupExpelNtf{.memberGUID = guidOf(ben)});
    // Four members after Cat's admission, three once Ben is expelled.
    EXPECT_EQ(*me.call(MyStudyGroupInfoReq{}).memberCount, 3);
    EXPECT_EQ(flagsOf(ben) & Joined, 0);
    EXPECT_EQ(ana.statusOf(StudyGroupExpelNtf{.memberGUID = guidOf(cat)}), 403) << "a member expels nobody";

    // With Ana and Cat still in the group the leader can neither leave nor delete it, and both
    // answers say what has to come first.
    EXPECT_EQ(me.call(StudyGroupLeaveReq{}).result, Result::StudyGroupLeave::NeedLeaderDelegate);
    EXPECT_EQ(me.call(StudyGroupDeleteReq{}).result, Result::StudyGroupDelete::NeedLeaderDelegate);
    me.call(StudyGroupLeaderDelegateNtf{.memberGUID = guidOf(ana)});
    EXPECT_FALSE(*me.call(MyStudyGroupInfoReq{}).leader);
    EXPECT_TRUE(*ana.call(MyStudyGroupInfoReq{}).leader);
    QStringList news;
    const StudyGroupNewsAck page = ana.call(StudyGroupNewsReq{.page = 1});
    for (const auto& item : *page.newsList)
        news.append(item->strIndex);
    ASSERT_FALSE(news.isEmpty());
    // The newest entry leads the first page: the handover came after Ben's expulsion, which must
    // still be found further down.
    EXPECT_EQ(news.first(), "studygroup_news_leader");
    EXPECT_TRUE(news.contains("studygroup_news_expel"));

    // Once the group is handed over, its former leader may leave like any member. With Cat
    // expelled as well, Ana is alone, and the deletion refused before now succeeds.
    me.call(StudyGroupLeaveReq{});
    ana.call(StudyGroupExpelNtf{.memberGUID = guidOf(cat)});
    EXPECT_EQ(ana.call(StudyGroupDeleteReq{}).result, Result::StudyGroupDelete::Success);
    EXPECT_EQ(flagsOf(ana) & Joined, 0);
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM study_groups WHERE guid = ?", owls));

    // Listed before it went, the group shows nothing and takes nobody.
    const OtherStudyGroupInfoAck_Bin gone = dan.call(OtherStudyGroupInfoReq{.groupGUID = owls});
    EXPECT_FALSE(gone.baseGroupInfo.ptr());
    // The join is answered with a refusal instead of an error, and Dan is not left waiting for a
    // group that no longer exists.
    EXPECT_EQ(dan.call(StudyGroupJoinReq{.groupGUID = owls}).result, Result::StudyGroupJoin::JoinRefuse);
    EXPECT_EQ(flagsOf(dan) & (Joined | Waiting), 0);
}

/// A leader's console lists learners who may delete their account while it is open: admitting, refusing, expelling or
/// handing over to one who is gone changes nothing, and the leader's game goes on.
TEST_F(StudyGroupRules, ALearnerWhoLeftWhileTheLeadersConsoleWasOpenIsNobodyToManage) {
    // Founded with reviewing on, so that Cat's request is still waiting when her account goes,
    // while Ana and Ben have been admitted.
    const QByteArray owls = found(me, "Owls", true);
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    TestClient cat = TestClient::guest(server, "cat");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    me.call(StudyGroupIntromissionNtf{.accept = true, .memberGUID = guidOf(ana)});
    ben.call(StudyGroupJoinReq{.groupGUID = owls});
    me.call(StudyGroupIntromissionNtf{.accept = true, .memberGUID = guidOf(ben)});
    cat.call(StudyGroupJoinReq{.groupGUID = owls});
    // Taken while the accounts exist, as the leader's console would still hold these ids after the
    // learners have gone.
    const QByteArray anas = guidOf(ana), bens = guidOf(ben), cats = guidOf(cat);
    for (TestClient* gone : {&ana, &ben, &cat})
        gone->call(Login::MemberLeaveReq{});

    // Each of the four actions names a learner without an account and must be answered with 200
    // all the same.
    EXPECT_EQ(me.statusOf(StudyGroupIntromissionNtf{.accept = true, .memberGUID = cats}), 200);
    EXPECT_EQ(me.statusOf(StudyGroupIntromissionNtf{.accept = false, .memberGUID = cats}), 200);
    EXPECT_EQ(me.statusOf(StudyGroupExpelNtf{.memberGUID = anas}), 200);
    EXPECT_EQ(me.statusOf(StudyGroupLeaderDelegateNtf{.memberGUID = bens}), 200);
    const MyStudyGroupInfoAck mine = me.call(MyStudyGroupInfoReq{});
    // Handing over to Ben, who is gone, must not cost the group its leader.
    EXPECT_TRUE(*mine.leader);
    // The two members and the waiting request went with their accounts, which leaves the leader
    // alone and the queue empty.
    EXPECT_EQ(*mine.memberCount, 1);
    EXPECT_EQ(*me.call(StudyGroupJoinMemberReq{}).count, 0);
}

/// A member who deletes their account leaves their points to the group, this week's and in all.
TEST_F(StudyGroupRules, AMemberWhoDeletesTheirAccountLeavesTheirPointsToTheGroup) {
    const QByteArray owls = found(me, "Owls");
    TestClient ana = TestClient::guest(server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    const int points = playCard(ana, RoomType::Classroom).takeAnsweringScore;
    // With a score of zero the checks below would hold even if the points had been lost.
    ASSERT_GT(points, 0);
    ana.call(Login::MemberLeaveReq{});

    const MyStudyGroupInfoAck mine = me.call(MyStudyGroupInfoReq{});
    // One member remains, who has earned nothing here, so the contributions can only be Ana's.
    EXPECT_EQ(*mine.memberCount, 1);
    EXPECT_EQ(*mine.weeklyContribution, points);
    EXPECT_EQ(*mine.totalContribution, points);
}

/// A post and its comments go with the account of the post's writer, or as the leader deletes it; their likes and
/// report marks go with them.
TEST_F(StudyGroupRules, TheLikesAndReportMarksOfAGroupsWritingsGoWithThem) {
    const QByteArray owls = found(me, "Owls");
    TestClient ana = TestClient::guest(server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    // Leaves four marks: the leader likes and reports Ana's post, and Ana likes and reports the
    // leader's comment. Each call needs a message of its own, because the post is looked up by its
    // text.
    const auto writeAndMark = [&](const QString& message) {
        ana.call(StudyGroupGuestMessageNtf{.message = message});
        const QByteArray post =
            *server.db().value<QByteArray>("SELECT guid FROM study_group_posts WHERE message = ?", message);
        me.call(StudyGroupGuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Hi")});
        const QByteArray comment =
            *server.db().value<QByteArray>("SELECT guid FROM study_group_comments WHERE post_guid = ?", post);
        me.call(StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = post, .like = true});
        ana.call(StudyGroupGuestBookCommentLikeUpdateNtf{.commentGUID = comment, .like = true});
        me.call(Board::BoardReportNtf{.boardGUID = post, .message = "", .type = "studyGroup", .reasonType = "Bad"});
        ana.call(Board::BoardReportNtf{
            .boardGUID = comment, .message = "", .type = "studyGroupComment", .reasonType = "Bad"});
        return post;
    };
    // Counts over both whole tables, so that a mark left behind by a deleted writing cannot go
    // unseen.
    const auto marks = [&] {
        return *server.db().value<int>(
            "SELECT (SELECT count(*) FROM study_group_likes) + (SELECT count(*) FROM study_group_reports)");
    };
    const QByteArray deleted = writeAndMark("Hello owls");
    ASSERT_EQ(marks(), 4);
    me.call(StudyGroupGuestMessageDeleteNtf{.guessBookGUID = deleted});
    // The marks on the comment must go too, though only the post was named in the deletion.
    EXPECT_EQ(marks(), 0) << "deleted by the leader";

    writeAndMark("Hello again");
    ASSERT_EQ(marks(), 4);
    // Ana wrote the post but not the comment under it, so this also covers the marks on another
    // learner's comment.
    ana.call(Login::MemberLeaveReq{});
    EXPECT_EQ(marks(), 0) << "gone with the writer's account";
}

TEST_F(StudyGroupRules, CapacityGrowsWithContributionsAndWithEachExtensionItemUntilTheirLimits) {
    found(me, "Owls");
    const qint64 mine = idOf(me);
    const auto capacity = [&] { return *me.call(MyStudyGroupInfoReq{}).totalMemberCount; };
    // Room by points: 999 is still below the first step and gives 10, 1000 gives 12, 2500 gives
    // 14, and 50000 gives 30.
    for (const auto& [points, expected] : {std::pair{999, 10}, {1000, 12}, {2500, 14}, {50000, 30}}) {
        server.db().run("UPDATE study_groups SET total_points = ? WHERE leader_id = ?", points, mine);
        EXPECT_EQ(capacity(), expected) << points;
    }
    const int item = ItemTable::GetInfosByKind(ItemKind::ExpandGroupMember).first()->Index;
    // Sent without an item in hand, it must change nothing.
    me.call(ExpandGroupMemberNtf{});
    EXPECT_EQ(capacity(), 30) << "no item, no extension";
    // Nine items are more than can be used, so what ends the extensions below is their limit and
    // not a lack of items.
    server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 9)", mine, item);
    // The remaining count is read before each use and falls 4, 3, 2, 1.
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(*me.call(StudyGroupAdminInfoReq{}).inAppMemberExtensionReaminCount, left);
        me.call(ExpandGroupMemberNtf{});
    }
    // A fifth use is past the limit. The room stays at 30 + 4 x 5 = 50, and the item is not taken:
    // 9 - 4 = 5 are left.
    me.call(ExpandGroupMemberNtf{});
    EXPECT_EQ(capacity(), 50);
    EXPECT_EQ(*server.db().value<int>("SELECT count FROM items WHERE learner_id = ? AND item_index = ?", mine, item),
              5);

    // Back to the room of a new group, 10, which is few enough to fill with guests.
    server.db().run("UPDATE study_groups SET total_points = 0, extensions = 0 WHERE leader_id = ?", mine);
    const QByteArray owls = groupNamed("Owls");
    // Nine joiners and the leader make ten. Each guest lasts only for its own statement, but its
    // membership stays on the server and takes up a place.
    for (int joiner = 1; joiner < 10; ++joiner)
        EXPECT_EQ(
            TestClient::guest(server, QString("j%1").arg(joiner)).call(StudyGroupJoinReq{.groupGUID = owls}).result,
            Result::StudyGroupJoin::SuccessAndJoind);
    EXPECT_EQ(TestClient::guest(server, "late").call(StudyGroupJoinReq{.groupGUID = owls}).result,
              Result::StudyGroupJoin::MemberFull);
}

/// A rename takes one item, and only a name that no other group has: the group's own name, in other capitals, is its
/// own.
TEST_F(StudyGroupRules, ARenameTakesAnItemAndANameThatNoOtherGroupHas) {
    // Reaches the learners who exist now. Mia signs in later and founds her group with the keys of
    // a new guest.
    server.db().run("UPDATE learners SET gold_keys = 100");
    found(me, "owls");
    TestClient mia = TestClient::guest(server, "mia");
    found(mia, "Bats");
    const int item = ItemTable::GetInfosByKind(ItemKind::ChangeGroupName).first()->Index;
    // Two items, so that a rename that takes one can be told from a refused one that takes none.
    server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 2)", idOf(me), item);
    const auto itemsLeft = [&] {
        return *server.db().value<int>("SELECT count FROM items WHERE learner_id = ? AND item_index = ?", idOf(me),
                                       item);
    };

    EXPECT_TRUE(*me.call(ExistGroupNameReq{.name = QString("bats")}).exist);
    EXPECT_FALSE(*me.call(ChangeGroupNameReq{.name = QString("bats")}).success) << "Mia's group's name";
    // The refusal must come before the item is used up, or the leader would pay for nothing.
    EXPECT_EQ(itemsLeft(), 2);

    // The answer depends on who asks: "Owls" is free to the leader of "owls", who may change its
    // capitals, but taken for Mia.
    EXPECT_FALSE(*me.call(ExistGroupNameReq{.name = QString("Owls")}).exist) << "the group's own name";
    EXPECT_TRUE(*mia.call(ExistGroupNameReq{.name = QString("Owls")}).exist) << "to another group's leader";
    EXPECT_TRUE(*me.call(ChangeGroupNameReq{.name = QString("Owls")}).success);
    EXPECT_EQ(me.call(MyStudyGroupInfoReq{}).groupName, "Owls");
    EXPECT_EQ(itemsLeft(), 1);
}

TEST_F(StudyGroupRules, OnlyMembersReadAndWriteTheGuestbookAndTheLeaderDeletesAnyPost) {
    found(me, "Owls");
    TestClient ana = TestClient::guest(server, "ana");
    TestClient ben = TestClient::guest(server, "ben");
    ana.call(StudyGroupJoinReq{.groupGUID = groupNamed("Owls")});
    ana.call(StudyGroupGuestMessageNtf{.message = QString("Hello owls")});
    // An outsider's message gets no error; it is simply not stored.
    ben.call(StudyGroupGuestMessageNtf{.message = QString("Let me in")});
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM study_group_posts WHERE message = 'Let me in'"));
    EXPECT_FALSE(ben.call(StudyGroupGuestBookListReq{.page = 1}).count.isSet()) << "no group, no guestbook";

    // Meant for members: an outsider's count is not set, so there would be nothing to dereference.
    const auto posts = [](TestClient& client) {
        StudyGroupGuestBookListAck_Bin page = client.call(StudyGroupGuestBookListReq{.page = 1});
        return *page.count;
    };
    ASSERT_EQ(posts(me), 1);
    const QByteArray post =
        *server.db().value<QByteArray>("SELECT guid FROM study_group_posts WHERE message = 'Hello owls'");
    me.call(StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = post, .like = true});
    ben.call(StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = post, .like = true});
    // Both guests sent a like, and only the member's is stored.
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM study_group_likes WHERE writing = ?", post), 1)
        << "an outsider's like does not count";
    // Must be dropped as well. The last check of this test finds the comment table empty, which
    // covers this one too.
    ben.call(StudyGroupGuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Hi")});
    // Another's post is the leader's to delete, not a member's nor an outsider's: they are told so.
    for (TestClient* other : {&ben, &ana}) {
        me.call(StudyGroupGuestMessageNtf{.message = QString("The leader's")});
        const QByteArray leaders =
            *server.db().value<QByteArray>("SELECT guid FROM study_group_posts WHERE message = 'The leader''s'");
        EXPECT_EQ(other->statusOf(StudyGroupGuestMessageDeleteNtf{.guessBookGUID = leaders}), 403);
        // Ana's post and the leader's: the refused deletion removed neither.
        EXPECT_EQ(posts(me), 2);
        // Removed before the next pass, so that the lookup by text finds one post again.
        EXPECT_EQ(me.statusOf(StudyGroupGuestMessageDeleteNtf{.guessBookGUID = leaders}), 200);
    }
    me.call(StudyGroupGuestMessageDeleteNtf{.guessBookGUID = post});
    EXPECT_EQ(posts(ana), 0);
    // Ana may delete her own post, and finding it gone counts as done instead of as an error.
    EXPECT_EQ(ana.statusOf(StudyGroupGuestMessageDeleteNtf{.guessBookGUID = post}), 200) << "gone already";

    // A comment written as the leader deleted its post goes nowhere, and the writer's game goes on.
    ana.call(StudyGroupGuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Too late")});
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM study_group_comments")) << "nor an outsider's";
}

/// The group's screens may stay open on a learner expelled meanwhile, or on a leader who has handed the group over on
/// another device. What they ask then is answered as for a learner without a group, or without one to lead, and what
/// they write goes nowhere; what only a leader sends is still refused.
TEST_F(StudyGroupRules, TheScreensOfAGroupLeftMeanwhileAreAnsweredAsForNoGroup) {
    // An open group, so Ana and later Ben join without the leader's consent.
    const QByteArray owls = found(me, "Owls");
    TestClient ana = TestClient::guest(server, "ana");
    ana.call(StudyGroupJoinReq{.groupGUID = owls});
    ana.call(StudyGroupGuestMessageNtf{.message = QString("Hello owls")});
    const QByteArray post =
        *server.db().value<QByteArray>("SELECT guid FROM study_group_posts WHERE writer_id = ?", idOf(ana));
    ana.call(StudyGroupGuestBookCommentNtf{.guestBookGUID = post, .comment = QString("First")});
    // No condition is needed, as Ana's is the only comment in the world so far.
    const QByteArray comment = *server.db().value<QByteArray>("SELECT guid FROM study_group_comments");
    me.call(StudyGroupExpelNtf{.memberGUID = guidOf(ana)});

    // The answer for no group differs by request: here the guid is set but empty, while the lists
    // below are not set at all.
    EXPECT_TRUE(ana.call(MyStudyGroupInfoReq{}).groupGUID->isEmpty());
    EXPECT_FALSE(ana.call(StudyGroupMemberReq{}).memberItems.isSet());
    EXPECT_FALSE(ana.call(StudyGroupNewsReq{.page = 1}).newsList.isSet());
    EXPECT_FALSE(ana.call(StudyGroupGuestBookListReq{.page = 1}).count.isSet());
    // Four writings after the expulsion, a new post, a new comment and an edit of each old one.
    // None may take effect, though Ana wrote the old ones herself.
    ana.call(StudyGroupGuestMessageNtf{.message = QString("Why?")});
    ana.call(StudyGroupGuestBookCommentNtf{.guestBookGUID = post, .comment = QString("Hello?")});
    ana.call(StudyGroupGuestMessageModifyNtf{.guessBookGUID = post, .message = QString("Goodbye owls")});
    ana.call(StudyGroupGuestBookCommentModifyNtf{.commentGUID = comment, .comment = QString("Last")});
    // Her earlier post stays with the group after the expulsion; only the new one is missing.
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM study_group_posts WHERE writer_id = ?", idOf(ana)), 1);
    EXPECT_EQ(*server.db().value<QString>("SELECT message FROM study_group_posts WHERE guid = ?", post), "Hello owls")
        << "nor are the group's writings edited from outside it";
    // group_concat joins the text of every comment, so a lone "First" rules out an added comment
    // and an edited one at once.
    EXPECT_EQ(*server.db().value<QString>("SELECT group_concat(message) FROM study_group_comments"), "First")
        << "no comment written, nor edited";

    TestClient ben = TestClient::guest(server, "ben");
    ben.call(StudyGroupJoinReq{.groupGUID = owls});
    me.call(StudyGroupLeaderDelegateNtf{.memberGUID = guidOf(ben)});
    EXPECT_FALSE(*me.call(MyStudyGroupInfoReq{}).leader);
    // What the former leader reads comes back without its fields, whereas the expulsion further
    // down, which would change the group, is refused with 403.
    EXPECT_FALSE(me.call(StudyGroupAdminInfoReq{}).reviewOption.isSet());
    EXPECT_FALSE(me.call(StudyGroupJoinMemberReq{}).count.isSet());
    EXPECT_FALSE(me.call(StudyGroupAdminMemberReq{}).memberItems.isSet());
    EXPECT_EQ(me.statusOf(StudyGroupExpelNtf{.memberGUID = guidOf(ben)}), 403);
    // The former leader and Ben. The former leader is still a member, so it is the lost leadership
    // alone that is tested.
    EXPECT_EQ(*ben.call(MyStudyGroupInfoReq{}).memberCount, 2) << "nobody expelled";
    EXPECT_EQ(ben.call(StudyGroupAdminMemberReq{}).memberItems->size(), 1) << "the new leader manages the others";
}

TEST_F(StudyGroupRules, ANoticeAndAPostKeepTheirLineBreaksButNoOtherControlCharacter) {
    found(me, "Owls");
    // Line feeds are accepted in all three texts, even two in a row, and the notice is stored
    // exactly as it was sent.
    EXPECT_EQ(me.statusOf(EditStudyGroupNoticeMessageNtf{.message = QString("Read this:\nbe kind")}), 200);
    EXPECT_EQ(me.statusOf(EditStudyGroupIntroduceMessageNtf{.message = QString("Owls\n\nstudy at night")}), 200);
    EXPECT_EQ(me.statusOf(StudyGroupGuestMessageNtf{.message = QString("Two\nlines")}), 200);
    EXPECT_EQ(*server.db().value<QString>("SELECT notice FROM study_groups WHERE name = 'Owls'"),
              "Read this:\nbe kind");
    // The line feed alone passes: a tab, a carriage return and the Unicode line separator are each
    // refused.
    for (const QString& text : {QString("Tab\there"), QString("Line\u2028separator"), QString("Back\rreturn")})
        EXPECT_EQ(me.statusOf(EditStudyGroupNoticeMessageNtf{.message = text}), 400) << text.toStdString();
}

/// A lesson's score counts for the group this week and in all; once the week is over its best groups get medals.
TEST_F(StudyGroupRules, ALessonsScoreCountsForTheGroupAndTheWeeksBestGroupsGetMedals) {
    found(me, "Owls");
    const Answering::AnsweringResultAck result = playCard(me, RoomType::Classroom);
    const int points = result.takeAnsweringScore;
    ASSERT_GT(points, 0);
    // The group is new and has a single member, so this week's points, the total and that member's
    // contribution are the same number.
    const MyStudyGroupInfoAck mine = me.call(MyStudyGroupInfoReq{});
    EXPECT_EQ(*mine.weeklyContribution, points);
    EXPECT_EQ(*mine.totalContribution, points);
    const StudyGroupMemberAck members = me.call(StudyGroupMemberReq{});
    EXPECT_EQ(*members.memberItems->first()->contribution, points);

    const StudyGroupRankingAck_Bin weekly = me.call(StudyGroupRankingReq{});
    EXPECT_EQ(*weekly.count, 3) << "Owls and the two seeded groups";
    // Sums over all groups. The difference from `before` is what counts, so medals already held do
    // not disturb the check.
    const auto allMedals = [&] {
        return *server.db().value<int>("SELECT sum(gold + silver + bronze) FROM study_groups");
    };
    const int before = allMedals();
    // Puts the week of the lesson into the past; the honour request that follows has it settled.
    server.setClock(WallClock::utcNow().addDays(7));
    const StudyGroupHonorRankingAck_Bin honour = me.call(StudyGroupHonorRankingReq{});
    EXPECT_EQ(*honour.count, 3);
    const auto medals = [&](const QString& name) {
        return *server.db().value<int>("SELECT gold + silver + bronze FROM study_groups WHERE name = ?", name);
    };
    // Which medal Owls gets depends on the seeded groups' points, so only the number of its medals
    // is checked.
    EXPECT_EQ(medals("Owls"), 1) << "three groups, three medals";
    EXPECT_EQ(allMedals(), before + 3);
    // Only the weekly count starts again.
    EXPECT_EQ(*me.call(MyStudyGroupInfoReq{}).weeklyContribution, 0) << "a new week";
}

/// A week's medals come even when nobody looks at the groups until a later week.
TEST_F(StudyGroupRules, AWeeksMedalsComeAfterAFortnightAway) {
    found(me, "Owls");
    ASSERT_GT(playCard(me, RoomType::Classroom).takeAnsweringScore, 0);
    const auto medals = [&] {
        return *server.db().value<int>("SELECT gold + silver + bronze FROM study_groups WHERE name = 'Owls'");
    };
    // Two weeks on, the week of the lesson is no longer the one just past, so a server that
    // settled only the previous week would miss it.
    server.setClock(WallClock::utcNow().addDays(14));
    me.call(StudyGroupHonorRankingReq{});
    EXPECT_EQ(medals(), 1) << "one of three groups of that week";
    // The same week must not be settled again by a second look.
    me.call(StudyGroupHonorRankingReq{});
    EXPECT_EQ(medals(), 1) << "once";
}

/// Groups of equal points share their place in the week's ranking, and so their medal.
TEST_F(StudyGroupRules, GroupsTiedAtTheTopOfTheWeekGetTheSameMedal) {
    found(me, "Owls");
    me.call(StudyGroupRankingReq{}); // the week's seeded points
    ASSERT_EQ(*server.db().value<int>("SELECT count(*) FROM study_groups"), 3);
    // Either of the two seeded groups will do as the one left behind.
    const QString last = *server.db().value<QString>("SELECT name FROM study_groups WHERE name <> 'Owls' LIMIT 1");
    // The ranking request above stored points for the current week, so the highest week is the
    // current one.
    const qint64 week = *server.db().value<qint64>("SELECT max(week) FROM study_group_points");
    server.db().run("DELETE FROM study_group_points WHERE week = ?", week);
    // Replaces the week with one row for each group, in its leader's name: 100 for the group in
    // `last` and 500 for Owls and the other one.
    server.db().run("INSERT INTO study_group_points SELECT id, leader_id, ?, CASE WHEN name = ? THEN 100 ELSE 500 END "
                    "FROM study_groups",
                    week, last);
    const auto medals = [&] {
        QMap<QString, QList<int>> all;
        for (const auto& [name, gold, silver, bronze] :
             server.db().rows<QString, int, int, int>("SELECT name, gold, silver, bronze FROM study_groups"))
            all[name] = {gold, silver, bronze};
        return all;
    };
    const auto before = medals();
    // Ends the week with the points just written.
    server.setClock(WallClock::utcNow().addDays(7));
    me.call(StudyGroupHonorRankingReq{});
    const auto after = medals();
    QMap<QString, QList<int>> won;
    // Compared with the medals held before, so that only those won in this week count.
    for (const auto& [name, counts] : after.asKeyValueRange())
        won[name] = {counts[0] - before[name][0], counts[1] - before[name][1], counts[2] - before[name][2]};
    // Places run 1, 1, 3: sharing the first place uses up the second, so the 100-point group gets
    // bronze and not silver.
    for (const auto& [name, medal] : won.asKeyValueRange())
        EXPECT_EQ(medal, name == last ? QList({0, 0, 1}) : QList({1, 0, 0}))
            << name.toStdString() << ": two tied for first get gold, the third place bronze, and nobody silver";
}

/// The seeded members study every week, and what they earn counts for their group in all as a learner's lesson does:
/// its total grows by each week's points, and holds every point that its members' totals show.
TEST_F(StudyGroupRules, TheSeededMembersWeeklyStudyCountsInTheirGroupsTotal) {
    me.call(RecommendStudyGroupReq{});
    // The guest joins only to be able to read the group's figures, and does no lesson, so all
    // growth comes from the seeded members.
    ASSERT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")}).result,
              Result::StudyGroupJoin::SuccessAndJoind);
    int total = *me.call(MyStudyGroupInfoReq{}).totalContribution;
    const QDateTime start = WallClock::utcNow();
    for (int week = 1; week <= 3; ++week) {
        SCOPED_TRACE(week);
        // Counted from the fixed start, so the clock moves on one week at each pass: 7, 14, then
        // 21 days.
        server.setClock(start.addDays(7 * week));
        const MyStudyGroupInfoAck travel = me.call(MyStudyGroupInfoReq{});
        // If the week had brought nothing, the sum below would hold without proving anything.
        ASSERT_GT(*travel.weeklyContribution, 0) << "the seeded members' week";
        // The total before plus this week's points, no more: points added twice would show here as
        // well.
        EXPECT_EQ(*travel.totalContribution, total + *travel.weeklyContribution);
        total = *travel.totalContribution;
        int members = 0;
        const StudyGroupMemberAck listed = me.call(StudyGroupMemberReq{});
        // Four seeded members and the guest.
        ASSERT_EQ(listed.memberItems->size(), 5);
        for (const auto& member : *listed.memberItems)
            members += *member->totalContribution;
        // At least, and not exactly: a group's total may also hold points of learners who are no
        // longer listed.
        EXPECT_GE(total, members);
    }
}

/// An older server stored the seeded members' weekly study without adding it to their group's total. The update adds
/// those weeks once, and nothing of a learner's own study, which was counted as it came.
TEST_F(StudyGroupRules, AnOlderWorldsSeededWeeksCountInTheirGroupsTotalOnce) {
    me.call(RecommendStudyGroupReq{});
    ASSERT_EQ(me.call(StudyGroupJoinReq{.groupGUID = groupNamed("Travel")}).result,
              Result::StudyGroupJoin::SuccessAndJoind);
    const QDateTime start = WallClock::utcNow();
    // A request in each of two weeks has the seeded members' points stored and counted.
    for (int week = 1; week <= 2; ++week) {
        server.setClock(start.addDays(7 * week));
        me.call(MyStudyGroupInfoReq{});
    }
    // The learner's own lesson in a seeded week, counted as it came.
    server.db().run(R"(INSERT INTO study_group_points SELECT id, ?, (SELECT max(week) FROM study_group_weeks), 500
                       FROM study_groups WHERE name = 'Travel')",
                    idOf(me));
    server.db().run("UPDATE study_groups SET total_points = total_points + 500 WHERE name = 'Travel'");
    const auto totals = [&] {
        QMap<QString, int> byName;
        for (const auto& [name, total] : server.db().rows<QString, int>("SELECT name, total_points FROM study_groups"))
            byName[name] = total;
        return byName;
    };
    // The totals as they should be, with seeded weeks and the guest's 500 in them, to which the
    // update must lead back.
    const QMap<QString, int> counted = totals();
    ASSERT_EQ(counted.size(), 2);

    // As the older server left it: each seeded week's points stored, and none of them in the totals.
    server.db().run(R"(UPDATE study_groups SET total_points = total_points -
                           (SELECT sum(p.points) FROM study_group_points p JOIN society s ON s.learner_id = p.learner_id
                            WHERE p.group_id = study_groups.id))");
    // Makes sure that something was taken from each group; otherwise the update would have nothing
    // to restore.
    for (const auto& [name, total] : totals().asKeyValueRange())
        ASSERT_LT(total, counted.value(name)) << name.toStdString();
    // One step back, so that the next start runs the update of the totals again.
    server.db().run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'StudyGroups'");
    // The first start adds the stored weeks and the second must leave them be. A wrongly repeated
    // step would raise the totals above `counted`, and one that also added the guest's row would
    // put Travel 500 too high.
    for (int open = 1; open <= 2; ++open) {
        SCOPED_TRACE(open);
        server.restart();
        me.call(MyStudyGroupInfoReq{});
        EXPECT_EQ(totals(), counted);
    }
}

} // namespace
