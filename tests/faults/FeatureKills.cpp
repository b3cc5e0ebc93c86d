#include "core/Singleton.h"
#include "engine/GameClock.h"
#include "engine/Http.h"
#include "faults/FeatureRuns.h"
#include "faults/GameProcess.h"
#include "faults/Player.h"
#include "server/Database.h"
#include "support/Journey.h"

#include <csignal>
#include <iostream>

namespace {

using namespace std::chrono_literals;

enum class Side { Game, Server };

/// When, around one request, the game or the server is killed.
enum class Moment {
    BeforeSending,
    BeforeAnswer, ///< The request has been sent, and the server has handled it; its answer has not been read.
    BeforeShown,  ///< The game has read the answer, and has yet to show it.
};

struct Kill {
    Side side;
    Moment moment;
};

constexpr int Moments = int(Moment::BeforeShown) + 1;
constexpr const char* SideNames[] = {"game", "server"};
constexpr const char* MomentNames[Moments] = {"before the request is sent", "before its answer",
                                              "before the answer shows"};

/// Where a request stands to what the feature grants or spends: the one that books it, or one before or after it. One
/// that asks for what an earlier request has settled books it too; if it never comes, the server books it when the
/// learner comes back to the feature, as it does a battle won by its final attack.
enum class Stage { Before, Books, Asks, After };

struct Case {
    FeatureRuns::Feature feature;
    QString request; ///< A part of its path.
    Stage stage;
    Kill shortForm; ///< The one kill of the short form.
};

void PrintTo(const Case& kill, std::ostream* out) {
    *out << kill.request.toStdString() << " in " << FeatureRuns::nameOf(kill.feature);
}

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    return FeatureRuns::nameOf(info.param.feature) + info.param.request.toStdString();
}

/// The requests of each feature that change what the server holds. The short form's kills are spread so that each
/// feature meets kills of both sides, and each booking request a kill after the server has handled it.
const std::vector<Case> Cases{
    {FeatureRuns::Feature::Battle, "BattleTrainingStartNtf", Stage::Before, {Side::Game, Moment::BeforeSending}},
    {FeatureRuns::Feature::Battle, "BattleAnsweringReq", Stage::Before, {Side::Server, Moment::BeforeAnswer}},
    {FeatureRuns::Feature::Battle, "BattleResultReq", Stage::Asks, {Side::Game, Moment::BeforeAnswer}},
    {FeatureRuns::Feature::Battle, "BattleResultExitNtf", Stage::After, {Side::Server, Moment::BeforeShown}},
    {FeatureRuns::Feature::Contest, "QuizQuizStartInfoReq", Stage::Before, {Side::Game, Moment::BeforeShown}},
    {FeatureRuns::Feature::Contest, "QuizQuizResultInfoReq", Stage::Books, {Side::Server, Moment::BeforeAnswer}},
    {FeatureRuns::Feature::Mail, "MailListReq", Stage::Before, {Side::Server, Moment::BeforeSending}},
    {FeatureRuns::Feature::Mail, "MailItemGetReq", Stage::Books, {Side::Game, Moment::BeforeShown}},
    {FeatureRuns::Feature::Purchase, "StorePurchaseTokenReq", Stage::Before, {Side::Game, Moment::BeforeAnswer}},
    {FeatureRuns::Feature::Purchase, "StoreItemPurchaseReq", Stage::Books, {Side::Server, Moment::BeforeAnswer}},
    {FeatureRuns::Feature::Purchase, "StorePurchaseTokenDeleteNtf", Stage::After, {Side::Game, Moment::BeforeSending}},
};

// What the game's process is told.
constexpr auto GameData = "LUMORA_KILL_GAME_DATA";
constexpr auto FeatureName = "LUMORA_KILL_FEATURE";
constexpr auto RequestName = "LUMORA_KILL_REQUEST";
constexpr auto MomentName = "LUMORA_KILL_MOMENT";
constexpr std::string_view Killed = "kills itself at ";

/// The game takes an answer in the frame after it comes at the latest, and shows it no sooner than the frame after.
constexpr double ShownAfter = 2 * GameClock::FrameLength;

TestServer::Death deathAt(Moment moment) {
    switch (moment) {
    case Moment::BeforeSending: return TestServer::Death::OnArrival;
    case Moment::BeforeAnswer: return TestServer::Death::BeforeAnswer;
    case Moment::BeforeShown: return TestServer::Death::AfterAnswer;
    }
    return TestServer::Death::None;
}

