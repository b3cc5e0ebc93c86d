#include "protocol/Answering.h"
#include "protocol/Battle.h"
#include "protocol/Challenge.h"
#include "protocol/Contents.h"
#include "protocol/Coupon.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/MailBox.h"
#include "protocol/Promotion.h"
#include "protocol/Quest.h"
#include "protocol/Quiz.h"
#include "protocol/Room.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyGroup.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "server/Service.h"
#include "server/accounts/Learner.h"
#include "server/accounts/Secrets.h"
#include "server/tests/Learners.h"
#include "support/StoredRows.h"
#include "support/TestServer.h"
#include "tables/ItemTable.h"
#include "tables/shop/GoldKeyTable.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>

namespace {

using namespace ThPacket;

/// What a learner holds: the balances, the items with what is attached to them and whether they are worn, and how many
/// rows each of the learner's tables has.
QStringList holdingsOf(const QString& databasePath, qint64 learner) {
    const StoredRows db(databasePath);
    const auto lines = [&](const QString& sql) {
        QStringList result;
        for (const QStringList& row : db.rows(sql, learner))
            result.append(row.join(' '));
        return result;
    };
    QStringList holdings = lines(
        "SELECT 'rubies', rubies, 'keys', gold_keys, 'exp', exp, 'combo', combo_count FROM learners WHERE id = ?1");
    holdings += lines("SELECT 'item', item_index, count, attached_index, is_equipped FROM items WHERE learner_id = ?1 "
                      "ORDER BY item_index");
    holdings += lines("SELECT 'unit', course, unit, tries, passed, best FROM unit_quizzes WHERE learner_id = ?1 "
                      "ORDER BY course, unit");
    const QStringList tables = db.column("SELECT m.name FROM sqlite_schema m, pragma_table_info(m.name) p "
                                         "WHERE m.type = 'table' AND p.name = 'learner_id' "
                                         "AND m.name NOT IN ('answered_requests', 'sessions') ORDER BY m.name");
    for (const QString& table : tables) // names from the schema itself
        holdings +=
            table + ' ' + lines(QString("SELECT count(*) FROM \"%1\" WHERE learner_id = ?1").arg(table)).join("");
    return holdings;
}

qint64 learnerOf(Server::Database& db, const QString& device) {
    return *db.value<qint64>("SELECT learner_id FROM identities WHERE login_type = ? AND name = ?", LoginType::Guest,
                             Server::Secrets::hashDeviceId(device));
}

/// A request that spends or grants, and what makes a new learner able to send it.
struct Sample {
    std::function<void(TestServer&, TestClient&, qint64 learner)> prepare;
    std::function<QByteArray(TestServer&, qint64 learner)> request;
};

template <class Req>
std::pair<Operator, Sample> sample(const std::function<Req(TestServer&, qint64)>& request,
                                   std::function<void(TestServer&, TestClient&, qint64)> prepare = {}) {
    return {Req::operation, {std::move(prepare), [request](TestServer& server, qint64 learner) {
                                 return serialize(request(server, learner));
                             }}};
}

template <class Req>
std::pair<Operator, Sample> sample(const Req& request,
                                   std::function<void(TestServer&, TestClient&, qint64)> prepare = {}) {
    return sample<Req>([request](TestServer&, qint64) { return request; }, std::move(prepare));
}

constexpr int CapProduct = 61;

/// Every operation that spends or grants has one here, or more where it spends in more ways. One that has none fails
/// the test below until it is given one. An operation that changes what a repeat would change again may have one too.
std::multimap<Operator, Sample> samples() {
    const auto firstPack = [](TestServer&, qint64) {
        return Store::ExchangeCoinToGoldKeyReq{.exchangeCoin = GoldKeyTable::GetGoldKeyList().first()->coin};
    };
    const auto inviteCode = [](TestServer& server, qint64 learner) {
        return StudyMember::FriendInviteCodeInputReq{
            .code = *server.db().value<QString>("SELECT hex(substr(guid, -4)) FROM learners WHERE id != ? "
                                                "ORDER BY id LIMIT 1",
                                                learner)};
    };
    const auto renameItem = [](TestServer& server, TestClient&, qint64 learner) {
        server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 1)", learner,
                        ItemTable::GetInfosByKind(ItemKind::ChangeNickname).first()->Index);
    };
    const auto newName = [](TestServer&, qint64 learner) {
        return User::ChangeNicknameReq{.nickname = "Named" + QString::number(learner)};
    };
    const auto lesson = [](TestServer&, TestClient& client, qint64) { answerCard(client, RoomType::Classroom); };
    const auto labTry = [](TestServer&, TestClient& client, qint64) { client.call(Etc::LaboratoryEventStartNtf{}); };
    const auto openMailBox = [](TestServer&, TestClient& client, qint64) { client.call(MailBox::MailListReq{}); };
    const auto firstMail = [](TestServer& server, qint64 learner) {
        return MailBox::MailItemGetReq{
            .mailGUID = *server.db().value<QByteArray>(
                "SELECT guid FROM mails WHERE learner_id = ? ORDER BY rowid LIMIT 1", learner)};
    };
    const auto openConversation = [](TestServer&, TestClient& client, qint64) {
        client.call(InRoom::DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
    };
    const auto brokenCombo = [](TestServer& server, TestClient& client, qint64 learner) {
        server.db().run("UPDATE learners SET combo_count = 12 WHERE id = ?", learner);
        answerCard(client, RoomType::Classroom, 1, false);
    };
    const auto sleepingFriend = [](TestServer& server, TestClient& client, qint64 learner) {
        for (int card = 1; card <= 3; ++card)
            server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, 5, ?)", learner, card);
        client.call(StudyBuilding::BuildingInfoReq{});
    };
    const auto leadGroup = [](ItemKind kind) {
        return [kind](TestServer& server, TestClient& client, qint64 learner) {
            client.call(StudyGroup::StudyGroupCreateReq{.groupName = "Lead" + QString::number(learner)});
            server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 1)", learner,
                            ItemTable::GetInfosByKind(kind).first()->Index);
        };
    };
    // Hair worn and a dye in hand.
    const auto dyeForHair = [](TestServer& server, TestClient& client, qint64 learner) {
        client.call(Store::PartsAvatarCreateReq{.avatarPartsItems = QList{10010002}});
        server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, 10400001, 1)", learner);
    };
    const auto groupName = [](TestServer&, qint64 learner) {
        return StudyGroup::StudyGroupCreateReq{.groupName = "Grp" + QString::number(learner)};
    };
    // A training battle under way, with two of that battle item in hand.
    const auto trainingBattleWith = [](int item) {
        return [item](TestServer& server, TestClient& client, qint64 learner) {
            client.call(Battle::BattleLobbyEnterReq{});
            client.call(Battle::BattleTrainingStartNtf{.robotIndex = 1, .contentsType = ContentsType::EverydayLife});
            client.call(Battle::BattleSyncUpdateReq{});
            server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 2)", learner, item);
        };
    };
    const auto trainingBattle = trainingBattleWith(10500004);
    // Won, with its treasure box drawn already: each learner gets the same.
    const auto wonBattle = [trainingBattle](TestServer& server, TestClient& client, qint64 learner) {
        trainingBattle(server, client, learner);
        server.db().run("UPDATE battles SET ended = 1, winner = 0 WHERE id = "
                        "(SELECT battle_id FROM battle_players WHERE learner_id = ?)",
                        learner);
        server.db().run("UPDATE battle_sides SET reward_item = 10500004, reward_count = 1 WHERE learner_id = ?",
                        learner);
    };
    const auto brokenStreak = [](TestServer& server, TestClient& client, qint64 learner) {
        client.call(Battle::BattleLobbyEnterReq{});
        server.db().run("UPDATE battle_players SET broken_streak = 3 WHERE learner_id = ?", learner);
    };
    const auto questDone = [](TestServer& server, TestClient&, qint64 learner) {
        server.db().run("INSERT INTO quest_counts VALUES (?, ?, ?, 3)", learner, QuestCompleteType::Daily_ReviewCard1,
                        Server::Learner::rewardDay().toJulianDay());
    };
    // A learner of the seven-day plan's trial who closed a quest on its first day and has not been paid for it when
    // the plan ends: the first sign-in after its end pays.
    const auto planEndedUnpaid = [](TestServer& server, TestClient& client, qint64 learner) {
        server.joinThePlansTrial(learner);
        client.call(User::MyUserInfoReq{});
        server.advanceClock(7 * 24 * 3600);
    };
    const auto lastDayOfAttendance = [](TestServer& server, TestClient& client, qint64 learner) {
        client.call(Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
        server.db().run("UPDATE attendance_cycles SET day = 7 WHERE learner_id = ?", learner);
    };
    const auto attended = [](TestServer&, TestClient& client, qint64) {
        client.call(Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    };
    // The first unit of the current course opens with its first card.
    const auto studiedCard = [](TestServer& server, TestClient&, qint64 learner) {
        server.db().run(
            "INSERT INTO user_cards (learner_id, course, card) SELECT id, course, 1 FROM learners WHERE id = ?",
            learner);
    };
    const auto failedQuiz = [studiedCard](TestServer& server, TestClient& client, qint64 learner) {
        studiedCard(server, client, learner);
        client.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
        client.call(Quiz::ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 10});
    };
    const auto quizStarted = [studiedCard](TestServer& server, TestClient& client, qint64 learner) {
        studiedCard(server, client, learner);
        client.call(Quiz::QuizInfoReq{.testReviewUnitIndex = 1});
    };
    const auto examStarted = [](TestServer&, TestClient& client, qint64) {
        client.call(Quiz::ProficiencyTestInfoReq{});
    };
    const auto contestGame = [](TestServer&, TestClient& client, qint64) {
        client.call(Quiz::QuizQuizPrepareInfoReq{});
        client.call(Quiz::QuizQuizStartInfoReq{});
    };
    const auto contestWon = [](TestServer& server, qint64 learner) {
        return Quiz::QuizQuizResultInfoReq{
            .firstPlaceUserGUID = *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = ?", learner),
            .score = QList<int>{175, 40, 20}};
    };
    const auto pastChallenge = [](TestServer& server, TestClient&, qint64 learner) {
        server.db().run("INSERT INTO challengers VALUES (?, 202001, ?, 30, 0, 0)", learner, ChallengeType::ComboCount);
    };
    const auto token = std::make_shared<QString>();
    const auto takeToken = [token](TestServer&, TestClient& client, qint64) {
        *token = *client.call(Store::StorePurchaseTokenReq{.productIndex = CapProduct}).purchaseToken;
    };
    const auto purchase = [token](TestServer&, qint64) {
        return Store::StoreItemPurchaseReq{.productIndex = CapProduct, .purchaseToken = *token, .count = 1};
    };
    // A learner of the refund event whose first week's study goal is met, weeks ago, with a bank account given.
    const auto refundWeeks = [](int weeksAgo, bool hasBank) {
        return [weeksAgo, hasBank](TestServer& server, TestClient& client, qint64 learner) {
            client.call(Etc::QACommandReq{.functionName = "PaybackJoin"});
            server.db().run("UPDATE payback_learners SET first_day = first_day - ? WHERE learner_id = ?", 7 * weeksAgo,
                            learner);
            for (int day = 0; day < 5; ++day)
                server.db().run("INSERT INTO study_days SELECT learner_id, first_day + ?, 600, 0 FROM payback_learners "
                                "WHERE learner_id = ?",
                                day, learner);
            if (hasBank)
                client.call(Promotion::PaybackSubmitPrivacyInfoReq{
                    .bankName = "Hana", .bankAccountNumber = "1", .bankAccountName = "Mia"});
        };
    };
    return {
        sample(Promotion::PaybackProgressInfoReq{}, refundWeeks(1, false)),
        sample(Promotion::PaybackWithdrawalInfoReq{}, refundWeeks(4, true)),
        sample<Store::ExchangeCoinToGoldKeyReq>(firstPack),
        sample<Store::StoreItemPurchaseReq>(purchase, takeToken),
        sample(Coupon::UseCouponReq{.couponCode = QString("gift25")}),
        sample(Coupon::UseCouponReq{.couponCode = QString("flashsale")}), // starts a sale
        sample(Etc::GoldKeyUseReq{.useType = GoldKeyUseType::ErrorCheck, .needGoldKey = 4}),
        sample(Quiz::QuizInfoReq{.testReviewUnitIndex = 1}, studiedCard),
        sample(Contents::ContentsDeleteReq{.contentsType = ContentsType::EverydayLife},
               [lesson](TestServer& server, TestClient& client, qint64 learner) {
                   // a course with nothing studied is started over for free, whichever course the learner is on
                   server.db().run("INSERT INTO user_cards (learner_id, course, card) VALUES (?, ?, 1)", learner,
                                   int(ContentsType::EverydayLife));
                   lesson(server, client, learner);
               }),
        sample(
            InRoom::DialogRoomResultReq{
                .contentsType = ContentsType::SmallTalk, .currentStep = 1, .progress = 100, .resultScore = 90},
            openConversation),
        sample(Etc::AdRewardRubyReq{}),
        sample(Battle::BattleItemUseReq{.battleItemIndex = 4}, trainingBattle),
        sample(Battle::BattleItemUseReq{.battleItemIndex = 6}, trainingBattleWith(10500006)), // a pass card
        sample(Battle::BattleResultReq{}, wonBattle),
        sample(Battle::BattleRevivalWinningStreakReq{}, brokenStreak),
        sample(Etc::AdRewardAttendanceReq{}, attended),
        sample(Etc::AdRewardZentorTicketReq{}),
        sample(Etc::AdRewardQELPTTicketReq{}),
        sample<StudyMember::FriendInviteCodeInputReq>(inviteCode),
        sample(Etc::ReviewEventRewardReq{}),
        sample(Etc::OpenTreasureChestReq{.type = TreasureChestType::LaboratoryEventReward}, labTry),
        sample(Quiz::QuizInfoReq{.testReviewUnitIndex = 1}, failedQuiz),
        sample(Quiz::ProficiencyTestResultReq{.takeScore = 80}, examStarted),
        sample(Quiz::ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 60}, quizStarted),
        sample(Quiz::QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 70}, quizStarted),
        sample(lessonResult(RoomType::Classroom), lesson),
        sample(InRoom::RevivalComboCountReq{.type = ComboRevivalType::GoldKey}, brokenCombo),
        sample(Room::FriendRoomWakeupReq{.contentsType = ContentsType::EverydayLife}, sleepingFriend),
        sample(Store::PartsAvatarCreateReq{.avatarPartsItems = QList{10020001, 10010002}}),
        sample(Store::ItemUseReq{.itemIndex = 10400001}, dyeForHair),
        sample<User::ChangeNicknameReq>(newName, renameItem),
        sample<Room::FriendRoomDirectReturnReq>(
            [](TestServer& server, qint64 learner) {
                return Room::FriendRoomDirectReturnReq{
                    .roomGUID = *server.db().value<QByteArray>(
                        "SELECT guid FROM friend_rooms WHERE learner_id = ? AND state = ? ORDER BY rowid", learner,
                        StudyState::Answering)};
            },
            sleepingFriend),
        sample(Room::FriendRoomDirectReturnAllReq{.integratedCourse = true}, sleepingFriend),
        sample<Room::FriendRoomDirectReturnAllReq>(
            [](TestServer& server, qint64 learner) { // the rooms that home listed
                return Room::FriendRoomDirectReturnAllReq{
                    .integratedCourse = true,
                    .roomGUIDList = server.db().column<QByteArray>(
                        "SELECT guid FROM friend_rooms WHERE learner_id = ? AND state = ? ORDER BY rowid", learner,
                        StudyState::Answering)};
            },
            sleepingFriend),
        sample<MailBox::MailItemGetReq>(firstMail, openMailBox),
        sample<Quiz::QuizQuizResultInfoReq>(contestWon, contestGame),
        sample<StudyGroup::StudyGroupCreateReq>(groupName),
        sample(StudyGroup::ExpandGroupMemberNtf{}, leadGroup(ItemKind::ExpandGroupMember)),
        sample<StudyGroup::ChangeGroupNameReq>(
            [](TestServer&, qint64 learner) {
                return StudyGroup::ChangeGroupNameReq{.name = "New" + QString::number(learner)};
            },
            leadGroup(ItemKind::ChangeGroupName)),
        sample(Quest::QuestRewardReq{.questIndex = 1002}, questDone),
        sample(Quest::SevenDaysPlanQuestCompleteCheckReq{},
               [](TestServer& server, TestClient& client, qint64 learner) {
                   server.joinThePlansTrial(learner);
                   client.call(User::MyUserInfoReq{});
               }),
        sample(Etc::OpenTreasureChestReq{.type = TreasureChestType::AttendanceBonus}, lastDayOfAttendance),
        sample(Login::ContentsInfoReq{.contentsType = ContentsType::EverydayLife}),
        sample(Login::AccountDataReq{}, planEndedUnpaid),
        sample(Challenge::ChallengeInfoListReq{}, pastChallenge),
        sample(Challenge::ChallengeCompletedListReq{}, pastChallenge),
        sample(Etc::QACommandReq{.functionName = QString("AddRuby")}),
        sample(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::Survey,
                                           .jsonData = QString(R"({"EndLevelTest": "3"})")}),
        sample(User::UserDataCollectionNtf2{.key = QString("FeedbackCourse"), .jsonData = QString(R"({"stars": 4})")}),
    };
}

