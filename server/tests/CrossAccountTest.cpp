#include "core/Util.h"
#include "protocol/Answering.h"
#include "protocol/Board.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "support/TestServer.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;
using PacketResult::Authentication;

const QDateTime Noon({2026, 5, 4}, {12, 0}, Qt::UTC);
const QString BensEmail = "ben@example.com";
const QString BensSurvey = R"({"InterestList": ["Astronomy"]})";

QString digest(const QString& password) {
    return Util::GetMd5Hash(password);
}

/// Every row of every table that belongs to one learner, as text, read straight from the server's file.
QStringList rowsOf(const QString& databasePath, qint64 learnerId) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("the server's database does not open");
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, &sqlite3_close);
    sqlite3_busy_timeout(db, 10'000);

    const auto query = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& perRow) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_bind_int64(statement, 1, learnerId);
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW)
            perRow(statement);
        sqlite3_finalize(statement);
        if (status != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
    };
    // The column that names the owner: a learner's own row is in learners, the rest refer to it.
    QList<std::pair<QString, QString>> owned{{"learners", "id"}};
    query("SELECT m.name, p.name FROM sqlite_schema m, pragma_table_info(m.name) p "
          "WHERE m.type = 'table' AND p.name IN ('learner_id', 'learner') ORDER BY m.name",
          [&](sqlite3_stmt* row) {
              owned.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))),
                            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 1)))});
          });

    QStringList rows;
    for (const auto& [table, owner] : owned) {
        query(QString("SELECT * FROM \"%1\" WHERE \"%2\" = ?1 ORDER BY rowid").arg(table, owner),
              [&rows, name = table](sqlite3_stmt* row) {
                  QStringList cells{name};
                  for (int column = 0; column < sqlite3_column_count(row); ++column) {
                      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
                      cells.append(QByteArray(bytes, sqlite3_column_bytes(row, column)).toHex());
                  }
                  rows.append(cells.join(' '));
              });
    }
    return rows;
}

/// Mia knows Ben's ids, as anyone who has seen him in the game might, and sends them in her own requests. Ben's rows
/// must stay as they are, and Mia's answers must not hold what is his alone.
class CrossAccount : public testing::Test {
protected:
    /// What Mia may learn of Ben, beyond his public profile.
    struct BensIds {
        QByteArray guid;
        QString nickname;
        QString inviteCode;
        QByteArray room;
        QByteArray sleepingRoom;
    };

    void SetUp() override {
        server.setClock(Noon);
        ben.call(Login::EmailUserCreateReq{.email = BensEmail, .password = digest("ben's secret"), .setting = true});
        ben.call(StudyBuilding::BuildingInfoReq{});
        ben.call(Answering::MidCheckingReq{.roomType = RoomType::Classroom,
                                           .stepType = StudyStepType::Sentence,
                                           .correctAnswer = true,
                                           .cardIndex = 1,
                                           .time = 1000,
                                           .contentsType = ContentsType::EverydayLife});
        ASSERT_TRUE(*ben.call(Answering::AnsweringResultReq{.roomType = RoomType::Classroom,
                                                            .cardIndex = 1,
                                                            .contentsType = ContentsType::EverydayLife,
                                                            .totalTime = 9000})
                         .success);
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
        ASSERT_TRUE(*ben.call(StudyMember::FriendInviteCodeInputReq{.code = mias.inviteCode}).success);
        ben.call(Room::RoomReserveReq{.userGUID = mia.account()->memberItem->userGUID,
                                      .contentsType = ContentsType::EverydayLife});

        const Login::AccountDataAck_Bin bens = ben.call(Login::AccountDataReq{});
        const auto profile = ben.account()->memberItem;
        benId = *server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", profile->userGUID);
        const auto rooms = server.db().column<QByteArray>(
            "SELECT guid FROM friend_rooms WHERE learner_id = ? ORDER BY friend_done_at IS NULL", benId);
        ASSERT_EQ(rooms.size(), 3);
        ids = {profile->userGUID, profile->nickname, bens.inviteCode, rooms.first(), rooms.last()};
        secrets = {BensEmail.toUtf8(), digest("ben's secret").toUtf8(), "Astronomy"};
        for (const QByteArray& room : rooms)
            secrets.append(room);
    }

