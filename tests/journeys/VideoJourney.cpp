/*
 * Plays video popups against a fake content network and checks what a learner would notice:
 * picture, subtitles, controls, lobby music and the events reported. The fixture launches the app,
 * points the download address at that network and starts the lobby music; a test then publishes
 * files from the content folder and opens a popup on them. Waiting on playback goes through
 * watchUntil, because video follows real time while the game clock is stepped. Recorders are
 * plugged in before the popup opens, and their lists are compared at the end, so the order of
 * events counts too.
 */
#include "core/AppConfig.h"
#include "core/Port.h"
#include "engine/Engine.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "support/FakeContentNetwork.h"
#include "support/Journey.h"
#include "support/Music.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/video/Popup_Movie.h"
#include "ui/video/Popup_Streaming.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QQuickItem>
#include <QThread>

namespace {

constexpr auto LectureFolder = "LumoraEnglish/Videos/EverydayLife_15/";

struct RecordedAnalytics : VideoAnalytics {
    void log(const QString& event, const QVariantMap&) override { events.append(event); }
    QStringList events;
};

struct RecordedTutorial : MovieTutorial {
    void sendNext() override { events.append("NEXT"); }
    void sendBack() override { events.append("BACK"); }
    QStringList events;
};

class Video : public Journey {
protected:
    // The lobby music has to be playing before a popup opens, since the tests check that it falls
    // silent and returns. Contents are in English unless a test changes the language after this.
    Video() {
        app.launchBare();
        AppConfig::Instance().IPAdressDownload = network.url("LumoraEnglish/");
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
        MyAccount::AccountData()->contentsLanguageType = LanguageType::English;
        SoundController::Instance().PlaySoundBGM(BGMType::Lobby);
    }

