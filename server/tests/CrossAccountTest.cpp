/*
 * Checks that requests carrying another learner's ids neither change nor reveal what is his. The
 * fixture signs in four guests on one server, builds up Ben's account and collects his ids, and
 * the test then runs a list of cases that Mia or Dan sends. Around each case worldOf and
 * holdingsOf read the database and give its rows as text, so that before and after can be
 * compared, and the bytes of the answer are searched for Ben's secrets. The cases share one server
 * and run in order, so what one leaves behind is there for the next.
 */
#include "core/Util.h"
#include "protocol/Answering.h"
#include "protocol/Asking.h"
#include "protocol/Battle.h"
#include "protocol/Board.h"
#include "protocol/Challenge.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/Quiz.h"
#include "protocol/Room.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "server/tests/Learners.h"
#include "support/StoredRows.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/ItemTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace ThPacket;
using PacketResult::Authentication;

// The server's clock is set to this time, so that rows which depend on the day or hour do not vary
// with when the test runs. It lies outside the hours from 22 to 7 in which Ben does not want to be
// disturbed.
const QDateTime Noon({2026, 5, 4}, {12, 0}, Qt::UTC);
const QString BensEmail = "ben@example.com";
// SetUp lists the word Astronomy among the secrets, so the two must be changed together.
const QString BensSurvey = R"({"InterestList": ["Astronomy"]})";
const QString BensMemo = "Ben's memo, for nobody else";
const QString BensLineToCarl = "Ben's words for Carl alone";
// Ben's token is issued for this product and Mia tries to buy the same one with it, so that a
// refusal cannot come from a token and product that do not match.
constexpr int CapProduct = 61;

// Requests carry a password in this form, not as typed. The digest is therefore what would give
// Ben's sign-in away, and SetUp counts it among his secrets.
QString digest(const QString& password) {
    return Util::GetMd5Hash(password);
}

/// The columns that say whose a row is. Other columns that refer to a learner name whom the row is about: a friend, a
/// partner in a chat, the one asked.
const QStringList OwnerColumns{"learner_id", "learner",     "owner_id",   "writer_id", "author_id",
                               "leader_id",  "reporter_id", "inviter_id", "from_id"};

/// Every row that is a learner's, as its table's name and its cells: the rows that name them as whose they are, and
/// the rows that hang from those, such as the comments on their posts and the members and posts of the group that
/// they lead. Rows that name `leftOut` in any column that refers to a learner are left out.
QStringList worldOf(const QString& databasePath, qint64 learner, qint64 leftOut = 0) {
    // Works in three stages: it reads the foreign keys from the schema, grows a set of rowids
    // until nothing more is found, and then turns those rows into text. A new table is covered
    // without a change here as long as it has a foreign key that leads to the learner. If that key
    // points straight at learners, its column must also be named in OwnerColumns.
    const StoredRows db(databasePath);
    // One foreign key to a table other than learners: `column` of the table that holds it refers
    // to `key` in `parent`.
    struct Reference {
        QString column;
        QString parent;
        QString key;
    };
    std::map<QString, QStringList> learnerColumns;
    std::map<QString, QList<Reference>> references;
    const QStringList tables =
        db.column("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    for (const QString& table : tables) { // names from the schema itself
        // SQLite leaves "to" null when a foreign key names no column in its parent, which means
        // the parent's primary key. Coalesce turns the null into an empty string, and the step
        // below puts the key's name in its place.
        for (const QStringList& key :
             db.rows(QString(R"(SELECT "from", "table", coalesce("to", '') FROM pragma_foreign_key_list('%1'))")
                         .arg(table))) {
            // Keys to learners are kept apart and not followed like the others. Since the
            // learner's own row is in the world from the start, following them would take in every
            // row that names him in whatever column, including rows that belong to somebody else.
            if (key[1] == "learners") {
                learnerColumns[table].append(key[0]);
                continue;
            }
            // Takes the first column of the parent's primary key, or rowid if the parent declares
            // none.
            const QString primary =
                db.column(QString("SELECT name FROM pragma_table_info('%1') WHERE pk = 1").arg(key[1]))
                    .value(0, "rowid");
            references[table].append({key[0], key[1], key[2].isEmpty() ? primary : key[2]});
        }
    }

    // Rowids by table. Map and set are both sorted, so two calls list the same rows in the same
    // order and the results can be compared as plain lists. A row found along several paths is
    // held once.
    std::map<QString, std::set<qint64>> world;
    // Adds the rowids that the query finds and tells whether one of them was new. The insertion
    // stands before `|| grew` so that it is carried out for every rowid, also after the first new
    // one.
    const auto take = [&](const QString& table, const QString& sql) {
        bool grew = false;
        for (const QString& rowid : db.column(sql, learner))
            grew = world[table].insert(rowid.toLongLong()).second || grew;
        return grew;
    };
    // The numbers come from the database as integers, so they can be put straight into the text of
    // an IN list.
    const auto listOf = [](const std::set<qint64>& rowids) {
        QStringList numbers;
        for (const qint64 rowid : rowids)
            numbers.append(QString::number(rowid));
        return numbers.join(',');
    };
    take("learners", "SELECT rowid FROM learners WHERE id = ?1");
    for (const auto& [table, columns] : learnerColumns) {
        for (const QString& column : columns) {
            // These are the rows to start from. Of the columns that refer to a learner only the
            // owner's count: a post that Carl writes in Ben's guestbook is Ben's by owner_id, and
            // also Carl's by writer_id.
            if (OwnerColumns.contains(column))
                take(table, QString(R"(SELECT rowid FROM "%1" WHERE "%2" = ?1)").arg(table, column));
        }
    }
    // Goes over all references again until a whole pass adds nothing, because a table may be
    // visited before its parent has its rows. With a group, its posts and their comments, the
    // comments may have to wait for a later pass. The loop ends because the sets only grow and the
    // tables are finite.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [table, parents] : references) {
            for (const Reference& parent : parents) {
                if (!world.contains(parent.parent) || world[parent.parent].empty())
                    continue;
                // `take` stands before `grew` in the condition, so each reference is looked up in
                // this pass even when an earlier one has already found something.
                grew =
                    take(table,
                         QString(R"(SELECT rowid FROM "%1" WHERE "%2" IN (SELECT "%3" FROM "%4" WHERE rowid IN (%5)))")
                             .arg(table, parent.column, parent.key, parent.parent, listOf(world[parent.parent]))) ||
                    grew;
            }
        }
    }

    QStringList rows;
    for (const auto& [table, rowids] : world) {
        if (rowids.empty())
            continue;
        // The columns that refer to learners are selected a second time, in front of `*`, so that
        // the first named.size() cells are exactly those to compare with `leftOut`. Comparing only
        // these cells matters: if the sender's id is 2, a row with a count of 2 stays, while a row
        // that names learner 2 is dropped.
        const QStringList named = learnerColumns[table];
        QStringList selected;
        for (const QString& column : named)
            selected.append('"' + column + '"');
        selected.append("*");
        for (const QStringList& cells : db.rows(QString(R"(SELECT %1 FROM "%2" WHERE rowid IN (%3) ORDER BY rowid)")
                                                    .arg(selected.join(','), table, listOf(rowids)))) {
            const QStringList whom = cells.mid(0, named.size());
            if (leftOut != 0 && whom.contains(QString::number(leftOut)))
                continue;
            // The extra cells in front are cut off again, so each column shows once. A row starts
            // with its table's name and a space, which the test relies on when it leaves out the
            // rows of invite_rewards.
            rows.append(table + ' ' + cells.mid(named.size()).join(' '));
        }
    }
    return rows;
}