/// Those whose repeats are tried: every operation that spends or grants, and each other one that has a sample.
QList<Operator> repeatable(const Server::Service& service, const std::multimap<Operator, Sample>& known) {
    QList<Operator> operations = service.operationsThat(Server::Router::Grants);
    for (const auto& entry : known)
        if (!operations.contains(entry.first))
            operations.append(entry.first);
    return operations;
}
/// A server to send the samples to, the requests that grant, their samples, and the file that holds what each learner
/// has.
struct Bench {
    const Server::Service service{":memory:", {}};
    const std::multimap<Operator, Sample> known = samples();
    TestServer server;
    const QString databasePath = TestServer::databasePath(server.dataFolder(), LanguageType::English);
};

/// A new learner with rubies and keys enough for any sample, made ready for this one.
struct Claimant {
    TestClient client;
    qint64 learner;
};

Claimant claimantFor(TestServer& server, const Sample& sample, const QString& device) {
    Claimant claimant{TestClient::guest(server, device), learnerOf(server.db(), device)};
    server.db().run("UPDATE learners SET rubies = 1000, gold_keys = 1000 WHERE id = ?", claimant.learner);
    if (sample.prepare)
        sample.prepare(server, claimant.client, claimant.learner);
    return claimant;
}

/// The game sends a request again when its answer is lost. Two learners start alike; one sends each request once, the
/// other sends it, loses the answer, and sends it again. They must end alike, and the first must hold something else
/// than before. The first then sends it again too: the repeat changes nothing and gets the answer that the first
/// sending got, which the game shows: the keys left, the rooms bought, the unit's rank. One worked out again would
/// tell of nothing bought or refuse a try that is over.
TEST(Repeats, ARequestWhoseAnswerWasLostIsDoneOnceWhenItComesAgainAndAnsweredAsTheFirstTime) {
    Bench bench;
    auto& [service, known, server, databasePath] = bench;
    for (const Operator op : repeatable(service, known)) {
        ASSERT_TRUE(known.contains(op)) << enumName(op).toStdString() << ": add a sample request for it";
        const auto [first, last] = known.equal_range(op);
        for (auto entry = first; entry != last; ++entry) {
            const QString name = enumName(op) + QString::number(std::distance(first, entry));
            SCOPED_TRACE(name.toStdString());
            const Sample& sample = entry->second;

            QList<QStringList> ends;
            QStringList start;
            for (const bool losesAnswer : {false, true}) {
                const QString device = name + (losesAnswer ? "-again" : "-once");
                auto [client, learner] = claimantFor(server, sample, device);
                start = holdingsOf(databasePath, learner);

                const QByteArray body = sample.request(server, learner);
                const QByteArray id = "request-" + device.toUtf8();
                const auto reply = losesAnswer ? client.sendTwice(op, body, id) : client.post(op, body, id);
                EXPECT_EQ(reply.status, 200);
                ends.append(holdingsOf(databasePath, learner));
                EXPECT_NE(ends.last(), start) << "the sample spends or grants nothing";
                if (losesAnswer)
                    continue;
                const TestServer::Reply again = client.post(op, body, id);
                EXPECT_EQ(again.status, reply.status);
                if (op != Operator::AccountDataReq) // reads the account as it is now, with what the first paid
                    EXPECT_EQ(again.body, reply.body);
                EXPECT_EQ(holdingsOf(databasePath, learner), ends.last());
            }
            EXPECT_EQ(ends.first(), ends.last());
        }
    }
}