    // Files are served under their path relative to the content folder, which is the path that
    // network.url(folder) leads to. A failed ASSERT_TRUE leaves this function only, not the test
    // that called it, and a folder without files publishes nothing and fails nothing here.
    void publish(const QString& folder) {
        const QDir content(QCoreApplication::applicationDirPath() + "/../content");
        for (QDirIterator files(content.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            network.put(content.relativeFilePath(file.fileName()), file.readAll());
        }
    }

    /// Video runs in real time, so the game clock is stepped at about that pace.
    void watchUntil(const std::function<bool()>& test, const QString& what) {
        const auto paced = [&] {
            QThread::msleep(16);
            return test();
        };
        app.waitUntil(paced, what);
    }

    static const AudioSource& music() { return SoundController::Instance().bgmAudioSource(); }

    FakeContentNetwork network;
    Plugs plugs;
};

TEST_F(Video, ALecturePlaysWithSubtitlesSeekingAndControlsThatHide) {
    const auto& analytics = plugs.add<RecordedAnalytics>();
    publish(LectureFolder);
    TutorialController::Instance().playTutorial = true;
    auto* popup = Popup_Streaming::Create(network.url(LectureFolder) + "lecture.m3u8");
    const auto position = [popup] { return popup->property("position").toDouble(); };
    // Subtitle, picture and position are awaited together, because the first line and first
    // picture taken next are compared with those after the seek.
    watchUntil([&] { return app.isShown("t_SubTitle") && popup->video()->hasTexture() && position() > 0; }, "playing");
    const QString firstLine = app.waitForText("t_SubTitle");
    const QImage firstPicture = popup->video()->texture();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_FALSE(isTutorial());
    EXPECT_FALSE(app.isShown("controller"));

    // Back does not close the popup here: it brings up the controls, which were hidden until now
    // and hold the buttons tapped next.
    app.back();
    app.tap("bt_Pause");
    app.tap("sd_Player");
    watchUntil([&] { return !app.isShown("loading") && position() > 0.4; }, "the middle of the video");
    EXPECT_NE(popup->subtitle(), firstLine);
    EXPECT_NE(popup->video()->texture(), firstPicture);
    app.screenshot("Popup_Streaming_controls");
    app.waitUntilGone("controller", 2.1);

    app.tapAt({540, 400});
    app.tap("tg_Subtitle");
    EXPECT_FALSE(app.isShown("t_SubTitle"));
    app.tap("bt_Exit");
    app.tapText("No");
    app.tap("bt_Play");
    // Jumping to 0.9 leaves only the tail to play, after which the popup closes itself, so its
    // pointer must not be used past the next wait. The exit answered with "No" adds no event to
    // the list.
    popup->OnChangeValueBar(0.9);
    watchUntil([] { return !Popup_Streaming::Exists(); }, "the end of the video");

    EXPECT_EQ(analytics.events, (QStringList{"Start_videoplayer", "Finished_videoplayer"}));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(isTutorial());
}

TEST_F(Video, ALectureStandsStillWhileTheGameIsAwayAndPlaysOnWhenItComesBack) {
    publish(LectureFolder);
    auto* popup = Popup_Streaming::Create(network.url(LectureFolder) + "lecture.m3u8");
    const auto position = [popup] { return popup->property("position").toDouble(); };
    watchUntil([&] { return popup->isPlaying() && position() > 0; }, "playing");

    Engine::instance().setPaused(true);
    watchUntil([&] { return !popup->isPlaying(); }, "the lecture stopping");
    // Taken only once playback has stopped. Real time and the game clock then each move on by half
    // a second, so a position driven by either would be noticed.
    const double left = position();
    QThread::msleep(500);
    app.step(0.5);
    EXPECT_NEAR(position(), left, 0.01) << "neither sound nor picture goes on while the game is away";
    Engine::instance().setPaused(false);
    watchUntil([&] { return popup->isPlaying() && position() > left; }, "the lecture playing on");

    // One that the learner had stopped stays stopped.
    app.back();
    app.tap("bt_Pause");
    watchUntil([&] { return !popup->isPlaying(); }, "the learner's pause");
    Engine::instance().setPaused(true);
    Engine::instance().setPaused(false);
    app.step(0.5);
    EXPECT_FALSE(popup->isPlaying());
}

TEST_F(Video, LeavingALectureAndAMissingOneBothBringTheMusicBack) {
    const auto& analytics = plugs.add<RecordedAnalytics>();
    publish(LectureFolder);
    // With Thai contents the controls come without the subtitle switch, though the same lecture is
    // played.
    MyAccount::AccountData()->contentsLanguageType = LanguageType::Thai;
    auto* popup = Popup_Streaming::Create(network.url(LectureFolder) + "lecture.m3u8");
    watchUntil([&] { return popup->isPlaying(); }, "playing");
    app.back();
    EXPECT_FALSE(app.isShown("tg_Subtitle"));
    app.tap("bt_Exit");
    app.tapText("Yes");
    app.waitUntilGone("Popup_Streaming");
    EXPECT_TRUE(music().isPlaying());

    // Nothing was published under this name. The popup closes itself and logs an error without a
    // start event before it.
    Popup_Streaming::Create(network.url("missing.m3u8"));
    watchUntil([] { return !Popup_Streaming::Exists(); }, "the error");
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(analytics.events, (QStringList{"Start_videoplayer", "Canceled_videoplayer", "Error_Streaming"}));
}

TEST_F(Video, TheTutorialMovieOffersNextAndGivesTheMusicBack) {
    const auto& tutorial = plugs.add<RecordedTutorial>();
    publish("LumoraEnglish_Common/InsideData/Tutorial/Videos");
    PopupCreator::CreatePopup<Popup_Movie>()->Init("lumoraIntro");
    // The volume is checked rather than isPlaying, as the music fades out for this popup.
    watchUntil([] { return music().volume() == 0; }, "the music to fade");
    EXPECT_FALSE(app.isShown("bt_Next"));
    app.waitFor("bt_Next");
    app.tap("bt_Previous");

    Popup_Movie::Delete();
    // Gives the music time to climb back to the account's volume. NEXT is expected after BACK
    // although bt_Next is never tapped.
    app.step(1.1);
    EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    EXPECT_EQ(tutorial.events, (QStringList{"BACK", "NEXT"}));
}

} // namespace
