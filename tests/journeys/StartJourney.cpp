#include "account/signin/LoginManager.h"
#include "content/FileCache.h"
#include "content/HTTPDownloader.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "navigation/LoadLevelController.h"
#include "navigation/Popup_Loading.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "server/Database.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyItems.h"
#include "support/LiveObjects.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace {

constexpr auto SyncFile = "SyncInfo_v3.json";
constexpr auto Box = "Popup_UGUI_MessageBox";

class Start : public Journey {
protected:
    static QJsonObject versionPart(const QString& storeVersion, int japanPolicy = 1, int globalPolicy = 1) {
        const QJsonArray policies{QJsonObject{{"country", "Korea"}, {"version", 1}},
                                  QJsonObject{{"country", "Japan"}, {"version", japanPolicy}},
                                  QJsonObject{{"country", "Global"}, {"version", globalPolicy}}};
        return {{"policyInfos", policies}, {"googlePacketVersion", storeVersion}};
    }

    /// Serves the sample sync file with one of its parts replaced.
    void changeSyncFile(const QString& key, const QJsonValue& part) {
        app.server.heal();
        auto file = QJsonDocument::fromJson(app.server.request("/content/LumoraEnglish/Version/SyncInfo_v3.json").body)
                        .object();
        file[key] = part;
        app.server.replace(SyncFile, QJsonDocument(file).toJson());
    }

    void stayAway(double minutes) {
        Engine::instance().setPaused(true);
        app.step(0.1);
        WallClock::advance(minutes * 60);
        Engine::instance().setPaused(false);
        app.step(0.5);
    }

    static const Device::Record& device() { return Device::Instance().record(); }
};

bool isEmoji(const QQuickItem* item) {
    return QByteArray(item->metaObject()->className()).startsWith("Emoji_QMLTYPE");
}

/// A piece of a figure, which is cut to an area of its canvas, with something to paint: a piece that the look leaves
/// empty draws nothing.
bool isFiguresPiece(const QQuickItem* item) {
    return item->metaObject()->indexOfProperty("layers") >= 0 && item->metaObject()->indexOfProperty("area") >= 0 &&
           !item->property("layers").toString().isEmpty();
}

/// Whether a picture, or an emoji's, has been painted.
bool isPainted(const QQuickItem* item) {
    constexpr int Ready = 1; // as an Image's status
    const auto painted = [](const QObject* picture) {
        return picture->property("ready").toBool() || picture->property("status").toInt() == Ready;
    };
    const QList<QQuickItem*> inside = item->childItems();
    return painted(item) || std::ranges::any_of(inside, painted);
}

} // namespace

TEST_F(Start, LaunchLeadsPastLogoAndTitleToHomeAndTheSecondAsksNothingAboutTheDevice) {
    app.launch();
    app.waitFor("tt_Vantorra");
    app.screenshot("Splash");
    app.waitFor("Start/Title");
    app.waitUntilTextShows("Umlora");
    app.waitForHome();
    const QByteArray learner = MyAccount::UserGUID();
    EXPECT_EQ(app.server.last<ThPacket::Login::AuthenticationReq>().loginType, LoginType::Guest);

    app.launch();
    app.waitFor("Start/Title");
    app.waitUntilGone("Start", 1.5);
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);
    EXPECT_EQ(app.server.count("CheckDeviceIDReq"), 1);
    EXPECT_EQ(Preferences::GetInt("splashCount", 0), 2);
}