/// What each sending under a new id does again, as it should: a purchase, a use or a try, or the answers of a survey or
/// a feedback form. None of them is a claim that pays once.
const std::set<Operator> DoneAgainUnderANewId{
    Operator::ExchangeCoinToGoldKeyReq,
    Operator::GoldKeyUseReq,
    Operator::QuizInfoReq,
    Operator::BattleItemUseReq,
    Operator::ContentsDeleteReq,
    Operator::AdRewardRubyReq, // five a day
    Operator::QACommandReq,
    Operator::UserDataCollectionNtf,
    Operator::UserDataCollectionNtf2,
};

/// Calls `claim` with each sample of a claim or a reward, and a name for the sample.
void forEachClaim(const Bench& bench, const std::function<void(Operator, const Sample&, const QString& name)>& claim) {
    for (const Operator op : repeatable(bench.service, bench.known)) {
        if (DoneAgainUnderANewId.contains(op))
            continue;
        const auto [first, last] = bench.known.equal_range(op);
        for (auto entry = first; entry != last; ++entry) {
            const QString name = enumName(op) + QString::number(std::distance(first, entry));
            SCOPED_TRACE(name.toStdString());
            claim(op, entry->second, name);
        }
    }
}

/// A claim or a reward pays once: sent again under an id of its own, as a client that tries its luck would send it, it
/// gives nothing more.
TEST(Repeats, AClaimSentAgainUnderANewIdGivesNothingMore) {
    Bench bench;
    TestServer& server = bench.server;
    const QString& databasePath = bench.databasePath;
    forEachClaim(bench, [&](Operator op, const Sample& sample, const QString& name) {
        const QString device = name + "-anew";
        auto [client, learner] = claimantFor(server, sample, device);
        const QByteArray body = sample.request(server, learner);
        EXPECT_EQ(client.post(op, body, "first-" + device.toUtf8()).status, 200);
        const QStringList paid = holdingsOf(databasePath, learner);
        client.post(op, body, "second-" + device.toUtf8());
        EXPECT_EQ(holdingsOf(databasePath, learner), paid);
    });
}

