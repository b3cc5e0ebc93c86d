#include "faults/Faults.h"
#include "faults/Player.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "server/Database.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

/// A newcomer launches, makes an avatar and plays the first card; then, as one who has been here before, launches
/// again, takes another course and plays its first card.
enum class Visit { First, Second };

struct Case {
    QString request; ///< A part of its path.
    Visit visit;
    int row; ///< Its place on the road.
};

void PrintTo(const Case& fault, std::ostream* out) {
    *out << fault.request.toStdString() << " on visit " << int(fault.visit) + 1;
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    static const char* const visits[] = {"First", "Second"};
    QString name = info.param.request.section('.', 0, 0);
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return name.toStdString() + visits[int(info.param.visit)];
}

/// What the game asks for on the way from launch to a lesson's result, in order, on each visit. The second visit
/// asks for what the first does again, but from stored credentials and caches.
const std::vector<std::pair<QString, Visit>> Road{
    {"CheckDeviceIDReq", Visit::First},
    {"AuthenticationReq", Visit::First},
    {"PartsAvatarCreateReq", Visit::First},
    {"EverydayLife/Cards/English/1.json", Visit::First},
    {"EverydayLife/Voice/1.wav", Visit::First},
    {"EverydayLife/CardImages/1.jpg", Visit::First},
    {"ClassRoomInfoReq", Visit::First},
    {"AnsweringScoreNtf", Visit::First},
    {"MidCheckingReq", Visit::First},
    {"STTStatistcsDataReq", Visit::First},
    {"AnsweringResultReq", Visit::First},
    {"Version/SyncInfo_v3.json", Visit::Second},
    {"/services/settings/", Visit::Second},
    {"/services/country/", Visit::Second},
    {"/services/ads/", Visit::Second},
    {"ExplanationTable.csv", Visit::Second},
    {"LevelTestQuestionTable.csv", Visit::Second},
    {"AuthenticationReq", Visit::Second},
    {"AccountDataReq", Visit::Second},
    {"StringDataReq", Visit::Second},
    {"TableDataReq", Visit::Second},
    {"ContentsInfoReq", Visit::Second},
    {"BuildingInfoReq", Visit::Second},
    {"FriendRoomListReq", Visit::Second},
    {"NoticeInfoReq", Visit::Second},
    {"GuideTutorialStatusListReq", Visit::Second},
    {"EverydayLife/Cover.jpg", Visit::Second},
    {"ServiceContentsInfoListReq", Visit::Second},
    {"FirstWords/Thumbnail.jpg", Visit::Second},
    {"FirstWords/Cards/English/1.json", Visit::Second},
    {"FirstWords/VocaVoice/1.wav", Visit::Second},
    {"ChangedInfoReq", Visit::Second},
};

std::vector<Case> cases() {
    std::vector<Case> all;
    all.reserve(Road.size());
    for (int row = 0; row < int(Road.size()); ++row)
        all.push_back({Road[row].first, Road[row].second, row});
    return all;
}

class RoadFault : public testing::TestWithParam<Case> {
protected:
    /// A newcomer's two visits, on which the request fails in that way until the game shows a message.
    void travel(FaultKind kind);

    static int cardsOf(ContentsType course) {
        return UserCardProcessor::GetObtainCardCount(course, CardAttributeFlag::Study);
    }
};

void RoadFault::travel(FaultKind kind) {
    JourneyDriver app;
    app.httpPatience = 500ms;
    const auto injectOn = [&](Visit visit) {
        if (GetParam().visit == visit) {
            app.server.forgetRequests();
            app.server.inject(GetParam().request, faultOf(kind));
        }
    };
    // The first such request after the injection met the fault, so the row tried what it names only if one came.
    const auto expectAskedOn = [&](Visit visit) {
        if (GetParam().visit == visit)
            EXPECT_GT(app.server.count(GetParam().request), 0) << "the road did not ask for it";
    };
    Player player(app);
    player.onMessage = [&](const QString&) { app.server.heal(); };
    injectOn(Visit::First);
    player.launch();
    player.playLessons(1);
    player.returnHome();
    expectAskedOn(Visit::First);
    app.server.heal();
    const QByteArray guid = MyAccount::UserGUID();
    app.quit();

    injectOn(Visit::Second);
    player.launch();
    player.chooseCourse(ContentsType::FirstWords);
    player.playLessons(1);
    player.returnHome();
    expectAskedOn(Visit::Second);
    app.server.heal();
    const auto cards = app.server.db().rows<ContentsType, int>(
        "SELECT user_cards.course, card FROM user_cards JOIN learners ON learners.id = learner_id WHERE guid = ?",
        guid);
    const std::vector<std::tuple<ContentsType, int>> bothFirstCards{{ContentsType::FirstWords, 1},
                                                                    {ContentsType::EverydayLife, 1}};
    EXPECT_THAT(cards, testing::UnorderedElementsAreArray(bothFirstCards));
    const int exp = *app.server.db().value<int>("SELECT exp FROM learners WHERE guid = ?", guid);
    EXPECT_EQ(MyAccount::Exp(), exp);
    RecordProperty(faultName(kind), player.messages().join(" | ").toStdString());

    // What the server kept is read by a learner who comes back to a server that is well, at the game's own patience:
    // on a busy machine an answer may take longer than the short one that the faults were met with.
    app.httpPatience = {};
    app.quit();
    app.signIn();
    EXPECT_EQ(cardsOf(ContentsType::EverydayLife), 1);
    EXPECT_EQ(cardsOf(ContentsType::FirstWords), 1);
    EXPECT_EQ(MyAccount::Exp(), exp);
}

} // namespace

/// The short form tries one fault of each request, in turn; the long form all five.
TEST_P(RoadFault, EndsInAMessageOrARecoveryAndCountsEachCardOnce) {
    playEachFault(GetParam().row, [this](FaultKind kind) { travel(kind); });
}

INSTANTIATE_TEST_SUITE_P(Road, RoadFault, testing::ValuesIn(cases()), nameOf);
