#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Ranking.h"
#include "support/Printers.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket::Ranking;

/// A hundred and fifty others score better this week than any of the learner's friends, so that none of them is on
/// the first page of everyone. Among friends, two tie at the top, the learner comes after them and a third friend
/// last; a better score of someone who is no friend places nobody lower.
TEST(Rankings, TheFriendsTabListsEveryFriendPlacedAmongThemWithTies) {
    TestServer server;
    server.setClock(QDateTime({2026, 3, 4}, {12, 0}, Qt::UTC)); // a Wednesday: the week does not turn during the test
    TestClient mia = TestClient::guest(server, "mia");
    const auto ranking = [&](RankingRange range) {
        return mia.call(
            RankingReq{.kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = range});
    };
    ranking(RankingRange::Memebers); // seeds the week
    auto& db = server.db();
    const QByteArray mias = mia.account()->memberItem->userGUID;
    const qint64 me = *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", mias);
    const qint64 week = *db.value<qint64>("SELECT max(week) FROM ranking_weeks_seeded");
    db.run("DELETE FROM ranking_scores WHERE kind = ?", RankingKind::LibraryFriendScore);
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
              INSERT INTO learners (guid, nickname) SELECT randomblob(12), 'Rival' || i FROM n)");
    db.run("INSERT INTO ranking_scores SELECT id, ?, ?, 3000 - id, 0 FROM learners WHERE nickname LIKE 'Rival%'",
           RankingKind::LibraryFriendScore, week);
    struct Other {
        const char* name;
        int score;
        bool isFriend;
    };
    for (const auto& [name, score, isFriend] :
         {Other{"Ana", 500, true}, {"Bo", 500, true}, {"Cy", 200, true}, {"Stranger", 400, false}, {"Idle", 0, true}}) {
        db.run("INSERT INTO learners (guid, nickname) VALUES (randomblob(12), ?)", QString(name));
        const qint64 id = db.lastRowId();
        if (score > 0)
            db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, ?, 0)", id, RankingKind::LibraryFriendScore, week,
                   score);
        if (isFriend)
            db.run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0)", me, id);
    }
    db.run("INSERT INTO ranking_scores VALUES (?, ?, ?, 300, 0)", me, RankingKind::LibraryFriendScore, week);

    const RankingAck_Bin everyone = ranking(RankingRange::Top100);
    const auto top = ProtocolUtil::GetList(everyone.rankingData, everyone.count, &ProtocolUtil::GetRankingItem);
    ASSERT_EQ(top.size(), 100);
    EXPECT_GT(top.last()->value, 500) << "the page is the rivals'";
    EXPECT_EQ(everyone.myRanking->rank, 150 + 3 + 1);

    const RankingAck_Bin friends = ranking(RankingRange::Memebers);
    QList<std::tuple<QString, int, int>> lines;
    for (const auto& row : ProtocolUtil::GetList(friends.rankingData, friends.count, &ProtocolUtil::GetRankingItem))
        lines.append({*row->memberItem->nickname, *row->rank, *row->value});
    const QString myName = *mia.account()->memberItem->nickname;
    EXPECT_EQ(lines, (QList<std::tuple<QString, int, int>>{
                         {"Ana", 1, 500}, {"Bo", 1, 500}, {myName, 3, 300}, {"Cy", 4, 200}}));
    EXPECT_EQ(friends.myRanking->rank, 3);
    EXPECT_EQ(friends.myRanking->value, 300);
}

/// A server of an earlier day took one step more over the rankings' tables, to let go of the contest tab's own scores;
/// its world still opens, and the rankings still answer from it.
TEST(Rankings, AWorldThatLetGoOfTheContestTabsOwnScoresStillOpens) {
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    server.stop();
    server.db().run("UPDATE schema_versions SET version = 4 WHERE owner = 'Rankings'");
    server.start();
    const RankingAck_Bin friends = mia.call(RankingReq{
        .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Memebers});
    EXPECT_GT(friends.count, 0);
}

} // namespace