/// Two devices, or a double tap that makes two ids, send the same claim at the same moment. Two learners start alike;
/// one sends it once, the other sends it from several threads at once under ids of their own. They must end alike.
TEST(Repeats, AClaimSentFromSeveralDevicesAtOnceGivesOnce) {
    constexpr int Devices = 6;
    Bench bench;
    TestServer& server = bench.server;
    const QString& databasePath = bench.databasePath;
    forEachClaim(bench, [&](Operator op, const Sample& sample, const QString& name) {
        QList<QStringList> ends;
        for (const bool isTogether : {false, true}) {
            const QString device = name + (isTogether ? "-together" : "-alone");
            auto [client, learner] = claimantFor(server, sample, device);
            const QByteArray body = sample.request(server, learner);
            const int senders = isTogether ? Devices : 1;
            std::latch ready(senders);
            std::vector<int> statuses(size_t(senders), 0);
            std::vector<std::jthread> devices;
            devices.reserve(size_t(senders));
            for (int sender = 0; sender < senders; ++sender) {
                devices.emplace_back([&, sender, id = device.toUtf8() + QByteArray::number(sender)] {
                    TestClient mine(client);
                    ready.arrive_and_wait();
                    statuses[size_t(sender)] = mine.post(op, body, id).status;
                });
            }
            devices.clear();
            // The first to come is paid; the others are answered with nothing more or refused as a claim made. Only a
            // rename or a combo's revival may also be refused as forbidden: what it is paid with went with the first.
            const bool mayBeForbidden = op == Operator::ChangeNicknameReq || op == Operator::RevivalComboCountReq;
            EXPECT_GT(std::ranges::count(statuses, 200), 0) << testing::PrintToString(statuses);
            EXPECT_TRUE(std::ranges::all_of(statuses, [&](int status) {
                return status == 200 || status == 400 || (status == 403 && mayBeForbidden);
            })) << testing::PrintToString(statuses);
            ends.append(holdingsOf(databasePath, learner));
        }
        EXPECT_EQ(ends.first(), ends.last());
    });
}

