#include "faults/Faults.h"
#include "faults/FeatureRuns.h"
#include "faults/Player.h"
#include "server/Database.h"
#include "support/Journey.h"

namespace {

using namespace std::chrono_literals;

struct Case {
    FeatureRuns::Feature feature;
    QString request; ///< A part of its path.
    int row;         ///< Its place among all the cases.
};

void PrintTo(const Case& fault, std::ostream* out) {
    *out << fault.request.toStdString() << " in " << FeatureRuns::nameOf(fault.feature);
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    QString name = info.param.request.section('.', 0, 0);
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return FeatureRuns::nameOf(info.param.feature) + name.toStdString();
}

/// What the game asks for on the way from home through each feature and back.
const std::vector<std::pair<FeatureRuns::Feature, QString>> Roads{
    {FeatureRuns::Feature::Battle, "BattleLobbyEnterReq"},
    {FeatureRuns::Feature::Battle, "BattleTrainingStartNtf"},
    {FeatureRuns::Feature::Battle, "BattleInfoReq"},
    {FeatureRuns::Feature::Battle, "BattleSyncUpdateReq"},
    {FeatureRuns::Feature::Battle, "BattleAnsweringReq"},
    {FeatureRuns::Feature::Battle, "BattleResultReq"},
    {FeatureRuns::Feature::Battle, "BattleResultExitNtf"},
    {FeatureRuns::Feature::Battle, "BattleLobbyExitNtf"},
    {FeatureRuns::Feature::Contest, "QuizQuizPrepareInfoReq"},
    {FeatureRuns::Feature::Contest, "BasicCardInfoListReq"},
    {FeatureRuns::Feature::Contest, "QuizQuizStartInfoReq"},
    {FeatureRuns::Feature::Contest, "QuizQuizResultInfoReq"},
    {FeatureRuns::Feature::Mail, "MailListReq"},
    {FeatureRuns::Feature::Mail, "MailItemGetReq"},
    {FeatureRuns::Feature::Purchase, "StorePurchaseTokenReq"},
    {FeatureRuns::Feature::Purchase, "StoreItemPurchaseReq"},
    {FeatureRuns::Feature::Purchase, "StorePurchaseTokenDeleteNtf"},
};

std::vector<Case> cases() {
    std::vector<Case> all;
    all.reserve(Roads.size());
    for (int row = 0; row < int(Roads.size()); ++row)
        all.push_back({Roads[row].first, Roads[row].second, row});
    return all;
}

class FeatureFault : public testing::TestWithParam<Case> {
protected:
    /// A learner plays the feature once from home while its request fails in that way, until the game shows a
    /// message; then what the server booked is counted, and read again by the learner signed in anew.
    static void play(FaultKind kind);
};

void FeatureFault::play(FaultKind kind) {
    JourneyDriver app;
    app.httpPatience = 500ms;
    FeatureRuns run(app, GetParam().feature);
    Player player(app);
    run.prepare(player);

    app.server.forgetRequests();
    app.server.inject(GetParam().request, faultOf(kind));
    player.onMessage = [&](const QString&) { app.server.heal(); };
    run.playOnce(player);
    EXPECT_GT(app.server.count(GetParam().request), 0) << "the feature did not ask for it";
    app.server.heal();
    run.expectBooked(1);
    RecordProperty(faultName(kind), player.messages().join(" | ").toStdString());

    app.httpPatience = {};
    app.quit();
    app.signIn();
    run.expectShownAsBooked();
}

} // namespace

/// The short form tries one fault of each request, in turn; the long form all five.
TEST_P(FeatureFault, EndsInAMessageOrARecoveryAndBooksTheFeatureOnce) {
    playEachFault(GetParam().row, [](FaultKind kind) { play(kind); });
}

INSTANTIATE_TEST_SUITE_P(Features, FeatureFault, testing::ValuesIn(cases()), nameOf);