class FeatureKill : public testing::TestWithParam<Case> {
protected:
    /// A new learner plays the feature from home and is killed, or their server is, at that moment around the request;
    /// the game starts again and plays on until the feature is booked. Then what the server holds is counted, and
    /// read again by the learner signed in anew.
    void play(JourneyDriver& app, Kill kill);
};

void FeatureKill::play(JourneyDriver& app, Kill kill) {
    const Case& row = GetParam();
    const QTemporaryDir gameData;
    const QStringList arguments{"--data", gameData.path()};
    FeatureRuns run(app, row.feature);
    Player player(app);
    run.prepare(player, arguments);

    if (kill.side == Side::Server) {
        const int revivals = app.server.revivals();
        app.server.inject(row.request, {.dies = deathAt(kill.moment)});
        run.playOnce(player);
        // A death after the last answer may not have been met yet.
        app.step(1);
        EXPECT_EQ(app.server.revivals(), revivals + 1) << "the server was not killed";
        app.server.heal();
    } else {
        app.quit();
        GameProcess game("FeatureKillGame.*", app.server,
                         {{GameData, gameData.path()},
                          {FeatureName, QString::number(int(row.feature))},
                          {RequestName, row.request},
                          {MomentName, QString::number(int(kill.moment))}});
        constexpr auto Patience = 240s;
        ASSERT_TRUE(game.endsWithin(Patience)) << "the game played on for too long:\n" << game.output();
        ASSERT_TRUE(game.wasKilled() && game.lines().join('\n').contains(Killed.data()))
            << "the game was not killed where it was to be:\n"
            << game.output();

        player.launch(arguments);
        player.returnHome();
        // What the server had handled is there, and nothing of what it had not.
        const bool isSent = kill.moment != Moment::BeforeSending;
        const bool isBooked = row.stage == Stage::After || (row.stage != Stage::Before && isSent);
        if (isBooked) {
            run.expectBooked(1);
            run.expectShownAsBooked();
        } else if (row.stage == Stage::Asks) {
            // Coming back to the feature books it, and shows what it has brought.
            run.expectShownAsBooked();
        } else {
            run.playOnce(player);
        }
    }
    run.expectBooked(1);
    app.quit();
    app.signIn(arguments);
    run.expectShownAsBooked();
    app.quit();
}

} // namespace

/// Not a test by itself: the game's process of a kill. It plays the feature from home and kills itself at the moment
/// around the request that it is told.
TEST(FeatureKillGame, DISABLED_PlaysTheFeatureUntilKilled) {
    JourneyDriver app(GameProcess::server());
    FeatureRuns run(app, FeatureRuns::Feature(qEnvironmentVariableIntValue(FeatureName)));
    Player player(app);
    run.resume(player, {"--data", qEnvironmentVariable(GameData)});

    const QString request = qEnvironmentVariable(RequestName);
    const auto moment = Moment(qEnvironmentVariableIntValue(MomentName));
    const auto kill = [](const QString& url) {
        std::cout << Killed << url.toStdString() << std::endl;
        std::raise(SIGKILL);
    };
    std::optional<std::pair<double, QString>> killLater;
    Http::watch([&](const QString& url, const HttpResponse* answer) {
        if (!url.contains(request) || (moment == Moment::BeforeSending) != (answer == nullptr))
            return;
        if (moment == Moment::BeforeShown)
            killLater = {GameClock::now() + ShownAfter, url};
        else
            kill(url);
    });
    app.onFrameWork = [&](qint64) {
        if (killLater && GameClock::now() >= killLater->first)
            kill(killLater->second);
    };
    run.playOnce(player);
    app.step(1);
}

/// The short form tries one kill a request; the long form kills the game and the server at each moment.
TEST_P(FeatureKill, LosesNothingAndBooksTheFeatureOnce) {
    const bool isLong = qEnvironmentVariableIntValue("LUMORA_LONG") != 0;
    // One server for every kill: the game's kills leave it be, and the server's start it again on the same data.
    JourneyDriver app;
    app.server.reviveWhenKilled();
    for (const Side side : {Side::Game, Side::Server}) {
        for (int moment = 0; moment < Moments; ++moment) {
            const Kill kill{side, Moment(moment)};
            if (!isLong && (kill.side != GetParam().shortForm.side || kill.moment != GetParam().shortForm.moment))
                continue;
            SCOPED_TRACE(std::string("the ") + SideNames[int(side)] + " killed " + MomentNames[moment]);
            play(app, kill);
            if (HasFatalFailure())
                return;
            Singletons::destroyAll();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Features, FeatureKill, testing::ValuesIn(Cases), nameOf);