    QStringList bensRows() const {
        return rowsOf(TestServer::databasePath(server.dataFolder(), LanguageType::English), benId);
    }

    /// Mia's request, whatever its HTTP status, and the bytes of the answer.
    template <class Req>
    QByteArray send(const Req& request) {
        return mia.post(Req::operation, serialize(request)).body;
    }

    template <class Req>
    typename Req::Answer answerTo(const Req& request) {
        typename Req::Answer ack;
        TestServer::read(send(request), ack);
        return ack;
    }

    TestServer server;
    TestClient mia = TestClient::guest(server, "mia-phone");
    TestClient ben = TestClient::guest(server, "ben-phone");
    qint64 benId = 0;
    BensIds ids;
    QList<QByteArray> secrets;
};

TEST_F(CrossAccount, AnotherLearnersIdsReachNothingOfTheirs) {
    const QByteArray miasGuid = mia.account()->memberItem->userGUID;
    const auto emailToken = [&](const QString& password) { return BensEmail + '_' + digest(password); };

    struct Case {
        const char* name;
        std::function<QByteArray()> send; ///< Checks what it can of the answer, and gives its bytes.
    };
    const std::vector<Case> cases{
        {"the account data, with Ben's device",
         [&] {
             const auto ack = answerTo(Login::AccountDataReq{.deviceID = "ben-phone"});
             EXPECT_EQ(*ack.email, "");
             return serialize(ack);
         }},
        {"whether an invitation was used, on Ben's device",
         [&] {
             const auto ack = answerTo(StudyMember::FriendInviteUsedDeviceIDReq{.deviceID = "ben-phone"});
             EXPECT_FALSE(*ack.used);
             return serialize(ack);
         }},
        {"a room of Ben's, looked at from home",
         [&] {
             const auto ack = answerTo(StudyBuilding::BuildingRoomInfoReq{.roomGUID = ids.room});
             EXPECT_FALSE(ack.roomInfo);
             return serialize(ack);
         }},
        {"a room of Ben's, entered",
         [&] {
             const auto ack = answerTo(InRoom::FriendRoomInfoReq{.roomGUID = ids.room});
             EXPECT_EQ(*ack.myStudyState, StudyState::None);
             EXPECT_FALSE(ack.cardInfo);
             return serialize(ack);
         }},
        {"a room of Ben's whose friend sleeps",
         [&] {
             const auto ack = answerTo(StudyBuilding::BuildingRoomInfoReq{.roomGUID = ids.sleepingRoom});
             EXPECT_FALSE(ack.roomInfo);
             return serialize(ack);
         }},
        {"a room of Ben's, deleted", [&] { return send(Room::DeleteRoomNtf{.roomGUID = ids.room}); }},
        {"a room of Ben's, given an answer",
         [&] {
             send(Answering::MidCheckingReq{.roomType = RoomType::FriendRoom,
                                            .roomGUID = ids.room,
                                            .stepType = StudyStepType::Sentence,
                                            .correctAnswer = true,
                                            .cardIndex = 1,
                                            .time = 1000,
                                            .contentsType = ContentsType::EverydayLife});
             return send(Answering::AnsweringResultReq{.roomType = RoomType::FriendRoom,
                                                       .roomGUID = ids.room,
                                                       .cardIndex = 1,
                                                       .contentsType = ContentsType::EverydayLife,
                                                       .totalTime = 9000});
         }},
        {"Ben, asked into a room",
         [&] {
             send(Room::CheckCreateRoomReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife});
             return send(Room::CreateRoomReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife});
         }},
        {"Ben, reserved for a room",
         [&] { return send(Room::RoomReserveReq{.userGUID = ids.guid, .contentsType = ContentsType::EverydayLife}); }},
        {"Ben's bookmarked card",
         [&] {
             return send(UserCard::ChangeBookmarkNtf{
                 .cardIndex = 1, .contentsType = ContentsType::EverydayLife, .mark = false});
         }},
        {"Ben's course, started over",
         [&] { return send(Contents::ContentsDeleteReq{.contentsType = ContentsType::EverydayLife}); }},
        {"Ben's flag, by its key",
         [&] {
             const auto ack = answerTo(Etc::CommonFlagValueReq{.key = "ReadTheRules"});
             EXPECT_FALSE(*ack.value);
             return serialize(ack);
         }},
        {"Ben's conversation",
         [&] {
             const auto ack = answerTo(InRoom::DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
             EXPECT_EQ(*ack.Step1Score, 0);
             return serialize(ack);
         }},
        {"Ben's nickname, taken",
         [&] {
             send(Login::UserInfoCompleteReq{.nickname = ids.nickname});
             return send(User::ChangeNicknameReq{.nickname = ids.nickname});
         }},
        {"Ben's invitation code, accepted",
         [&] { return send(StudyMember::FriendInviteCodeInputReq{.code = ids.inviteCode}); }},
        {"Ben's device, linked as a guest",
         [&] {
             const auto ack = answerTo(
                 Login::AuthenticationReq{.deviceID = "ben-phone", .loginType = LoginType::Guest, .setting = true});
             EXPECT_EQ(*ack.result, Authentication::ExistOtherUser);
             return serialize(ack);
         }},
        {"Ben's e-mail, linked without its password",
         [&] {
             const auto ack = answerTo(Login::AuthenticationReq{.deviceID = "mia-phone",
                                                                .loginType = LoginType::Email,
                                                                .accessToken = emailToken("guess"),
                                                                .setting = true});
             EXPECT_EQ(*ack.result, Authentication::IdPasswordDifferent);
             return serialize(ack);
         }},
        {"Ben's e-mail, signed in to without its password",
         [&] {
             const auto ack = answerTo(Login::AuthenticationReq{
                 .deviceID = "mia-phone", .loginType = LoginType::Email, .accessToken = emailToken("guess")});
             EXPECT_EQ(*ack.result, Authentication::IdPasswordDifferent);
             return serialize(ack);
         }},
        {"Ben's e-mail, claimed again",
         [&] {
             const auto ack = answerTo(
                 Login::EmailUserCreateReq{.email = BensEmail, .password = digest("mine now"), .setting = true});
             EXPECT_EQ(*ack.result, PacketResult::EmailUserCreate::ExistEmail);
             return serialize(ack);
         }},
        {"Ben's device, signed out", // Last: it signs Mia out.
         [&] {
             EXPECT_EQ(mia.account()->memberItem->userGUID, miasGuid) << "Mia is still herself";
             return send(Login::UserLogoutNtf{.deviceIDs = QStringList{"ben-phone"}});
         }},
    };

    const QStringList before = bensRows();
    ASSERT_GT(before.size(), 10);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QByteArray answer = each.send();
        for (const QByteArray& secret : secrets)
            EXPECT_FALSE(answer.contains(secret)) << secret.toStdString();
        EXPECT_EQ(bensRows(), before);
    }
    EXPECT_EQ(*ben.call(Etc::CommonFlagValueReq{.key = "ReadTheRules"}).value, true) << "Ben is still signed in";
}

} // namespace

