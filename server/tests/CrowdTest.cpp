#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/PacketResult.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Ranking.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

/// A server whose edition has thousands of learners, who write in each other's guestbooks and in their groups, and
/// who have studied this week.
class Crowd : public testing::Test {
protected:
    static constexpr int Learners = 10000;
    /// What a learner waits for a list at most, of which the way there and back takes a little.
    static constexpr qint64 LongestAnswerMs = 50;

    void SetUp() override {
        ASSERT_TRUE(TableManager::readBuiltInTables());
        me.call(User::MyUserInfoReq{}); // meets the seeded learners
        auto& db = server.db();
        db.run("BEGIN");
        db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
                  INSERT INTO learners (guid, nickname, country_code, mention, year_of_birth, photo_version,
                                        avatar_vfx_index, rubies, gold_keys, exp, tier_index, vip_points, combo_count,
                                        flags, options, course, country, contents_language, ui_language,
                                        utc_offset_hours, ability_test_level, daily_goal_seconds, daily_goal_cards,
                                        last_sign_in)
                  SELECT randomblob(12), 'Crowd' || i, country_code, mention, year_of_birth, photo_version,
                         avatar_vfx_index, rubies, gold_keys, exp + i, tier_index, vip_points, combo_count, flags,
                         options, course, country, contents_language, ui_language, utc_offset_hours,
                         ability_test_level, daily_goal_seconds, daily_goal_cards, last_sign_in - i
                  FROM n, learners t WHERE t.id = (SELECT min(learner_id) FROM society))",
               Learners);
        db.run("COMMIT");
    }

    qint64 myId() {
        return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", me.account()->memberItem->userGUID);
    }

    /// The fastest of three sends, in milliseconds: the others may have waited for a busy machine.
    static qint64 fastestOf(const std::function<void()>& send) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int again = 0; again < 3; ++again) {
            QElapsedTimer timer;
            timer.start();
            send();
            best = std::min(best, timer.elapsed());
        }
        return best;
    }

    /// A guestbook of five hundred posts, "Post 1" to "Post 500", the newest with 301 comments of which the last is
    /// "Comment 300": its first page and the last page of those comments come at once, newest first.
    template <class PageRequest, class Reader, class CommentsRequest>
    void expectQuickPages(const PageRequest& firstPage, Reader readPost, const CommentsRequest& lastComments,
                          const std::string& among) {
        const qint64 took = fastestOf([&] { me.call(firstPage); });
        const auto page = me.call(firstPage);
        const auto posts = ProtocolUtil::GetList(page.messageData, page.count, readPost);
        ASSERT_EQ(posts.size(), 10);
        EXPECT_EQ(*posts.first()->message, "Post 500");
        EXPECT_EQ(*posts.first()->commentCount, 301);
        EXPECT_EQ(*posts.last()->message, "Post 491");
        EXPECT_LT(took, LongestAnswerMs) << "ms for a page of a guestbook " << among;

        EXPECT_LT(fastestOf([&] { me.call(lastComments); }), LongestAnswerMs);
        const auto comments = *me.call(lastComments).commentItems;
        ASSERT_EQ(comments.size(), 1);
        EXPECT_EQ(*comments.first()->message, "Comment 300");
    }

    TestServer server;
    TestClient me = TestClient::guest(server);
};