TEST(Repeats, ARequestSentSignedOutIsDoneOnceToo) {
    TestServer server;
    TestClient stranger(server);
    const QByteArray account =
        serialize(Login::EmailUserCreateReq{.email = QString("ana@example.com"), .password = QString("digest")});
    Login::EmailUserCreateAck made;
    TestServer::read(stranger.sendTwice(Operator::EmailUserCreateReq, account, "make").body, made);
    EXPECT_EQ(made.result, PacketResult::EmailUserCreate::Success) << "not an address that is taken";
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM identities WHERE name = 'ana@example.com'"), 1);

    const QByteArray mail = serialize(Login::TempPasswordMailReq{.email = QString("ana@example.com")});
    EXPECT_EQ(stranger.post(Operator::TempPasswordMailReq, mail, "mail").status, 200);
    const QDir outbox(server.dataFolder() + "/outbox");
    const auto sent = [&] {
        QFile file(outbox.filePath(outbox.entryList(QDir::Files).value(0)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray first = sent();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(stranger.sendTwice(Operator::TempPasswordMailReq, mail, "mail").status, 200);
    EXPECT_EQ(sent(), first) << "the password mailed first still lets her in";
}

/// A learner who leaves and loses the answer sends the request again with the session that went with the account:
/// it is answered as done, and not refused as from nobody, which would have the game sign in to an account anew.
/// Under another id, with another request under that id, or from another phone, it still is refused.
TEST(Repeats, ALeavingWhoseAnswerWasLostIsAnsweredAsDone) {
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    TestClient noah = TestClient::guest(server, "noah");
    const QByteArray noahsCookie = noah.cookie();
    noah.call(Login::MemberLeaveReq{});
    const QByteArray leave = serialize(Login::MemberLeaveReq{});
    const QString path = TestServer::pathOf(Operator::MemberLeaveReq);
    const auto sentBy = [&](const QByteArray& cookie) {
        QMap<QByteArray, QByteArray> headers{{"Idempotency-Key", "leave"}};
        if (!cookie.isEmpty())
            headers.insert("Cookie", cookie);
        return server.request(path, leave, headers).status;
    };
    const TestServer::Reply again = mia.sendTwice(Operator::MemberLeaveReq, leave, "leave");
    ASSERT_EQ(again.status, 200);
    Login::MemberLeaveAck left;
    TestServer::read(again.body, left);
    EXPECT_EQ(left.result, PacketResult::MemberLeave::Success);
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM identities WHERE login_type = ? AND name = ?", LoginType::Guest,
                                    Server::Secrets::hashDeviceId("mia")));

    EXPECT_EQ(mia.post(Operator::MemberLeaveReq, leave, "another").status, 401);
    EXPECT_EQ(mia.post(Operator::AdRewardRubyReq, serialize(Etc::AdRewardRubyReq{}), "leave").status, 401);
    EXPECT_EQ(sentBy({}), 401) << "with no cookie";
    EXPECT_EQ(sentBy(noahsCookie), 401) << "with the cookie of another who has left";
    EXPECT_EQ(sentBy(mia.cookie()), 200);
}

/// A tutorial given up takes its account with it, and that notice may be sent again when its answer is lost: the
/// repeat is answered as done, and takes nothing of the guest account that the phone has made since.
TEST(Repeats, ATutorialAccountsDeletionWhoseAnswerWasLostIsAnsweredAsDone) {
    TestServer server;
    server.setTutorial(true);
    TestClient mia = TestClient::guest(server, "mia");
    TestClient noah = TestClient::guest(server, "noah");
    const qint64 tutorials = learnerOf(server.db(), "mia");
    const QByteArray deletion = serialize(Login::TutorialAccountDeleteNtf{});
    EXPECT_EQ(mia.sendTwice(Operator::TutorialAccountDeleteNtf, deletion, "give-up").status, 200);
    EXPECT_FALSE(server.db().exists("SELECT 1 FROM learners WHERE id = ?", tutorials));

    TestClient::guest(server, "mia"); // the phone starts again
    const qint64 next = learnerOf(server.db(), "mia");
    EXPECT_EQ(mia.post(Operator::TutorialAccountDeleteNtf, deletion, "give-up").status, 200);
    EXPECT_EQ(mia.post(Operator::TutorialAccountDeleteNtf, deletion, "another").status, 401);
    EXPECT_EQ(*server.db().value<int>("SELECT count(*) FROM learners WHERE id IN (?, ?)", next,
                                      learnerOf(server.db(), "noah")),
              2);
}

TEST(Repeats, ARequestThatSpendsNeedsAnIdAndAnIdNamesOneRequest) {
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
    const auto send = [&](const QByteArray& body, const QByteArray& id) {
        QMap<QByteArray, QByteArray> headers{{"Cookie", mia.cookie()}};
        if (!id.isEmpty())
            headers.insert("Idempotency-Key", id);
        return server.request(TestServer::pathOf(Operator::GoldKeyUseReq), body, headers).status;
    };
    const auto check = [](int price) {
        return serialize(Etc::GoldKeyUseReq{.useType = GoldKeyUseType::ErrorCheck, .needGoldKey = price});
    };
    EXPECT_EQ(send(check(4), {}), 400);
    EXPECT_EQ(send(check(4), "a"), 200);
    EXPECT_EQ(send(check(8), "a"), 422);
    EXPECT_EQ(send(check(4), QByteArray(200, 'b')), 400);
    EXPECT_EQ(mia.call(Etc::GoldKeyUseReq{.needGoldKey = 0}).goldKey, 46);

    // A day later the id is free again.
    server.advanceClock(Server::Service::RepeatSeconds + 1);
    EXPECT_EQ(send(check(4), "a"), 200);
    EXPECT_EQ(mia.call(Etc::GoldKeyUseReq{.needGoldKey = 0}).goldKey, 42);
}

} // namespace
