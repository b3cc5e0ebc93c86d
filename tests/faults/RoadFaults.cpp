#include "faults/Player.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

enum class Kind { Refused, TimedOut, Error, CutShort, Rubbish };

struct Case {
    QString request; ///< A part of its path.
    Kind kind;
};

void PrintTo(const Case& fault, std::ostream* out) {
    *out << fault.request.toStdString() << " fault " << int(fault.kind);
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    static const char* const kinds[] = {"Refused", "TimedOut", "Error", "CutShort", "Rubbish"};
    QString name = info.param.request.section('.', 0, 0);
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return name.toStdString() + kinds[int(info.param.kind)];
}

/// What the game asks for on the way from launch to a lesson's result, in order.
const QStringList Road{
    "Version/SyncInfo_v3.json",
    "/services/settings/",
    "/services/country/",
    "/services/ads/",
    "ExplanationTable.csv",
    "LevelTestQuestionTable.csv",
    "AuthenticationReq",
    "AccountDataReq",
    "StringDataReq",
    "TableDataReq",
    "ContentsInfoReq",
    "BuildingInfoReq",
    "FriendRoomListReq",
    "NoticeInfoReq",
    "GuideTutorialStatusListReq",
    "EverydayLife/Cover.jpg",
    "Cards/English/1.json",
    "Voice/1.wav",
    "CardImages/1.jpg",
    "ChangedInfoReq",
    "ClassRoomInfoReq",
    "AnsweringScoreNtf",
    "MidCheckingReq",
    "STTStatistcsDataReq",
    "AnsweringResultReq",
};

/// Every fault of every request; the short form takes one fault of each, in turn.
std::vector<Case> cases() {
    const bool isLong = qEnvironmentVariableIntValue("LUMORA_LONG") != 0;
    std::vector<Case> all;
    for (int request = 0; request < Road.size(); ++request) {
        for (int kind = 0; kind <= int(Kind::Rubbish); ++kind) {
            if (isLong || kind == request % (int(Kind::Rubbish) + 1))
                all.push_back({Road[request], Kind(kind)});
        }
    }
    return all;
}

TestServer::Fault faultOf(Kind kind) {
    TestServer::Fault fault{.times = TestServer::Always};
    switch (kind) {
    case Kind::Refused: fault.refuses = true; break;
    case Kind::TimedOut: fault.delayMs = 3000; break;
    case Kind::Error: fault.status = 500; break;
    case Kind::CutShort: fault.cutsOff = true; break;
    case Kind::Rubbish: fault.body = "<html>\x01\xff rubbish"; break;
    }
    return fault;
}

class RoadFault : public Journey, public testing::WithParamInterface<Case> {
protected:
    RoadFault() {
        // A learner who has been here before.
        app.signIn();
        guid = MyAccount::UserGUID();
        app.quit();
        app.httpPatience = 500ms;
    }

    int serverRecords() {
        return *app.server.db().value<int>("SELECT count(*) FROM user_cards JOIN learners ON learners.id = learner_id "
                                           "WHERE guid = ? AND card = 1",
                                           guid);
    }
    int serverExp() { return *app.server.db().value<int>("SELECT exp FROM learners WHERE guid = ?", guid); }

    QByteArray guid;
};

} // namespace

TEST_P(RoadFault, EndsInAMessageOrARecoveryAndCountsTheCardOnce) {
    app.server.inject(GetParam().request, faultOf(GetParam().kind));
    Player player(app);
    player.onMessage = [this](const QString&) { app.server.heal(); };
    player.launch();
    player.playLessons(1);
    player.returnHome();
    app.server.heal();
    EXPECT_EQ(serverRecords(), 1);
    const int exp = serverExp();
    EXPECT_GT(exp, 0);
    EXPECT_EQ(MyAccount::Exp(), exp);

    app.quit();
    app.signIn();
    EXPECT_EQ(UserCardProcessor::GetObtainCardCount(MyAccount::CurrentContentsType(), CardAttributeFlag::Study), 1);
    EXPECT_EQ(MyAccount::Exp(), exp);
    RecordProperty("messages", player.messages().join(" | ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(Road, RoadFault, testing::ValuesIn(cases()), nameOf);