// Whatever the game keeps may be found cut short, emptied or overwritten, as by a disk that filled up or a crash of
// the machine. The game starts again all the same, with the same learner, from what it can still trust.
TEST_F(Start, EachFileTheGameKeepsMayBeDamagedAndTheLearnerGoesOnAsThemselves) {
    const auto play = [this] {
        app.signIn();
        app.tap("bt_Course");
        app.waitFor("t_Name");
        app.back();
        app.waitForHome();
    };
    play();
    const QByteArray learner = MyAccount::UserGUID();
    app.keepData("Start/Damaged");
    QStringList files;
    for (QDirIterator found(app.dataFolder(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files.append(QDir(app.dataFolder()).relativeFilePath(found.next()));
    for (const QString kind : {"preferences.json", "credentials.json", "CachedVersion.xml", "StringTable/",
                               "HTTPCache/", "Sounds/", "analytics.jsonl"})
        ASSERT_TRUE(std::ranges::any_of(files, [&](const QString& file) { return file.contains(kind); })) << kind;

    const std::vector<std::pair<const char*, std::function<void(QFile&)>>> damages{
        {"emptied", [](QFile& file) { file.resize(0); }},
        {"cut in half", [](QFile& file) { file.resize(file.size() / 2); }},
        {"overwritten", [](QFile& file) { file.write(QByteArray(std::max<qint64>(file.size(), 64), '\x7f')); }},
    };
    for (const QString& damaged : std::as_const(files)) {
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE((damaged + ' ' + name).toStdString());
            app.takeData("Start/Damaged");
            QFile file(app.dataFolder() + '/' + damaged);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            damage(file);
            file.close();
            play();
            // The id by which the server knows a guest is in the credentials alone.
            if (damaged != "credentials.json")
                EXPECT_EQ(MyAccount::UserGUID(), learner);
        }
    }
}

// A write cut short by a kill, where the file system names the temporary file that takes the new bytes first, leaves
// that file beside the one that it was to replace. The next launch clears each of those, and keeps the game's own, and
// what others keep in the folder, as the local server's data, which it may be writing meanwhile.
TEST_F(Start, TheTemporaryFilesOfWritesCutShortAreClearedAtTheNextLaunch) {
    app.signIn();
    // A download is named by the server: its own name may end as a leftover's does.
    const QString download = "Cards/ui.v2.bundle";
    ASSERT_TRUE(UtilDownload::SaveCacheDownloadAsset("bundle", download, 3));
    app.quit();
    const QDir folder(app.dataFolder());
    QStringList own;
    for (QDirIterator found(folder.path(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        own.append(folder.relativeFilePath(found.next()));
    const auto cached = std::ranges::find_if(own, [](const QString& file) { return file.startsWith("Sounds/"); });
    ASSERT_NE(cached, own.end());
    const QStringList leftovers{"preferences.json.QwErTy", "credentials.json.abcdef", *cached + ".ZyXwVu",
                                "HTTPCache/0123456789abcdef0123456789abcdef.GhIjKl",
                                "AssetDownload/" + download + ".PqRsTu"};
    const QStringList others{"server/outbox/mail-7.json.QwErTy", "AssetDownload/Cards/pack.bundle"};
    for (const QString& planted : leftovers + others) {
        ASSERT_TRUE(folder.mkpath(QFileInfo(planted).path()));
        QFile file(folder.filePath(planted));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a fi");
    }
    own += others;

    app.signIn();
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(folder.exists(leftover)) << leftover;
    for (const QString& file : std::as_const(own))
        EXPECT_TRUE(folder.exists(file)) << file;
}

TEST_F(Start, APatchIsOfferedAndNoGoesOn) {
    changeSyncFile("version", versionPart("1.0.1"));
    app.launch();
    app.waitUntilTextShows("Update now?");
    app.tapText("No");
    app.waitForHome();
    EXPECT_EQ(device().quitRequests, 0);
}

TEST_F(Start, ANewMinorVersionIsForced) {
    changeSyncFile("version", versionPart("1.1.0"));
    app.launch();
    EXPECT_TRUE(app.waitForText(Box).contains("support@lumora.example"));
    app.tapText("OK");
    app.step(3);
    EXPECT_EQ(device().openedUrls.size(), 1);
    EXPECT_EQ(device().quitRequests, 1);
    EXPECT_EQ(app.server.count("/Login/"), 0);

    EXPECT_EQ(app.waitForText("tmp_3"), "English");
    app.screenshot("Start");
}

// A service that names no address to write to leaves the forced update's box without a line that would name one.
TEST_F(Start, AForcedUpdateWithoutAContactAddressAsksNobodyToBeWrittenTo) {
    changeSyncFile("version", versionPart("2.0.0"));
    app.server.replace(SyncFile, [&] {
        auto file = QJsonDocument::fromJson(app.server.request("/content/LumoraEnglish/Version/SyncInfo_v3.json").body)
                        .object();
        file["config"] = QJsonObject{{"contactEmail", ""}, {"enableRubyShop", true}};
        return QJsonDocument(file).toJson();
    }());
    app.launch();
    EXPECT_TRUE(app.waitForText(Box).contains("Please update Lumora"));
    EXPECT_FALSE(app.showsText("Write to")) << app.textOf(app.findAll(Box).value(0)).toStdString();
    app.tapText("OK");
    EXPECT_EQ(device().quitRequests, 1);
}

TEST_F(Start, MaintenanceStopsAtItsPopupUntilItsWindowIsOver) {
    const QDateTime two({2026, 3, 2}, {2, 0}, Qt::UTC);
    app.server.setClock(two);
    app.server.db().run("INSERT INTO maintenance VALUES (?, ?, 0)", two.toSecsSinceEpoch(),
                        two.addSecs(2 * 3600).toSecsSinceEpoch());
    app.launch();
    EXPECT_TRUE(app.waitForText("Popup_UGUI_Maintenance/t_Time").contains("2026-03-02 02:00–04:00 UTC"));
    app.screenshot("Maintenance");
    app.back();
    app.step(3);
    app.tap("bt_Quit");
    EXPECT_EQ(device().quitRequests, 1);
    EXPECT_EQ(app.server.count("/Login/"), 0);

    app.server.setClock(two.addSecs(2 * 3600));
    app.launch();
    app.waitForHome();
}

TEST_F(Start, TheRetryBoxComesUntilTheServerAnswersWithAUsableFile) {
    app.server.stop();
    app.launch();
    app.waitUntilTextShows("can't reach the server");

    app.server.start();
    changeSyncFile("version", versionPart("1.0"));
    app.tapText("OK");
    app.step(1);
    EXPECT_TRUE(app.showsText("can't reach the server"));

    app.server.heal();
    app.back();
    app.waitForHome();
}

TEST_F(Start, ASyncFileThatTakesTwentySecondsIsGivenUp) {
    app.server.inject(SyncFile, {.delayMs = 100'000});
    app.launch();
    app.waitsForBackgroundWork = false;
    // The game's twenty seconds run from its request, which reaches the server in real time, and the late answer
    // comes in real time too: the game's clock keeps to it while they are on their way.
    app.inRealTime([&] { app.waitUntil([&] { return app.server.count(SyncFile) > 0; }, "the request"); });
    app.step(15);
    EXPECT_FALSE(app.isShown(Box));
    app.waitFor(Box, 5.5);

    app.server.heal();
    app.waitsForBackgroundWork = true;
    app.inRealTime([&] { app.step(1); });
    EXPECT_EQ(app.server.count("/Login/"), 0) << "the late answer was used";
    app.tapText("OK");
    app.waitForHome();
}

TEST_F(Start, TablesThatNeverArriveEndInTheRetryBox) {
    app.server.inject("TableDataReq", {.body = "rubbish"});
    app.launch();
    app.waitUntilTextShows("can't reach the server");
    app.tapText("OK");
    app.waitForHome();
    EXPECT_EQ(app.server.count("TableDataReq"), 2);
}

// A table's request that fails asks once to try again, however long the learner leaves the box: once the tables have
// come, home shows no box that says the server is out of reach, nor asks for them again.
TEST_F(Start, ATableRequestThatFailsAsksOnceAndLeavesNoBoxOverHome) {
    app.server.inject("TableDataReq", {.times = TestServer::Always, .refuses = true});
    app.launch();
    app.waitFor(Box);
    app.step(LoginManager::TablesTimeout + 5);
    EXPECT_EQ(app.findAll(Box).size(), 1);

    app.server.heal();
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitForHome();
    app.step(2);
    EXPECT_FALSE(app.isShown(Box));
    EXPECT_EQ(app.server.count("TableDataReq"), 2);
}

TEST_F(Start, NewTermsAreFlaggedForTheirCountryOnly) {
    app.signIn();
    changeSyncFile("version", versionPart("1.0.0", 2));
    app.signIn();
    EXPECT_EQ(VersionInfo::Instance().PolicyUpdate, (QList{false, true, false}));
    EXPECT_EQ(VersionInfo::Instance().PolicyVersion, (QList{1, 2, 1}));
}

// The learner agrees to new terms at home; an agreement that the server does not take leaves them to agree again.
TEST_F(Start, NewTermsThatTheServerRefusesSaySoAndStayToBeAgreedTo) {
    app.signIn();
    changeSyncFile("version", versionPart("1.0.0", 1, 2));
    app.signIn();
    app.waitFor("Popup_Account");
    app.server.answer<ThPacket::Login::UserInfoCompleteReq>({.success = false});
    app.tap("Popup_Account/tg_PolicyAll");
    app.tap("Popup_Account/bt_Ok");
    app.waitUntil([&] { return app.showsText("Your agreement could not be saved. Please try again."); }, "the refusal");
    app.screenshot("NewTermsRefused");
    EXPECT_TRUE(app.isShown("Popup_Account"));
    EXPECT_TRUE(app.isShown("Popup_Account/bt_Ok"));

    app.server.heal();
    app.step(2);
    app.tap("Popup_Account/bt_Ok");
    app.waitUntilGone("Popup_Account");
}

// The meanings that the learner chose in the settings stay theirs once they have agreed to new terms, which sends the
// profile again.
TEST_F(Start, AgreeingToNewTermsKeepsTheMeaningsThatTheLearnerChose) {
    app.signIn();
    chooseMeaningsLanguage(app, "日本語", LanguageType::Japanese);
    changeSyncFile("version", versionPart("1.0.0", 1, 2));
    app.signIn();
    app.waitFor("Popup_Account");
    app.tap("Popup_Account/tg_PolicyAll");
    app.tap("Popup_Account/bt_Ok");
    app.waitUntilGone("Popup_Account");
    EXPECT_EQ(*app.server.last<ThPacket::Login::UserInfoCompleteReq>().contentsLanguageType, LanguageType::Japanese)
        << "the agreement carries the learner's meanings, for a server that keeps what it is sent";
    app.signIn();
    openSettings(app);
    EXPECT_EQ(app.waitForText("bt_ContentsLanguage"), "日本語");
}

TEST_F(Start, ThePartnersLogoFollowsInJapan) {
    app.launchBare();
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::CountryType, "Japan", true);
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Japanese);
    app.launch();
    app.waitFor("tt_Yxq");
    app.screenshot("Splash_Partner");
    app.waitFor("yxqLogo");
}

TEST_F(Start, FourHoursAwayAskForOneRestart) {
    app.signIn();
    WallClock::set(QDateTime(WallClock::utcNow().date(), QTime(1, 0), Qt::UTC));
    stayAway(239);
    EXPECT_FALSE(app.isShown(Box));
    EXPECT_FALSE(*app.server.last<ThPacket::Etc::ApplicationPauseNtf>().pause);

    stayAway(240);
    stayAway(240);
    app.back();
    app.tapAt({20, 20});
    app.step(0.5);
    EXPECT_EQ(app.findAll(Box).size(), 1);

    app.tap("Popup_UGUI_MessageBox/bt_Close");
    app.waitFor("Start");
    app.waitForHome();
    EXPECT_EQ(app.server.count("AuthenticationReq"), 2);
}

TEST_F(Start, TheGamePausesWhileAnotherAppHidesItAndNotWhileASheetCoversIt) {
    app.signIn();
    for (const auto& [state, isAway] :
         {std::pair{Qt::ApplicationInactive, false}, {Qt::ApplicationHidden, true}, {Qt::ApplicationSuspended, true}}) {
        app.server.forgetRequests();
        emit qGuiApp->applicationStateChanged(state);
        app.step(0.5);
        EXPECT_EQ(Engine::instance().isPaused(), isAway) << state;
        EXPECT_EQ(app.server.count("ApplicationPauseNtf"), isAway ? 1 : 0) << state;
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        app.step(0.5);
        EXPECT_FALSE(Engine::instance().isPaused());
        EXPECT_EQ(app.server.count("ApplicationPauseNtf"), isAway ? 2 : 0) << state;
    }
}

TEST_F(Start, GoesOnWithDefaultsWhenRemoteSettingsAndCountryAreUnreachable) {
    app.server.inject("/services/", {.times = TestServer::Always, .cutsOff = true});
    app.signIn();
    EXPECT_GT(app.server.count("/services/"), 1);
    EXPECT_FALSE(RemoteConfigManager::Instance().IsCompleted());
    EXPECT_EQ(app.server.last<ThPacket::Login::AuthenticationReq>().countryType, CountryType::Global);
}

TEST_F(Start, TheLoadingWordOutlastsTheSceneLoadAndCanBeTappedAway) {
    app.signIn();
    bool hasCard = false;
    auto* downloader = &HTTPDownloader::Instance();
    downloader->RequestCard(app.server.url("content/LumoraEnglish/Download/EverydayLife/Cards/English/1.json"),
                            {downloader, [&] { hasCard = true; }});
    app.waitUntil([&] { return hasCard; }, "a card");
    MyAccount::SetPopupWordTime(1);

    LoadLevelController::LoadLevelBuilding(ContentsType::EverydayLife);
    EXPECT_NE(app.waitForText("Popup_Loading/t_Word"), "");
    app.tapAt({540, 200});
    app.waitFor("t_Touchtoscreen");
    app.screenshot("Popup_Loading");
    app.waitUntilGone("InputBlock", 1); // Home scrolls to the learner's room.
    app.tapAt({540, 200});
    app.waitUntilGone("Popup_Loading", 0.1);

    MyAccount::SetPopupWordTime(0);
    LoadLevelController::LoadLevelBuilding();
    app.waitFor("Popup_Loading/t_Loading");
    app.waitUntilGone("Popup_Loading", 3);
}

// Home, made again under the loading screen, is drawn only once that screen lets it be seen, as it fades.
TEST_F(Start, HomeIsDrawnOnlyAsTheLoadingScreenFades) {
    app.signIn();
    int started = 0;
    const QObject counting; // The count goes with the test, rather than with the window that outlives it.
    QObject::connect(&Engine::scenes(), &SceneManager::sceneStarted, &counting, [&] { ++started; });
    LoadLevelController::LoadLevelBuilding();
    app.waitUntil([&] { return started == 1; }, "home made again");
    const auto isFading = [] {
        return Popup_Loading::Exists() && Popup_Loading::Instance()->property("fading").toBool();
    };
    // Home's items stand there all along; whether they are drawn is the scene layer's.
    const QQuickItem* scene = app.stage()->property("sceneLayer").value<QQuickItem*>();
    const auto isHomeDrawn = [&] { return app.isShown("sv_Building") && scene->opacity() > 0; };
    ASSERT_FALSE(isFading());
    EXPECT_FALSE(isHomeDrawn());
    app.waitUntil(isFading, "the loading screen's fade");
    app.step(0.1); // The fade is under way.
    ASSERT_TRUE(Popup_Loading::Exists());
    EXPECT_TRUE(isHomeDrawn());
    app.screenshot("Popup_Loading_Fading");
    app.waitUntilGone("Popup_Loading", 3);
    EXPECT_TRUE(isHomeDrawn());
}

// The game paints its emoji and its figures on its own threads. The engine never starts a thread of its own to load
// pictures, whose stop could still be under way as the game closes, and bring it down.
TEST_F(Start, EmojiAndFiguresArePaintedWithoutAPictureThreadOfTheEngine) {
    LiveObjects objects;
    const auto allPainted = [&](const std::function<bool(const QQuickItem*)>& is) {
        QList<QQuickItem*> shown = JourneyItems::visibleItems(app.window().contentItem());
        shown.removeIf([&](const QQuickItem* item) { return !is(item); });
        return !shown.isEmpty() && std::ranges::all_of(shown, isPainted);
    };
    app.signIn();
    app.waitUntil([&] { return allPainted(isEmoji) && allPainted(isFiguresPiece); }, "home's emoji and figures");
    app.screenshot("HomePictures");
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Quest");
    app.waitFor("Popup_UGUI_QuestList");
    app.waitUntil([&] { return allPainted(isEmoji); }, "the quests' emoji");
    app.screenshot("QuestListPictures");
    EXPECT_EQ(objects.count("QQuickPixmapReader"), 0);
    app.quit();
}