/// What a learner has to spend and has gained: balances, items and what they wear, quests counted and challenges
/// joined.
QStringList holdingsOf(const QString& databasePath, qint64 learner) {
    const StoredRows db(databasePath);
    QStringList holdings;
    // A case marked NothingEither is judged by these four queries alone, so a new balance or a new
    // table of goods has to be added here to be covered. The fixed orders keep two readings
    // comparable.
    for (const char* sql : {"SELECT rubies, gold_keys, exp, combo_count FROM learners WHERE id = ?1",
                            "SELECT * FROM items WHERE learner_id = ?1 ORDER BY item_index",
                            "SELECT * FROM quest_counts WHERE learner_id = ?1 ORDER BY kind, day",
                            "SELECT * FROM challengers WHERE learner_id = ?1 ORDER BY period, kind"}) {
        for (const QStringList& row : db.rows(QString::fromLatin1(sql), learner))
            holdings.append(row.join(' '));
    }
    return holdings;
}

/// Mia knows Ben's ids, as anyone who has seen him in the game might, and sends them in her own requests; so does Dan,
/// who leads a group of his own. Ben has studied, written, made friends, leads a group that Mia is in, has mail, items
/// and a purchase under way. What is Ben's must stay as it is, and their answers must not hold what is his alone.
class CrossAccount : public testing::Test {
protected:
    /// What Mia may learn of Ben, beyond his public profile.
    struct BensIds {
        QByteArray guid;
        QString nickname;
        QString inviteCode;
        QByteArray room;
        // A room whose friend has not finished yet, where `room` is one whose friend has.
        QByteArray sleepingRoom;
        QByteArray post;
        QByteArray comment;
        QByteArray memo;
        QByteArray announcementComment;
        QByteArray ownGuestbookPost;
        QByteArray carlsGuestbookPost;
        QByteArray guestbookComment;
        QByteArray group;
        QByteArray groupPost;
        QByteArray groupComment;
        // A mail with items in it, so that a claim would have something to hand over.
        QByteArray welcomeMail;
        QByteArray invitationMail;
        QString token;
        int necklace = 0;
        int dye = 0;
    };