/// A week's ranking of everyone, in a world of thousands who studied this week and in the weeks before.
TEST_F(Crowd, TheRankingOfThousandsAnswersItsHundredBestAtOnce) {
    const auto ranking = [&] {
        return me.call(Ranking::RankingReq{
            .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    };
    ranking(); // seeds the week
    server.db().run(R"(INSERT OR IGNORE INTO ranking_scores
                       SELECT l.id, k.kind, w.week - ago.weeks, 100 + (l.id * 7919) % 977, 0
                       FROM learners l, (SELECT DISTINCT kind FROM ranking_scores) k,
                            (SELECT max(week) AS week FROM ranking_scores) w,
                            (SELECT 0 AS weeks UNION ALL SELECT 1 UNION ALL SELECT 2) ago)");
    ASSERT_GT(*server.db().value<int>("SELECT count(*) FROM ranking_scores"), 3 * 6 * Learners);

    const qint64 took = fastestOf([&] { ranking(); });
    const Ranking::RankingAck_Bin ack = ranking();
    const auto rows = ProtocolUtil::GetList(ack.rankingData, ack.count, &ProtocolUtil::GetRankingItem);
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(*rows.first()->rank, 1);
    for (int row = 1; row < rows.size(); ++row) {
        EXPECT_GE(*rows.at(row - 1)->value, *rows.at(row)->value);
        // Ties share a place, and the next counts all before it.
        EXPECT_EQ(*rows.at(row)->rank,
                  *rows.at(row - 1)->value == *rows.at(row)->value ? *rows.at(row - 1)->rank : row + 1);
    }
    EXPECT_LT(took, LongestAnswerMs) << "ms for the hundred best of " << Learners << " learners";
}

/// The contest's tab of the week, in a world of thousands who played it this week and in the weeks before.
TEST_F(Crowd, TheContestTabOfThousandsAnswersItsHundredBestAtOnce) {
    const auto tab = [&] {
        return me.call(Ranking::RankingReq{
            .kind = RankingKind::QuizQuiz, .span = RankingSpan::Overall, .range = RankingRange::Top100});
    };
    tab(); // seeds the week
    server.db().run(R"(INSERT OR IGNORE INTO contest_scores (learner_id, week, score)
                       SELECT l.id, w.week - ago.weeks, 100 + (l.id * 7919) % 977
                       FROM learners l, (SELECT max(week) AS week FROM contest_weeks_seeded) w,
                            (SELECT 0 AS weeks UNION ALL SELECT 1 UNION ALL SELECT 2) ago)");
    ASSERT_GT(*server.db().value<int>("SELECT count(*) FROM contest_scores"), 3 * Learners);

    const qint64 took = fastestOf([&] { tab(); });
    const Ranking::RankingAck_Bin ack = tab();
    ASSERT_EQ(ack.count, 100);
    EXPECT_GT(ack.myRanking->rank, 0);
    EXPECT_LT(took, LongestAnswerMs) << "ms for the contest's hundred best of " << Learners << " learners";
}

/// Thirty posts in each learner's guestbook, with a comment on each, and five hundred in the learner's own, of which
/// the newest has three hundred comments more.
TEST_F(Crowd, AGuestbookOfHundredsOpensAmongThousandsOfOthers) {
    auto& db = server.db();
    const qint64 id = myId();
    const QByteArray mine = me.account()->memberItem->userGUID;
    me.call(Board::GuestBookListReq{.userGUID = mine, .page = 1});
    db.run("DELETE FROM guestbook_posts WHERE owner_id = ?", id); // the seeded learners' greetings
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30)
              INSERT INTO guestbook_posts SELECT randomblob(12), o.id, (o.id % 50) + 1, 'post', 1000 + i
              FROM learners o, n WHERE o.nickname LIKE 'Crowd%')");
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
              INSERT INTO guestbook_posts SELECT randomblob(12), ?, (i % 50) + 1, 'Post ' || i, 2000 + i FROM n)",
           id);
    db.run("INSERT INTO guestbook_comments SELECT randomblob(12), guid, writer_id, 'comment', written_at + 1 "
           "FROM guestbook_posts");
    const QByteArray newest = *db.value<QByteArray>("SELECT guid FROM guestbook_posts WHERE message = 'Post 500'");
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
              INSERT INTO guestbook_comments SELECT randomblob(12), ?, (i % 50) + 1, 'Comment ' || i, 3000 + i FROM n)",
           newest);

    expectQuickPages(Board::GuestBookListReq{.userGUID = mine, .page = 1}, &ProtocolUtil::GetGuestBookItem,
                     Board::GuestBookCommentListReq{.guestBookGUID = newest, .page = 31},
                     "among " + std::to_string(Learners * 30) + " posts of others");
}

/// Five hundred groups with twenty posts each and a comment on each; the learner's own, at its fifty members, with
/// five hundred, the newest of which has three hundred comments more.
TEST_F(Crowd, AFullGroupsGuestbookOfHundredsOpensAmongHundredsOfGroups) {
    auto& db = server.db();
    const qint64 id = myId();
    db.run("UPDATE learners SET gold_keys = 100 WHERE id = ?", id);
    ASSERT_EQ(me.call(StudyGroup::StudyGroupCreateReq{.groupName = QString("Owls")}).result,
              PacketResult::StudyGroupCreate::Success);
    const qint64 group = *db.value<qint64>("SELECT id FROM study_groups WHERE name = 'Owls'");
    db.run("UPDATE study_groups SET extensions = 20 WHERE id = ?", group);
    db.run("INSERT INTO study_group_members SELECT id, ?, 1 FROM learners WHERE nickname LIKE 'Crowd%' LIMIT 49",
           group);
    ASSERT_EQ(*me.call(StudyGroup::MyStudyGroupInfoReq{}).memberCount, 50);
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
              INSERT INTO study_groups (guid, name, leader_id, created_at)
              SELECT randomblob(12), 'Group ' || i, l.id, 1 FROM n JOIN learners l ON l.nickname = 'Crowd' || (i + 100))");
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
              INSERT INTO study_group_posts SELECT randomblob(12), g.id, g.leader_id, 'post', 1000 + i
              FROM study_groups g, n WHERE g.id != ?)",
           group);
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
              INSERT INTO study_group_posts SELECT randomblob(12), ?, ?, 'Post ' || i, 2000 + i FROM n)",
           group, id);
    db.run("INSERT INTO study_group_comments SELECT randomblob(12), guid, writer_id, 'comment', written_at + 1 "
           "FROM study_group_posts");
    const QByteArray newest = *db.value<QByteArray>("SELECT guid FROM study_group_posts WHERE message = 'Post 500'");
    db.run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)
              INSERT INTO study_group_comments SELECT randomblob(12), ?, ?, 'Comment ' || i, 3000 + i FROM n)",
           newest, id);

    expectQuickPages(StudyGroup::StudyGroupGuestBookListReq{.page = 1}, &ProtocolUtil::GetStudyGroupGuestBookItem,
                     StudyGroup::StudyGroupGuestBookCommentListReq{.guestBookGUID = newest, .page = 31},
                     "of a group among 500 others of 20 posts");
}

} // namespace