namespace {

TEST_F(CrossAccount, AnotherLearnersGuestbookPostAndCommentStayAsTheyWrote) {
    ben.call(Board::GuestMessageNtf{.userGUID = ids.guid, .message = "Ben's own words"});
    const QByteArray post =
        *server.db().value<QByteArray>("SELECT guid FROM guestbook_posts WHERE writer_id = ?", benId);
    ben.call(Board::GuestBookCommentNtf{.guestBookGUID = post, .comment = "And a comment"});
    const QByteArray comment =
        *server.db().value<QByteArray>("SELECT guid FROM guestbook_comments WHERE writer_id = ?", benId);
    const auto bensWriting = [&] {
        return server.db().column<QString>(R"(SELECT message FROM guestbook_posts WHERE writer_id = ?1 UNION ALL
                                              SELECT message FROM guestbook_comments WHERE writer_id = ?1)",
                                           benId);
    };
    const QStringList before = bensWriting();
    ASSERT_EQ(before.size(), 2);

    send(Board::GuestMessageModifyNtf{.guessBookGUID = post, .message = "Mia's words"});
    send(Board::GuestBookCommentModifyNtf{.commentGUID = comment, .comment = "Mia's comment"});
    send(Board::GuestBookCommentDeleteNtf{.commentGUID = comment});
    send(Board::GuestMessageDeleteNtf{.guessBookGUID = post});
    EXPECT_EQ(bensWriting(), before);
}

} // namespace