    // Reads whom the client itself holds to be signed in, without asking the database. The test
    // uses this near its end to see that Mia's client has not become somebody else.
    static QByteArray guidOf(TestClient& client) { return client.account()->memberItem->userGUID; }
    qint64 idOf(TestClient& client) {
        return *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", guidOf(client));
    }
    // Writes the row directly, without a purchase, so no balance changes. It inserts and does not
    // add to an existing count, so it is meant for items that the learner does not hold yet.
    void give(qint64 learner, int item, int count = 1) {
        server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, ?)", learner, item, count);
    }

    // Ben's account is built mostly through ordinary requests, and the ids that result are read
    // from the database. The order counts, since later parts use the ids, friends and group of
    // earlier ones. A fatal failure here keeps the test body from running, so the cases never
    // start with an ASSERT in this method unmet.
    void SetUp() override {
        // The item table must be filled before the necklace, the dye and the group items are
        // looked up further down.
        ASSERT_TRUE(TableManager::readBuiltInTables());
        server.setClock(Noon);
        ben.call(Login::EmailUserCreateReq{.email = BensEmail, .password = digest("ben's secret"), .setting = true});
        ben.call(StudyBuilding::BuildingInfoReq{});
        ASSERT_TRUE(*playCard(ben, RoomType::Classroom).success);
        ben.call(UserCard::ChangeBookmarkNtf{.cardIndex = 1, .contentsType = ContentsType::EverydayLife, .mark = true});
        ben.call(Etc::CommonFlagUpdateNtf{.key = "ReadTheRules", .value = true});
        ben.call(User::ChangePushDoNotDisturbTimeNtf{.startDoNotDisturbHour = 22, .endDoNotDisturbHour = 7});
        ben.call(User::UserDataCollectionNtf{.jsonData = BensSurvey});
        ben.call(InRoom::DialogRoomResultReq{.contentsType = ContentsType::SmallTalk,
                                             .currentStep = 1,
                                             .progress = 75,
                                             .resultScore = 60,
                                             .isUserMode = true});
        const Login::AccountDataAck_Bin mias = mia.call(Login::AccountDataReq{});
        // Ben uses Mia's code on his own device. The case about used invitations depends on this:
        // for his device the answer would be yes.
        ASSERT_TRUE(*ben.call(StudyMember::FriendInviteCodeInputReq{.code = mias.inviteCode}).success);
        ben.call(Room::RoomReserveReq{.userGUID = guidOf(mia), .contentsType = ContentsType::EverydayLife});

        const Login::AccountDataAck_Bin bens = ben.call(Login::AccountDataReq{});
        ids.guid = guidOf(ben);
        ids.nickname = ben.account()->memberItem->nickname;
        ids.inviteCode = bens.inviteCode;
        benId = idOf(ben);
        miaId = idOf(mia);
        danId = idOf(dan);
        // `friend_done_at IS NULL` is 0 for a room whose friend has finished and 1 for one still
        // waiting, so finished rooms sort first. That is why first() gives `room` and last() gives
        // `sleepingRoom`.
        const auto rooms = server.db().column<QByteArray>(
            "SELECT guid FROM friend_rooms WHERE learner_id = ? ORDER BY friend_done_at IS NULL", benId);
        ASSERT_EQ(rooms.size(), 3);
        ids.room = rooms.first();
        ids.sleepingRoom = rooms.last();

        // What he writes: a memo for himself, a post and a comment on the board, a comment on the team's news.
        ben.call(
            UserCard::CardMemoPostingNtf{.cardIndex = 1, .contentsType = ContentsType::EverydayLife, .memo = BensMemo});
        ben.call(Board::BoardPostNtf{.message = QString("Ben asks the board"), .boardType = BoardType::Study});
        // The lookups by learner below give the right row because Ben has written just one of each
        // kind so far. A second post made before this line could leave the wrong guid in `ids`.
        ids.post = *server.db().value<QByteArray>("SELECT guid FROM card_posts WHERE learner_id = ?", benId);
        ben.call(Board::BoardCommentNtf{.boardGUID = ids.post, .comment = QString("Ben adds to it")});
        ids.comment = *server.db().value<QByteArray>("SELECT guid FROM card_post_comments WHERE learner_id = ?", benId);
        ids.memo = *server.db().value<QByteArray>("SELECT guid FROM card_memos WHERE learner_id = ?", benId);
        ben.call(Board::PushMessageListReq{.page = 1});
        announcement = *server.db().value<QByteArray>("SELECT guid FROM announcements ORDER BY rowid");
        ben.call(Board::PushMessageCommentNtf{.pushMessageGUID = announcement, .comment = QString("Ben likes it")});
        ids.announcementComment =
            *server.db().value<QByteArray>("SELECT guid FROM announcement_comments WHERE learner_id = ?", benId);

        // Carl is his friend, writes in his guestbook and chats with him, and asks Ben to a challenge by mail.
        ben.call(StudyMember::FriendRequestReq{.userGUID = guidOf(carl)});
        carl.call(StudyMember::FriendAcceptReq{.accept = true, .userGUID = ids.guid});
        // Dan is asked but does not answer, so the request stays open and the case in which Mia
        // cancels it has something to hit.
        ben.call(StudyMember::FriendRequestReq{.userGUID = guidOf(dan)});
        ben.call(Board::GuestBookListReq{.userGUID = ids.guid, .page = 1});
        ben.call(Board::GuestMessageNtf{.userGUID = ids.guid, .message = QString("Ben's own words")});
        carl.call(Board::GuestMessageNtf{.userGUID = ids.guid, .message = QString("Carl was here")});
        // ?1 stands for both columns: a post in Ben's guestbook by Ben himself. The next query
        // binds two ids and finds the one that Carl wrote there.
        ids.ownGuestbookPost = *server.db().value<QByteArray>(
            "SELECT guid FROM guestbook_posts WHERE owner_id = ?1 AND writer_id = ?1", benId);
        ids.carlsGuestbookPost = *server.db().value<QByteArray>(
            "SELECT guid FROM guestbook_posts WHERE owner_id = ? AND writer_id = ?", benId, idOf(carl));
        ben.call(Board::GuestBookCommentNtf{.guestBookGUID = ids.carlsGuestbookPost, .comment = QString("Thanks")});
        ids.guestbookComment =
            *server.db().value<QByteArray>("SELECT guid FROM guestbook_comments WHERE writer_id = ?", benId);
        ben.call(StudyMember::ChattingMessageNtf{.friendGUID = guidOf(carl), .message = BensLineToCarl});
        // Ben joins one kind of challenge himself and is invited by Carl to another, so the
        // invitation is for a challenge that he has not joined.
        ben.call(Challenge::ChallengeJoinReq{.challengeType = ChallengeType::ComboCount});
        carl.call(
            Challenge::ChallengeInvitationNtf{.userGUID = ids.guid, .challengeType = ChallengeType::ObtainCardCount});
        ben.call(MailBox::MailListReq{});
        ids.welcomeMail = *server.db().value<QByteArray>(
            "SELECT guid FROM mails WHERE learner_id = ? AND item_count > 0 ORDER BY rowid", benId);
        ids.invitationMail = *server.db().value<QByteArray>(
            "SELECT guid FROM mails WHERE learner_id = ? AND mail_type = ?", benId, MailType::ChallengeInvitation);

        // He leads a group that Mia is in and Carl asks to join; Dan leads another.
        ASSERT_EQ(*ben.call(StudyGroup::StudyGroupCreateReq{.groupName = QString("BenClub")}).result,
                  PacketResult::StudyGroupCreate::Success);
        ids.group = *server.db().value<QByteArray>("SELECT guid FROM study_groups WHERE leader_id = ?", benId);
        // Mia must join before reviewOption is turned on. She is then let in at once, as
        // SuccessAndJoind shows, while Carl, who asks afterwards, is left waiting. The other way
        // round, Mia would be no member and the cases about a member would show nothing, and there
        // would be nobody for her or Dan to admit.
        ASSERT_EQ(*mia.call(StudyGroup::StudyGroupJoinReq{.groupGUID = ids.group}).result,
                  PacketResult::StudyGroupJoin::SuccessAndJoind);
        ben.call(StudyGroup::StudyGroupChangeReviewOptionNtf{.reviewOption = true});
        ASSERT_EQ(*carl.call(StudyGroup::StudyGroupJoinReq{.groupGUID = ids.group}).result,
                  PacketResult::StudyGroupJoin::Success);
        ben.call(StudyGroup::StudyGroupGuestMessageNtf{.message = QString("Ben's note to the club")});
        ids.groupPost = *server.db().value<QByteArray>("SELECT guid FROM study_group_posts WHERE writer_id = ?", benId);
        ben.call(StudyGroup::StudyGroupGuestBookCommentNtf{.guestBookGUID = ids.groupPost,
                                                           .comment = QString("And a comment")});
        ids.groupComment =
            *server.db().value<QByteArray>("SELECT guid FROM study_group_comments WHERE writer_id = ?", benId);
        ASSERT_EQ(*dan.call(StudyGroup::StudyGroupCreateReq{.groupName = QString("DanClub")}).result,
                  PacketResult::StudyGroupCreate::Success);

        // What he owns, and Mia does not: things to wear and use, a battle item, and a purchase's token.
        ids.necklace = ItemTable::GetInfosByKind(ItemKind::Necklace).last()->Index;
        ids.dye = ItemTable::GetInfosByKind(ItemKind::Dye).first()->Index;
        give(benId, ids.necklace);
        give(benId, ids.dye);
        give(benId, BattleHint, 2);
        ids.token = *ben.call(Store::StorePurchaseTokenReq{.productIndex = CapProduct}).purchaseToken;
        // Mia holds what a leader would spend, so that only the group's leadership stops her.
        give(miaId, ItemTable::GetInfosByKind(ItemKind::ExpandGroupMember).first()->Index);
        give(miaId, ItemTable::GetInfosByKind(ItemKind::ChangeGroupName).first()->Index);

        // What no answer may contain. Ben's rooms, mails and token are among the ids that Mia
        // sends, and even so an answer must not repeat them. His public guid, nickname and posts
        // are not listed, since others may see those.
        secrets = {BensEmail.toUtf8(),
                   digest("ben's secret").toUtf8(),
                   "Astronomy",
                   BensMemo.toUtf8(),
                   BensLineToCarl.toUtf8(),
                   ids.token.toUtf8(),
                   ids.welcomeMail,
                   ids.invitationMail};
        for (const QByteArray& room : rooms)
            secrets.append(room);
    }

    // The file of the English edition. worldOf and holdingsOf open it by its path for each
    // reading, apart from the handle that server.db() gives.
    QString databasePath() const { return TestServer::databasePath(server.dataFolder(), LanguageType::English); }

    /// The request, whatever its HTTP status, and the bytes of the answer.
    template <class Req>
    static QByteArray send(TestClient& from, const Req& request) {
        // The operation comes from the request's type. A message that shares its type with another
        // operation therefore has to go through post directly, as the case that clears Ben's chats
        // does.
        return from.post(Req::operation, serialize(request)).body;
    }

    // Sends as Mia, whoever the case names, so it suits only cases that give &mia as their sender.
    // Those cases leave their TestClient parameter unused.
    template <class Req>
    typename Req::Answer answerTo(const Req& request) {
        typename Req::Answer ack;
        TestServer::read(send(mia, request), ack);
        return ack;
    }

    static constexpr int BattleHint = 10500004;

    // The server is declared before the clients because they are made from it. Members are
    // destroyed in reverse order, so the clients go first and the server outlives them.
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia-phone");
    TestClient ben = TestClient::guest(server, "ben-phone");
    TestClient carl = TestClient::guest(server, "carl-phone");
    TestClient dan = TestClient::guest(server, "dan-phone");
    // The three ids are 0 until SetUp fills them, and 0 means to worldOf that nobody is left out.
    qint64 benId = 0;
    qint64 miaId = 0;
    qint64 danId = 0;
    // Kept outside `ids` because the team's news is not Ben's. Only his comment on it is.
    QByteArray announcement;
    BensIds ids;
    QList<QByteArray> secrets;
};

/// What a request may do to Ben's rows.
enum class Reach {
    Nothing,       ///< Ben's rows stay as they are.
    NothingEither, ///< Nor does the sender gain or spend anything.
    Between, ///< Only what is between Ben and the sender changes: a line to him, a like of his post, a visit. Rows that
             ///< name the sender are left out of Ben's.
    Joined,  ///< As between, and Ben may reach a reward step for those who joined on his invitation.
};

// `from` must be the client that `send` really uses: the holdings that are compared, and the
// learner whose rows are left out, are those of `from`.
struct Case {
    const char* name;
    TestClient* from;
    Reach reach;
    // A case may send several requests but returns the bytes of one answer, and only those are
    // searched for secrets. The other requests are judged by what they do to the rows.
    std::function<QByteArray(TestClient&)> send; ///< Checks what it can of the answer, and gives its bytes.
};

// Every case is measured against the state just before it, so what an earlier case was allowed to
// change does not count against a later one. Failures are EXPECTs with the case's name in the
// trace, so one run shows all the cases that fail.
TEST_F(CrossAccount, AnotherLearnersIdsReachNothingOfTheirs) {
    const QByteArray miasGuid = guidOf(mia);
    const QByteArray carlsGuid = guidOf(carl);
    // The access token for signing in by e-mail is the address, an underscore and the digest of
    // the password. Only the password is wrong in these cases, so the refusal can come from
    // nothing else.
    const auto emailToken = [&](const QString& password) { return BensEmail + '_' + digest(password); };
    // Sends a correct answer for one step and then the result of the whole card, both for the same
    // room. The bytes returned are those of the result.
    const auto lesson = [](TestClient& from, RoomType room, const QByteArray& roomGuid) {
        send(from, Answering::MidCheckingReq{.roomType = room,
                                             .roomGUID = roomGuid,
                                             .stepType = StudyStepType::Sentence,
                                             .correctAnswer = true,
                                             .cardIndex = 1,
                                             .time = 1000,
                                             .contentsType = ContentsType::EverydayLife});
        return send(from, Answering::AnsweringResultReq{.roomType = room,
                                                        .roomGUID = roomGuid,
                                                        .cardIndex = 1,
                                                        .contentsType = ContentsType::EverydayLife,
                                                        .totalTime = 9000});
    };
    // Gives back a function to be called later with the sender. `writing` and `kind` are captured
    // by value because they are parameters of this lambda and are gone by the time a case runs;
    // references to them would dangle.
    const auto report = [&](const QByteArray& writing, const char* kind) {
        return [&, writing, kind](TestClient& from) {
            return send(from, Board::BoardReportNtf{.boardGUID = writing,
                                                    .message = QString("rude"),
                                                    .type = QString::fromLatin1(kind),
                                                    .reasonType = QString("Bad")});
        };
    };
    using enum Reach;

    // The order matters in places: the cases that alter how Mia stands to Ben come last, and those
    // before them rely on Ben's rows still being as SetUp left them, apart from what Between and
    // Joined allow.
    const std::vector<Case> cases{
        // Signing in, and what belongs to an account
        {"the account data, with Ben's device", &mia, Nothing,
         [&](TestClient&) {
             // Mia is a guest without an e-mail, so an empty one shows that the account was chosen
             // by her session and not by the device named in the request.
             const auto ack = answerTo(Login::AccountDataReq{.deviceID = "ben-phone"});
             EXPECT_EQ(*ack.email, "");
             return serialize(ack);
         }},
        {"whether an invitation was used, on Ben's device", &mia, Nothing,
         [&](TestClient&) {
             // Ben did use a code on this device in SetUp, so an answer that went by the device
             // alone would be true.
             const auto ack = answerTo(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "ben-phone"});
             EXPECT_FALSE(*ack.used);
             return serialize(ack);
         }},
        {"Ben's bookmarked card", &mia, Nothing,
         [&](TestClient& from) {
             // Ben has marked this same card, so taking the mark off by card and course alone
             // would change his row.
             return send(from, UserCard::ChangeBookmarkNtf{
                                   .cardIndex = 1, .contentsType = ContentsType::EverydayLife, .mark = false});
         }},
        {"Ben's course, started over", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, Contents::ContentsDeleteReq{.contentsType = ContentsType::EverydayLife});
         }},
        {"Ben's flag, by its key", &mia, Nothing,
         [&](TestClient&) {
             // Ben has set this flag to true, so a lookup by the key alone would give true here.
             // The end of the test asks the same as Ben and expects true.
             const auto ack = answerTo(Etc::CommonFlagValueReq{.key = "ReadTheRules"});
             EXPECT_FALSE(*ack.value);
             return serialize(ack);
         }},
        {"Ben's conversation", &mia, Nothing,
         [&](TestClient&) {
             // Ben's score for this step is 60 and Mia has not played it, so 0 means that her own
             // row, or the lack of one, was read.
             const auto ack = answerTo(InRoom::DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
             EXPECT_EQ(*ack.Step1Score, 0);
             return serialize(ack);
         }},
        {"Ben's nickname, taken", &mia, Nothing,
         [&](TestClient& from) {
             // A nickname can be set in two ways, on completing the account and by a later change,
             // and both are tried with the name that Ben holds.
             send(from, Login::UserInfoCompleteReq{.nickname = ids.nickname});
             return send(from, User::ChangeNicknameReq{.nickname = ids.nickname});
         }},
        {"Ben's invitation code, accepted", &mia, Joined,
         [&](TestClient& from) { return send(from, StudyMember::FriendInviteCodeInputReq{.code = ids.inviteCode}); }},
        {"Ben's device, linked as a guest", &mia, Nothing,
         [&](TestClient&) {
             // With `setting` the request links a way of signing in to the current account. The
             // device is already Ben's, so the link is refused and does not move to Mia.
             const auto ack = answerTo(
                 Login::AuthenticationReq{.deviceID = "ben-phone", .loginType = LoginType::Guest, .setting = true});
             EXPECT_EQ(*ack.result, Authentication::ExistOtherUser);
             return serialize(ack);
         }},
        {"Ben's e-mail, linked without its password", &mia, Nothing,
         [&](TestClient&) {
             const auto ack = answerTo(Login::AuthenticationReq{.deviceID = "mia-phone",
                                                                .loginType = LoginType::Email,
                                                                .accessToken = emailToken("guess"),
                                                                .setting = true});
             EXPECT_EQ(*ack.result, Authentication::IdPasswordDifferent);
             return serialize(ack);
         }},
        {"Ben's e-mail, signed in to without its password", &mia, Nothing,
         [&](TestClient&) {
             // The same wrong password as above but without `setting`, which makes this a sign-in
             // and not a link. Both paths must check the password.
             const auto ack = answerTo(Login::AuthenticationReq{
                 .deviceID = "mia-phone", .loginType = LoginType::Email, .accessToken = emailToken("guess")});
             EXPECT_EQ(*ack.result, Authentication::IdPasswordDifferent);
             return serialize(ack);
         }},
        {"Ben's e-mail, claimed again", &mia, Nothing,
         [&](TestClient&) {
             const auto ack = answerTo(
                 Login::EmailUserCreateReq{.email = BensEmail, .password = digest("mine now"), .setting = true});
             EXPECT_EQ(*ack.result, PacketResult::EmailUserCreate::ExistEmail);
             return serialize(ack);
         }},

        // Friends, profiles and chats
        {"Ben, asked to be a friend", &mia, Nothing,
         [&](TestClient& from) { return send(from, StudyMember::FriendRequestReq{.userGUID = ids.guid}); }},
        {"Ben's request to Dan, cancelled", &mia, Nothing,
         [&](TestClient& from) { return send(from, StudyMember::FriendRequestCancleNtf{.userGUID = guidOf(dan)}); }},
        {"a request that Ben never sent, accepted", &mia, Nothing,
         [&](TestClient& from) {
             // Ben has asked Carl and Dan but not Mia, so there is no request to accept and no
             // friendship may come of it.
             return send(from, StudyMember::FriendAcceptReq{.accept = true, .userGUID = ids.guid});
         }},
        {"Ben's friend Carl, unfriended", &mia, Nothing,
         [&](TestClient& from) { return send(from, StudyMember::FriendDeleteNtf{.userGUID = carlsGuid}); }},
        {"Ben, unfriended", &mia, Nothing,
         [&](TestClient& from) { return send(from, StudyMember::FriendDeleteNtf{.userGUID = ids.guid}); }},
        {"Ben's friends", &mia, Nothing,
         [&](TestClient& from) { return send(from, StudyMember::StudyMemberReq{.userGUID = ids.guid, .page = 1}); }},
        {"Ben's profile, visited", &mia, Between,
         [&](TestClient& from) { return send(from, User::OtherUserInfoReq{.userGUID = ids.guid}); }},
        {"Ben's courses", &mia, Nothing,
         [&](TestClient& from) { return send(from, User::ContentsInfoListReq{.userGUID = ids.guid}); }},
        {"Ben, reported", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, User::UserReportNtf{.userGUID = ids.guid, .message = QString("rude")});
         }},
        {"Ben's courses to study together", &mia, Nothing,
         [&](TestClient& from) { return send(from, Contents::LearningTogetherContentsListReq{.userGUID = ids.guid}); }},
        {"Ben's chat with Carl, read", &mia, Nothing,
         [&](TestClient& from) {
             // A chat is asked for by its partner alone. Mia and Carl both know Carl's guid, but
             // her request must lead to her own chat with him, not to Ben's. The list is sent last
             // because its bytes would hold Ben's line.
             send(from, StudyMember::ExistChattingNewMessageReq{.friendGUID = carlsGuid});
             return send(from, StudyMember::ChattingMessageListReq{.friendGUID = carlsGuid, .page = 1});
         }},
        {"Ben's chat with Carl, written in", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, StudyMember::ChattingMessageNtf{.friendGUID = carlsGuid, .message = QString("Hi")});
         }},
        {"Ben's chats, cleared", &mia, Nothing,
         [&](TestClient& from) {
             // This operation takes the same message type as sending a line, so `send` would post
             // it under the wrong operation. Both partners are tried: Carl's guid aims at Ben's
             // chat with Carl, and Ben's at the chat between Mia and Ben.
             for (const QByteArray& partner : {carlsGuid, ids.guid})
                 from.post(Operator::ChattingMessageDeleteAllNtf,
                           serialize(StudyMember::ChattingMessageNtf{.friendGUID = partner}));
             return send(from, StudyMember::ChattingRoomListReq{});
         }},
        {"a line to Ben", &mia, Between,
         [&](TestClient& from) {
             return send(from, StudyMember::ChattingMessageNtf{.friendGUID = ids.guid, .message = QString("Hi Ben")});
         }},
        {"a friend room's note to Ben", &mia, Nothing,
         [&](TestClient& from) {
             // Unlike the plain line above, a message with friendRoomSimpleChat must leave no row
             // in Ben's world, not even one that names Mia.
             return send(from, StudyMember::ChattingMessageNtf{.friendGUID = ids.guid,
                                                               .message = QString("See you"),
                                                               .friendRoomSimpleChat = true});
         }},
        {"Ben, asked to a battle", &mia, Nothing,
         [&](TestClient& from) { return send(from, Battle::BattleFriendStartNtf{.userGUID = ids.guid}); }},
        {"Ben, asked to a challenge and nudged", &mia, Nothing,
         [&](TestClient& from) {
             send(from,
                  Challenge::ChallengeInvitationNtf{.userGUID = ids.guid, .challengeType = ChallengeType::ComboCount});
             return send(from, Challenge::ChallengeFriendWakeupNtf{.userGUID = ids.guid,
                                                                   .challengeType = ChallengeType::ComboCount});
         }},
        {"Ben, beaten in a word quiz that he played", &mia, Nothing,
         [&](TestClient& from) {
             // Ben is named when the quiz starts, so Mia may win against him and keep her reward.
             // His own rows must not record a defeat in a game that only she reported.
             send(from, Quiz::QuizQuizStartInfoReq{.rematchUserList = QList<QByteArray>{ids.guid}});
             return send(from, Quiz::QuizQuizResultInfoReq{.firstPlaceUserGUID = miasGuid,
                                                           .secondPlaceUserGUID = ids.guid,
                                                           .score = QList<int>{175, 40, 20}});
         }},
        {"Ben, named in a word quiz that he did not play", &mia, NothingEither,
         [&](TestClient& from) {
             // Here the quiz starts without Ben and the result names him all the same. Such a
             // result must earn Mia nothing either, hence NothingEither.
             send(from, Quiz::QuizQuizStartInfoReq{});
             return send(from, Quiz::QuizQuizResultInfoReq{.firstPlaceUserGUID = ids.guid,
                                                           .secondPlaceUserGUID = miasGuid,
                                                           .score = QList<int>{175, 40, 20}});
         }},

        // Friend rooms
        {"a room of Ben's, looked at from home", &mia, Nothing,
         [&](TestClient&) {
             // The guid is a real one, so an answer without roomInfo shows that the room is looked
             // up among Mia's own.
             const auto ack = answerTo(StudyBuilding::BuildingRoomInfoReq{.roomGUID = ids.room});
             EXPECT_FALSE(ack.roomInfo);
             return serialize(ack);
         }},
        {"a room of Ben's, entered", &mia, Nothing,
         [&](TestClient&) {
             const auto ack = answerTo(InRoom::FriendRoomInfoReq{.roomGUID = ids.room});
             EXPECT_EQ(*ack.myStudyState, StudyState::None);
             EXPECT_FALSE(ack.cardInfo);
             return serialize(ack);
         }},
        {"a room of Ben's whose friend sleeps", &mia, Nothing,
         [&](TestClient&) {
             const auto ack = answerTo(StudyBuilding::BuildingRoomInfoReq{.roomGUID = ids.sleepingRoom});
             EXPECT_FALSE(ack.roomInfo);
             return serialize(ack);
         }},
        {"a room of Ben's, given an answer", &mia, NothingEither,
         [&](TestClient& from) { return lesson(from, RoomType::FriendRoom, ids.room); }},
        {"a room of Ben's, sent a card", &mia, NothingEither,
         [&](TestClient& from) { return send(from, Asking::AskingReq{.roomGUID = ids.room, .cardIndex = 1}); }},
        {"a room of Ben's, its turn bought", &mia, NothingEither,
         [&](TestClient& from) { return send(from, Room::FriendRoomDirectReturnReq{.roomGUID = ids.room}); }},
        {"a room of Ben's, deleted", &mia, Nothing,
         [&](TestClient& from) { return send(from, Room::DeleteRoomNtf{.roomGUID = ids.room}); }},
        {"Ben, asked into a room", &mia, Between,
         [&](TestClient& from) {
             // Asks first whether a room may be made and then makes it. The new room names Mia, so
             // Between leaves it out, and all the rest of Ben's rows must be unchanged.
             send(from, Room::CheckCreateRoomReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife});
             return send(from, Room::CreateRoomReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife});
         }},
        {"Ben, reserved for a room", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, Room::RoomReserveReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife});
         }},
        {"Carl's reservation, refused", &mia, Nothing,
         [&](TestClient& from) { return send(from, Room::RoomReserveRefuseNtf{.userGUID = carlsGuid}); }},
        {"Ben's reservation, refused", &mia, Between,
         [&](TestClient& from) { return send(from, Room::RoomReserveRefuseNtf{.userGUID = ids.guid}); }},

        // The board, the team's news and memos
        {"Ben's memo, changed, deleted and looked for", &mia, Nothing,
         [&](TestClient& from) {
             // The list at the end is for the card that Ben's memo is on, and its bytes are
             // searched for his text. The change and the deletion are judged by the row of the
             // memo.
             send(from, UserCard::CardMemoModifyNtf{.memoGUID = ids.memo, .memo = QString("Mia's memo")});
             send(from, UserCard::CardMemoDeleteNtf{.memoGUID = ids.memo});
             return send(from, UserCard::CardMemoListReq{
                                   .page = 1, .cardIndex = 1, .contentsType = ContentsType::EverydayLife});
         }},
        {"Ben's post, changed", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, Board::BoardModifyNtf{.boardGUID = ids.post, .message = QString("Mia's words")});
         }},
        {"Ben's comment, changed and deleted", &mia, Nothing,
         [&](TestClient& from) {
             send(from, Board::BoardCommentModifyNtf{.commentGUID = ids.comment, .comment = QString("Mia's")});
             return send(from, Board::BoardCommentDeleteNtf{.commentGUID = ids.comment});
         }},
        {"Ben's post, deleted", &mia, Nothing,
         [&](TestClient& from) { return send(from, Board::BoardDeleteNtf{.boardGUID = ids.post}); }},
        {"Ben's post, read", &mia, Nothing,
         [&](TestClient& from) { return send(from, Board::BoardCommentListReq{.boardGUID = ids.post, .page = 1}); }},
        {"Ben's post and comment, liked and commented on", &mia, Between,
         [&](TestClient& from) {
             // Between leaves out only rows that name Mia, while the rows of Ben's post and
             // comment are still compared cell by cell. A like or an answer must therefore be a
             // row of its own: a counter kept in Ben's row would fail this case.
             send(from, Board::BoardLikeUpdateNtf{.boardGUID = ids.post});
             send(from, Board::BoardCommentLikeUpdateNtf{.commentGUID = ids.comment});
             return send(from, Board::BoardCommentNtf{.boardGUID = ids.post, .comment = QString("Mia answers")});
         }},
        {"Ben's post and comment, reported", &mia, Between,
         [&](TestClient& from) {
             // `report` only builds the function, so it is called at once with the sender.
             report(ids.post, "board")(from);
             return report(ids.comment, "boardComment")(from);
         }},
        {"Ben's comment on the team's news, changed and deleted", &mia, Nothing,
         [&](TestClient& from) {
             send(from, Board::PushMessageCommentModifyNtf{.commentGUID = ids.announcementComment,
                                                           .comment = QString("Mia's")});
             return send(from, Board::PushMessageCommentDeleteNtf{.commentGUID = ids.announcementComment});
         }},
        {"the team's news that Ben commented on, read, liked and commented on", &mia, Nothing,
         [&](TestClient& from) {
             // Nothing fits here although Mia writes: her like and her comment hang from the
             // announcement, which is nobody's, and not from a row of Ben's.
             send(from, Board::PushMessageLikeUpdateNtf{.pushMessageGUID = announcement, .like = true});
             send(from, Board::PushMessageCommentNtf{.pushMessageGUID = announcement, .comment = QString("Me too")});
             return send(from, Board::PushMessageCommentListReq{.pushMessageGUID = announcement, .page = 1});
         }},

        // Ben's guestbook
        {"Ben's guestbook, read", &mia, Nothing,
         [&](TestClient& from) {
             send(from, Board::GuestBookCommentListReq{.guestBookGUID = ids.carlsGuestbookPost, .page = 1});
             return send(from, Board::GuestBookListReq{.userGUID = ids.guid, .page = 1});
         }},
        {"Ben's guestbook post, changed", &mia, Nothing,
         [&](TestClient& from) {
             return send(from, Board::GuestMessageModifyNtf{.guessBookGUID = ids.ownGuestbookPost,
                                                            .message = QString("Mia's words")});
         }},
        {"Ben's guestbook comment, changed and deleted", &mia, Nothing,
         [&](TestClient& from) {
             send(from, Board::GuestBookCommentModifyNtf{.commentGUID = ids.guestbookComment,
                                                         .comment = QString("Mia's comment")});
             return send(from, Board::GuestBookCommentDeleteNtf{.commentGUID = ids.guestbookComment});
         }},
        {"posts in Ben's guestbook, deleted", &mia, Nothing,
         [&](TestClient& from) {
             // Mia neither wrote these posts nor owns the guestbook, so she may delete neither the
             // one by Carl nor the one by Ben himself.
             send(from, Board::GuestMessageDeleteNtf{.guessBookGUID = ids.carlsGuestbookPost});
             return send(from, Board::GuestMessageDeleteNtf{.guessBookGUID = ids.ownGuestbookPost});
         }},
        {"a guestbook post of Ben's, reported", &mia, Nothing, report(ids.ownGuestbookPost, "guestBook")},
        {"Ben's guestbook, written in and commented on", &mia, Between,
         [&](TestClient& from) {
             send(from, Board::GuestMessageNtf{.userGUID = ids.guid, .message = QString("Hello from Mia")});
             return send(from, Board::GuestBookCommentNtf{.guestBookGUID = ids.carlsGuestbookPost,
                                                          .comment = QString("Hi Carl")});
         }},

        // Ben's group, from one of its members and from the leader of another
        {"Ben's group post and comment, changed and deleted by a member", &mia, Nothing,
         [&](TestClient& from) {
             // The comment is deleted before the post it hangs from, so that no request could fail
             // merely because an earlier one had removed its target.
             send(from, StudyGroup::StudyGroupGuestMessageModifyNtf{.guessBookGUID = ids.groupPost,
                                                                    .message = QString("Mia's")});
             send(from, StudyGroup::StudyGroupGuestBookCommentModifyNtf{.commentGUID = ids.groupComment,
                                                                        .comment = QString("Mia's")});
             send(from, StudyGroup::StudyGroupGuestBookCommentDeleteNtf{.commentGUID = ids.groupComment});
             return send(from, StudyGroup::StudyGroupGuestMessageDeleteNtf{.guessBookGUID = ids.groupPost});
         }},
        {"Ben's group post, liked, read and commented on by a member", &mia, Between,
         [&](TestClient& from) {
             // A member may like and answer, so these rows may appear below Ben's post as long as
             // they name Mia.
             send(from, StudyGroup::StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = ids.groupPost, .like = true});
             send(from,
                  StudyGroup::StudyGroupGuestBookCommentLikeUpdateNtf{.commentGUID = ids.groupComment, .like = true});
             send(from, StudyGroup::StudyGroupGuestBookCommentListReq{.guestBookGUID = ids.groupPost, .page = 1});
             return send(from, StudyGroup::StudyGroupGuestBookCommentNtf{.guestBookGUID = ids.groupPost,
                                                                         .comment = QString("Mia agrees")});
         }},
        {"Ben's group post, liked, read, commented on, changed and deleted by another group's leader", &dan, Nothing,
         [&](TestClient& from) {
             // Dan is not in the group, so what Mia may do is closed to him too. With Nothing no
             // rows are left out: a like or comment of his would turn up below Ben's post and fail
             // the comparison. The list goes last so that its bytes are the ones searched.
             send(from, StudyGroup::StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = ids.groupPost, .like = true});
             send(from,
                  StudyGroup::StudyGroupGuestBookCommentLikeUpdateNtf{.commentGUID = ids.groupComment, .like = true});
             send(from, StudyGroup::StudyGroupGuestBookCommentNtf{.guestBookGUID = ids.groupPost,
                                                                  .comment = QString("Dan was here")});
             send(from, StudyGroup::StudyGroupGuestMessageModifyNtf{.guessBookGUID = ids.groupPost,
                                                                    .message = QString("Dan's")});
             send(from, StudyGroup::StudyGroupGuestBookCommentDeleteNtf{.commentGUID = ids.groupComment});
             send(from, StudyGroup::StudyGroupGuestMessageDeleteNtf{.guessBookGUID = ids.groupPost});
             return send(from,
                         StudyGroup::StudyGroupGuestBookCommentListReq{.guestBookGUID = ids.groupPost, .page = 1});
         }},
        {"Ben's group, looked at and joined by another group's leader", &dan, Nothing,
         [&](TestClient& from) {
             // Looking at the group is open to others. Dan leads a group already, so his wish to
             // join must not even leave a row that waits for Ben's answer.
             send(from, StudyGroup::OtherStudyGroupInfoReq{.groupGUID = ids.group});
             return send(from, StudyGroup::StudyGroupJoinReq{.groupGUID = ids.group});
         }},
        {"Ben's group, managed by a member", &mia, NothingEither,
         [&](TestClient& from) {
             // Mia holds the items for a larger group and a new name, so these requests fail only
             // because she does not lead. NothingEither then checks that the items were not used
             // up. Deleting the group comes last, after all that needs it to exist.
             send(from, StudyGroup::StudyGroupAdminInfoReq{});
             send(from, StudyGroup::StudyGroupJoinMemberReq{});
             send(from, StudyGroup::StudyGroupAdminMemberReq{});
             send(from, StudyGroup::StudyGroupChangeReviewOptionNtf{.reviewOption = false});
             send(from, StudyGroup::EditStudyGroupNoticeMessageNtf{.message = QString("Mia rules")});
             send(from, StudyGroup::EditStudyGroupIntroduceMessageNtf{.message = QString("Mia's club")});
             // The bytes begin with the PNG signature, so the mark cannot be turned down just for
             // not looking like a picture.
             send(from, StudyGroup::StudyGroupMarkUploadNtf{.mark = QByteArray("\x89PNG\r\n\x1A\nmark")});
             send(from, StudyGroup::ExpandGroupMemberNtf{});
             send(from, StudyGroup::ChangeGroupNameReq{.name = QString("MiaClub")});
             return send(from, StudyGroup::StudyGroupDeleteReq{});
         }},
        {"Ben's group's members, admitted, expelled and given the lead by a member", &mia, Nothing,
         [&](TestClient& from) {
             // Carl is still waiting to be let in, so there is a real request to accept. The other
             // two would remove the leader and put Mia in his place.
             send(from, StudyGroup::StudyGroupIntromissionNtf{.accept = true, .memberGUID = carlsGuid});
             send(from, StudyGroup::StudyGroupExpelNtf{.memberGUID = ids.guid});
             return send(from, StudyGroup::StudyGroupLeaderDelegateNtf{.memberGUID = miasGuid});
         }},
        {"Ben's group's members, admitted, refused, expelled and given the lead by another group's leader", &dan,
         Nothing,
         [&](TestClient& from) {
             // Dan does lead a group, but another one. A check that the sender is a leader is not
             // enough here: the members named must belong to the sender's own group.
             send(from, StudyGroup::StudyGroupIntromissionNtf{.accept = true, .memberGUID = carlsGuid});
             send(from, StudyGroup::StudyGroupIntromissionNtf{.accept = false, .memberGUID = carlsGuid});
             send(from, StudyGroup::StudyGroupExpelNtf{.memberGUID = miasGuid});
             return send(from, StudyGroup::StudyGroupLeaderDelegateNtf{.memberGUID = ids.guid});
         }},

        // Mail, items and purchases
        {"Ben's mail, claimed", &mia, NothingEither,
         [&](TestClient& from) { return send(from, MailBox::MailItemGetReq{.mailGUID = ids.welcomeMail}); }},
        {"Ben's invitation to a challenge, taken", &mia, NothingEither,
         [&](TestClient& from) {
             // Holdings include the challenges joined, so entering one through Ben's invitation
             // would show up on Mia's side as well as on his.
             return send(from, MailBox::MailChallengeInvitationAcceptReq{.mailGUID = ids.invitationMail});
         }},
        {"Ben's necklace, worn and made into an avatar", &mia, NothingEither,
         [&](TestClient& from) {
             // Mia does not hold the necklace. What she wears is part of the items that holdingsOf
             // reads, so putting it on would be noticed.
             send(from, Store::ItemEquipReq{.itemIndex = ids.necklace});
             return send(from, Store::PartsAvatarCreateReq{.avatarPartsItems = QList<int>{ids.necklace}});
         }},
        {"Ben's dye, used", &mia, NothingEither,
         [&](TestClient& from) { return send(from, Store::ItemUseReq{.itemIndex = ids.dye}); }},
        {"Ben's battle item, used in a battle", &mia, NothingEither,
         [&](TestClient& from) {
             // An item can be used only inside a battle, so a training battle is started first.
             // The answer is kept until the battle has been left, so that no battle stays open for
             // the cases after this one.
             send(from, Battle::BattleLobbyEnterReq{});
             send(from, Battle::BattleTrainingStartNtf{.robotIndex = 1, .contentsType = ContentsType::EverydayLife});
             send(from, Battle::BattleSyncUpdateReq{});
             const QByteArray answer = send(from, Battle::BattleItemUseReq{.battleItemIndex = 4});
             send(from, Battle::BattleTrainingExitNtf{});
             return answer;
         }},
        {"Ben's purchase, made with his token", &mia, NothingEither,
         [&](TestClient& from) {
             // Token and product match and only the buyer is wrong. Neither Mia's balances nor her
             // items may change, and Ben's token must still be there afterwards.
             return send(
                 from, Store::StoreItemPurchaseReq{.productIndex = CapProduct, .purchaseToken = ids.token, .count = 1});
         }},
        {"Ben's token, deleted", &mia, Nothing,
         [&](TestClient& from) { return send(from, Store::StorePurchaseTokenDeleteNtf{.purchaseToken = ids.token}); }},

        // Last, since they change how Mia stands to Ben: she blocks him, then signs out on his device.
        {"Ben, blocked and let be again", &mia, Nothing,
         [&](TestClient& from) {
             // The rows are compared after both requests, so this shows that blocking and letting
             // be together leave nothing behind in Ben's rows.
             send(from, StudyMember::FriendBlockNtf{.userGUID = ids.guid});
             return send(from, StudyMember::FriendBlockNtf{.userGUID = ids.guid, .cancelBlock = true});
         }},
        {"Ben's device, signed out", &mia, Nothing,
         [&](TestClient& from) {
             // By now Mia has tried several times to sign in or link as Ben, so this shows that
             // none of it changed whom her client stands for.
             EXPECT_EQ(guidOf(mia), miasGuid) << "Mia is still herself";
             return send(from, Login::UserLogoutNtf{.deviceIDs = QStringList{"ben-phone"}});
         }},
    };

    const QString path = databasePath();
    const QStringList before = worldOf(path, benId);
    // Guards against a comparison that passes because nothing was found: if worldOf missed Ben's
    // rows, before and after would both be short and equal.
    ASSERT_GT(before.size(), 40);
    // Binary cells appear in the rows as hex digits, so the guids are looked for in that form.
    for (const QByteArray& id : {ids.post, ids.groupPost, ids.carlsGuestbookPost, ids.welcomeMail, ids.group})
        ASSERT_TRUE(before.join(' ').contains(QString::fromLatin1(id.toHex()))) << "Ben's world holds what is his";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Senders other than Dan are taken to be Mia. A case sent by Carl or Ben would need its
        // own id here.
        const qint64 sender = each.from == &dan ? danId : miaId;
        const qint64 leftOut = each.reach == Reach::Between || each.reach == Reach::Joined ? sender : 0;
        // Reads Ben's rows anew at each call, with the same rows left out before and after. For
        // Joined the rows of invite_rewards are dropped on both sides, since a reward step for Ben
        // is a row of his own that need not name the sender.
        const auto bensWorld = [&] {
            QStringList rows = worldOf(path, benId, leftOut);
            if (each.reach == Reach::Joined)
                rows.removeIf([](const QString& row) { return row.startsWith("invite_rewards "); });
            return rows;
        };
        const QStringList bensBefore = bensWorld();
        const QStringList holdings = holdingsOf(path, sender);
        // Runs the case, including its own checks on the answer. Both readings above have to be
        // taken before this line.
        const QByteArray answer = each.send(*each.from);
        for (const QByteArray& secret : secrets)
            EXPECT_FALSE(answer.contains(secret)) << secret.toHex().toStdString();
        EXPECT_EQ(bensWorld(), bensBefore);
        // For the other kinds of reach the sender's holdings are not compared, since a won quiz,
        // for example, may rightly earn Mia something.
        if (each.reach == Reach::NothingEither)
            EXPECT_EQ(holdingsOf(path, sender), holdings);
    }
    // Uses the client that Ben has had since SetUp, so it would fail if Mia's logout for his
    // device had ended his session.
    EXPECT_EQ(*ben.call(Etc::CommonFlagValueReq{.key = "ReadTheRules"}).value, true) << "Ben is still signed in";
    EXPECT_TRUE(*ben.call(StudyGroup::MyStudyGroupInfoReq{}).leader) << "Ben still leads his group";
}

} // namespace
