/*
 * Checks the downloader for cards, sounds and pictures, and the components built on it, against a
 * fake network that counts requests and can be told to fail. The fixture puts a few small files on
 * that network; a test asks for them, steps the engine until the answer is there, and compares the
 * result with the number of requests it cost. Those counts show whether something came from
 * memory, from the disk or from the network. Later tests cover the picture and sound components,
 * which add versions, sharing and owners that can be switched off.
 */
#include "content/HTTPDownloader.h"

#include "content/DownloadAudio.h"
#include "content/DownloadCachedPath.h"
#include "content/DownloadRawTexture.h"
#include "content/FileCache.h"
#include "content/PictureItem.h"
#include "core/AppConfig.h"
#include "engine/BackgroundWork.h"
#include "engine/Switchable.h"
#include "support/EngineTest.h"
#include "support/FakeContentNetwork.h"
#include "tables/Card.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

/// An owner that a test switches off and on.
class Owner : public QObject, public Switchable {
    Q_OBJECT
    Q_INTERFACES(Switchable)
public:
    bool isActive() const override { return active; }
    bool active = true;
};

namespace {

using CardPtr = HTTPDownloader::CardPtr;

class Downloads : public EngineTest {
protected:
    Downloads() {
        AppConfig::Instance().ConnectType = PacketConst::ConnectType::NotConnect;
        // The spaces around the sentence are there to be trimmed, and the quoted text is the tag
        // by which the server can later say that the file is unchanged.
        network.put("1.json", R"({"cardIndex": 1, "sentence": " Hello. "})", "\"one\"");
        network.put("2.json", R"({"cardIndex": 2})");
        network.put("broken.json", "{");
        network.put("1.wav", FakeContentNetwork::sound(0.5));
        network.put("red.png", FakeContentNetwork::picture(Qt::red));
        network.put("blue.png", FakeContentNetwork::picture(Qt::blue));
    }

    static HTTPDownloader& downloader() { return HTTPDownloader::Instance(); }

    /// Makes a request and waits for its one answer.
    template <class Answer, class Argument>
    Answer ask(Routine (HTTPDownloader::*request)(Argument, Callback<Answer>),
               std::type_identity_t<Argument> argument) {
        // Collecting the answers in a list shows a request that answers twice or not at all. The
        // argument's type is taken from the method alone, which lets a caller pass {} for an empty
        // address.
        QList<Answer> answers;
        const Routine routine = (downloader().*request)(
            std::move(argument), {&owner, [&](const Answer& answer) { answers.append(answer); }});
        EXPECT_TRUE(stepUntil([&] { return !routine.isRunning(); }));
        EXPECT_EQ(answers.size(), 1);
        // Without an answer this gives a default value, a null pointer for a record or sound,
        // instead of reading past the end.
        return answers.value(0);
    }

    CardPtr card(const QString& path) { return ask(&HTTPDownloader::RequestCard, network.url(path)); }

    QList<int> batch(const QStringList& paths) {
        // Each batch begins with a null reference, which the downloader has to pass over.
        HTTPDownloader::CardInfos references{nullptr};
        for (const QString& path : paths) {
            references.append(std::make_shared<BasicCardInfo>());
            // An empty path stays an empty address; network.url() would turn it into a request.
            references.last()->cardDBUrl = path.isEmpty() ? path : network.url(path);
        }
        QList<int> indexes;
        // The records are used without a null check: a card that could not be read has to be left
        // out of the answer, not stand in it as null.
        for (const CardPtr& record :
             ask<QList<CardPtr>, HTTPDownloader::CardInfos>(&HTTPDownloader::RequestCards, references))
            indexes.append(record->cardIndex);
        return indexes;
    }

    static QColor colourOf(const RawImage& image) {
        // Without a texture the colour is invalid and so equals none of the expected ones.
        return image.hasTexture() ? image.texture().pixelColor(0, 0) : QColor();
    }

    FakeContentNetwork network;
    QObject owner;
};

TEST_F(Downloads, ACardOpenedTwiceCostsOneRequestForItsRecordAndOneForItsSound) {
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(card("1.json")->sentence, "Hello.");
        EXPECT_EQ(ask(&HTTPDownloader::RequestSentenceAudio, network.url("1.wav"))->length(), 0.5);
    }
    EXPECT_EQ(network.requests("1.json"), 1);
    EXPECT_EQ(network.requests("1.wav"), 1);

    // The restart empties the memory, so the record is asked for again, with its tag. The server
    // need not send the body a second time, which is why deliveries are counted here and not
    // requests.
    restartEngine();
    EXPECT_EQ(card("1.json")->sentence, "Hello.");
    EXPECT_EQ(network.deliveries("1.json"), 1) << "an unchanged file comes from the disk";
}

TEST_F(Downloads, MemoryKeepsTheMostRecentPicturesAndSoundsWithinItsBounds) {
    // Each takes two fifths of its bound: two fit, and a third pushes out the one used least recently.
    constexpr double Share = 0.4;
    // A picture takes side * side * sizeof(QRgb) bytes, so the root of its share in pixels gives
    // the side.
    const int side = int(std::sqrt(double(HTTPDownloader::MaxPictureBytes) * Share / sizeof(QRgb)));
    // Turns bytes into samples and samples into seconds, at the clip's default frequency.
    const double seconds = double(HTTPDownloader::MaxSoundBytes) * Share / sizeof(float) / AudioClip().frequency;
    for (const QString name : {"a", "b", "c"}) {
        network.put(name + ".png", FakeContentNetwork::picture(Qt::green, side));
        network.put(name + ".wav", FakeContentNetwork::sound(seconds));
    }
    const auto picture = [&](const QString& name) {
        RawImage shown;
        // The routine is dropped at once, yet the request goes on; `shown` has to outlive it,
        // hence the wait.
        downloader().RequestImage(network.url(name + ".png"), &shown);
        EXPECT_TRUE(stepUntil([&] { return shown.hasTexture(); }));
    };
    const auto sound = [&](const QString& name) {
        ask(&HTTPDownloader::RequestSentenceAudio, network.url(name + ".wav"));
    };
    // The second "a" leaves "b" as the one used least recently, so "c" pushes out "b".
    for (const QString name : {"a", "b", "a", "c"}) {
        picture(name);
        sound(name);
    }
    EXPECT_LE(downloader().CachedPictureBytes(), HTTPDownloader::MaxPictureBytes);
    // "b" comes last because fetching it again pushes out another one. Asked for earlier, it would
    // cost "a" or "c" a second request too.
    for (const QString name : {"a", "c", "b"}) {
        picture(name);
        sound(name);
    }
    for (const QString extension : {".png", ".wav"}) {
        EXPECT_EQ(network.requests("a" + extension), 1) << extension;
        EXPECT_EQ(network.requests("b" + extension), 2) << extension;
        EXPECT_EQ(network.requests("c" + extension), 1) << extension;
    }
}

TEST_F(Downloads, APictureIsReadNoLargerThanItIsDrawnAndReadAgainOnlyWhenItIsDrawnLarger) {
    network.put("big.png", FakeContentNetwork::picture(Qt::green, 400));
    struct Case {
        // The longer side decides for this square picture: 100 by 50 is read at 100, and 50 by 80
        // is then served by those 100 pixels. A default size means the whole picture, 400, which
        // also covers 390 by 10.
        QSize drawn;
        int side; ///< Of the square picture shown.
        int requests;
    };
    // Two at once are read once; a smaller one then takes what is kept.
    const std::vector<Case> cases{{{100, 50}, 100, 1},  {{50, 80}, 100, 1}, {{10, 10}, 100, 1},
                                  {{200, 300}, 300, 2}, {{}, 400, 3},       {{390, 10}, 400, 3}};
    // Asks for the same size as the first case before anything has arrived, so both have to share
    // one fetch.
    RawImage twin;
    twin.setDrawnSize(cases[0].drawn);
    downloader().RequestImage(network.url("big.png"), &twin);
    for (const auto& [drawn, side, requests] : cases) {
        RawImage shown;
        shown.setDrawnSize(drawn);
        downloader().RequestImage(network.url("big.png"), &shown);
        EXPECT_TRUE(stepUntil([&] { return shown.hasTexture(); })) << drawn.width();
        EXPECT_EQ(shown.texture().size(), QSize(side, side)) << drawn.width();
        EXPECT_EQ(network.requests("big.png"), requests) << drawn.width();
    }
    // The larger readings since then were for other images and leave this one as it was.
    EXPECT_EQ(twin.texture().size(), QSize(100, 100));
}

TEST_F(Downloads, APictureAskedForBeforeItsViewIsLaidOutIsReadAtTheSizeThatTheViewGivesMeanwhile) {
    network.put("big.png", FakeContentNetwork::picture(Qt::green, 400));
    RawImage shown;
    // No size is known yet. Had the request settled the size now, the picture would be read at its
    // full 400 pixels.
    downloader().RequestImage(network.url("big.png"), &shown);
    shown.drawAt({100, 50}); // as a view does once it has been laid out, while the bytes are on their way
    ASSERT_TRUE(stepUntil([&] { return shown.hasTexture(); }));
    EXPECT_EQ(shown.texture().size(), QSize(100, 100));
}

/// A controller's picture, which it reads again when it is drawn larger.
class ControllersPicture : public RawImage {
public:
    QString url;
    Routine request;
    // Counts the first reading as well as those started by readAgain().
    int readings = 0;

    void read() {
        ++readings;
        // Keeps the routine of the latest reading only.
        request = HTTPDownloader::Instance().RequestImage(url, this);
    }

protected:
    void readAgain() override { read(); }
};

TEST_F(Downloads, AControllersPictureIsReadAtTheLargestSizeThatItsViewsDrawIt) {
    network.put("big.png", FakeContentNetwork::picture(Qt::green, 400));
    ControllersPicture picture;
    picture.url = network.url("big.png");
    // Declared after the picture, so the view is destroyed first and never points to a picture
    // that is gone.
    PictureItem view;
    view.setSize({100, 100});
    view.setTextureSize({50, 50});
    view.setImage(&picture);
    picture.read();
    ASSERT_TRUE(stepUntil([&] { return picture.hasTexture(); }));
    // The texture size of 50 decides, not the item's own size of 100.
    EXPECT_EQ(picture.texture().size(), QSize(50, 50));

    PictureItem smaller;
    smaller.setSize({10, 10});
    smaller.setTextureSize({10, 10});
    // A view that draws it smaller must not cause a reading; the count of 2 below covers the first
    // one and the one for 200 by 120.
    smaller.setImage(&picture);
    view.setTextureSize({200, 120});
    ASSERT_TRUE(stepUntil([&] { return picture.texture().width() == 200; }));
    EXPECT_EQ(picture.readings, 2);
    EXPECT_EQ(picture.drawnSize(), QSize(200, 120));
}

TEST_F(Downloads, FailuresAreRetriedAFewTimesAndThenReported) {
    // Two failures leave the third try to succeed, so MaxTries has to be at least 3.
    network.fail("1.json", 2);
    EXPECT_TRUE(card("1.json"));
    network.fail("1.wav", 2, FakeContentNetwork::Fault::CutOff);
    EXPECT_TRUE(ask(&HTTPDownloader::RequestVocaAudio, network.url("1.wav")));

    network.put("junk.png", "no picture");
    QList<QImage> pictures;
    // Without a widget the picture reaches the callback alone. A failure is reported there once,
    // as a null picture.
    const Routine junk = downloader().RequestImage(network.url("junk.png"), nullptr,
                                                   {&owner, [&](const QImage& picture) { pictures.append(picture); }});
    EXPECT_TRUE(stepUntil([&] { return !junk.isRunning(); }));
    EXPECT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures.value(0).isNull());
    EXPECT_EQ(network.requests("junk.png"), HTTPDownloader::MaxTries) << "one that cannot be read is fetched again";

    EXPECT_FALSE(card("missing.json"));
    EXPECT_EQ(network.requests("missing.json"), HTTPDownloader::MaxTries);
    // Neither a record that cannot be parsed, nor a record asked for as a sound, nor an empty
    // address may leave the caller waiting: ask() insists on one answer, here a null one.
    EXPECT_FALSE(card("broken.json"));
    EXPECT_FALSE(ask(&HTTPDownloader::RequestAudio, network.url("2.json")));
    EXPECT_FALSE(ask(&HTTPDownloader::RequestSentenceAudio, {}));
}

// A server that sent broken bytes under a tag may send good ones under the same tag: the broken answer must not be kept
// to come back as "not modified".
TEST_F(Downloads, AnAnswerThatCannotBeReadIsNotKeptAndTheNextRequestGetsTheMendedFile) {
    const auto picture = [&] {
        RawImage shown;
        const Routine routine = downloader().RequestImagesAsync(network.url("mended.png"), &shown);
        // Waits for the routine and not for a texture, which a failed request would never bring.
        EXPECT_TRUE(stepUntil([&] { return !routine.isRunning(); }));
        return shown.hasTexture();
    };
    const auto record = [&] { return card("mended.json") != nullptr; };
    const auto sound = [&] { return ask(&HTTPDownloader::RequestAudio, network.url("mended.wav")) != nullptr; };
    const struct {
        QString path;
        QByteArray good;
        std::function<bool()> request;
    } cases[] = {
        {"mended.png", FakeContentNetwork::picture(Qt::red), picture},
        {"mended.json", R"({"cardIndex": 7})", record},
        {"mended.wav", FakeContentNetwork::sound(0.5), sound},
    };
    for (const auto& [path, good, request] : cases) {
        network.put(path, "broken", "\"same\"");
        EXPECT_FALSE(request()) << path.toStdString();
        // Lets work still running in the background finish, so that whatever the failed request
        // left to do is done before the file changes.
        ASSERT_TRUE(stepUntil([] { return !BackgroundWork::isPending(); }));
        network.put(path, good, "\"same\"");
        EXPECT_TRUE(request()) << path.toStdString();
        // As many bodies as requests: no request was answered with "not modified", although the
        // tag stayed the same.
        EXPECT_EQ(network.deliveries(path), network.requests(path)) << path.toStdString();
    }
}

TEST_F(Downloads, ABatchAnswersOnceWithTheCardsThatCouldBeRead) {
    EXPECT_THAT(batch({"1.json", "", "broken.json", "missing.json", "2.json"}), testing::ElementsAre(1, 2));
    EXPECT_THAT(batch({"2.json", "1.json"}), testing::ElementsAre(2, 1));
    // The second batch took the card from memory, though it asked in another order.
    EXPECT_EQ(network.requests("2.json"), 1);
    // A batch with nothing to fetch still has to answer, with an empty list.
    EXPECT_THAT(batch({"", ""}), testing::IsEmpty());
}

TEST_F(Downloads, ABatchKeepsTheOrderAskedWhicheverDownloadFinishesFirst) {
    network.fail("1.json", 1); // its second try comes after the other has arrived
    EXPECT_THAT(batch({"1.json", "missing.json", "2.json"}), testing::ElementsAre(1, 2));
}

TEST_F(Downloads, ARetriedPictureKeepsItsCallbackButNeverReplacesANewerOne) {
    RawImage row;
    QImage late;
    network.fail("red.png", 2);
    downloader().RequestImage(network.url("red.png"), &row, {&owner, [&](const QImage& picture) { late = picture; }});
    downloader().RequestImage(network.url("blue.png"), &row);
    // Long enough for the two failed tries and the third, so the red picture arrives after the
    // blue one was asked for. Its callback gets it, but the row keeps the newer choice.
    step(1);
    EXPECT_FALSE(late.isNull());
    EXPECT_EQ(colourOf(row), Qt::blue);

    // No step follows, so this picture has to come from memory within the call itself.
    downloader().RequestImage(network.url("red.png"), &row);
    EXPECT_EQ(colourOf(row), Qt::red);

    // So does one that waits for another request's fetch of the same picture; without a widget, it takes that one's.
    network.put("green.png", FakeContentNetwork::picture(Qt::green));
    network.fail("green.png", 2);
    RawImage card;
    // The first request fetches, and the other two wait for it. The routines are kept to see when
    // all three have ended.
    const std::vector<Routine> greens{downloader().RequestImage(network.url("green.png"), &card),
                                      downloader().RequestImage(network.url("green.png"), &row),
                                      downloader().RequestImage(network.url("green.png"), nullptr)};
    downloader().RequestImage(network.url("blue.png"), &row);
    EXPECT_TRUE(stepUntil([&] { return std::ranges::none_of(greens, &Routine::isRunning); }));
    EXPECT_EQ(colourOf(card), Qt::green);
    EXPECT_EQ(colourOf(row), Qt::blue);
    // Two failures and one success, shared by all three requests.
    EXPECT_EQ(network.requests("green.png"), 3);
}

TEST_F(Downloads, APictureComponentMendsItsDamagedCopyAndSharesTheResult) {
    // The copy has the right version but is no picture. The component first tries it, then fetches
    // once without being asked again.
    UtilDownload::SaveCacheDownloadAsset("damaged", "red.png", 3);
    DownloadRawTexture first, second;
    first.IsSharedTexture = second.IsSharedTexture = true;
    first.StartDownload("photo", network.url("red.png"), 3);
    step(0.2);
    second.StartDownload("photo", network.url("red.png"), 3);
    // There was no step since the call, so the second component took the picture that the first
    // one shares.
    EXPECT_EQ(colourOf(second), Qt::red);
    EXPECT_EQ(network.requests("red.png"), 1);

    first.StartDownloadWithoutVersion("photo", network.url("missing.png"));
    step(0.2);
    EXPECT_FALSE(first.IsDownloading());
    // A failed download leaves the former picture in place.
    EXPECT_EQ(colourOf(first), Qt::red);
}

// A friend's photo changes under the same address: the shared copy of the old one must not stand in for the new.
TEST_F(Downloads, ASharedPictureOfAnotherVersionIsFetchedAfreshAndThatVersionIsSharedFromThen) {
    DownloadRawTexture before, after, again, unversioned;
    for (DownloadRawTexture* picture : {&before, &after, &again, &unversioned})
        picture->IsSharedTexture = true;
    network.put("friend.png", FakeContentNetwork::picture(Qt::red));
    before.StartDownload("friend", network.url("friend.png"), 1);
    // The red picture must be there, and shared as version 1, before version 2 is asked for;
    // otherwise nothing old could stand in for it.
    ASSERT_TRUE(stepUntil([&] { return before.hasTexture(); }));

    network.put("friend.png", FakeContentNetwork::picture(Qt::blue));
    EXPECT_TRUE(after.StartDownload("friend", network.url("friend.png"), 2));
    EXPECT_TRUE(after.IsDownloading()) << "the shared copy is of version 1";
    ASSERT_TRUE(stepUntil([&] { return after.hasTexture(); }));
    EXPECT_EQ(colourOf(after), Qt::blue);
    EXPECT_EQ(network.requests("friend.png"), 2);

    again.StartDownload("friend", network.url("friend.png"), 2);
    // Being finished without a step shows that version 2 has replaced version 1 as the shared
    // copy.
    EXPECT_FALSE(again.IsDownloading());
    EXPECT_EQ(colourOf(again), Qt::blue);
    unversioned.StartDownloadWithoutVersion("friend", network.url("friend.png"));
    EXPECT_EQ(colourOf(unversioned), Qt::blue) << "one that asks for no version takes what is shared";
    EXPECT_EQ(network.requests("friend.png"), 2);
}

TEST_F(Downloads, ASoundComponentReadsACourseFileAndRecoversFromAMissingOne) {
    AppConfig::Instance().IPAdressDownload = "https://host/Edition/";
    // The sound is put straight into the cache under the path made for card 13, so no network is
    // needed. The path made for card 12 leads to no stored file.
    UtilDownload::SaveCacheDownloadAsset(FakeContentNetwork::sound(1), "Edition/Download//ReviewVoice/3_1.mp3", 1);
    const auto nameless = static_cast<ContentsType>(499);
    DownloadAudio voice;
    voice.StartDownloadWithoutVersion("12", DownloadCachedPath::ReviewVoice(nameless, 3, 12));
    step(0.2);
    // Covers both halves of a failure: the component is no longer busy, and it holds no clip. It
    // must still take the next request.
    EXPECT_FALSE(voice.IsDownloading() || voice.audioSource().clip());
    voice.StartDownloadWithoutVersion("13", DownloadCachedPath::ReviewVoice(nameless, 3, 13));
    step(0.2);
    EXPECT_TRUE(voice.audioSource().clip());
}

TEST_F(Downloads, ComponentsUnderASwitchedOffOwnerStartNothingAndSaySo) {
    Owner popup;
    // Switched off before the components are made, so they have to ask their owner when a download
    // starts.
    popup.active = false;
    DownloadRawTexture picture(&popup);
    DownloadAudio sound(&popup);
    EXPECT_FALSE(picture.StartDownload("photo", network.url("red.png"), 3));
    EXPECT_FALSE(picture.StartDownloadWithoutVersion("photo", network.url("red.png"), true));
    EXPECT_FALSE(sound.StartDownloadWithoutVersion("1", network.url("1.wav")));
    step(0.2);
    EXPECT_FALSE(picture.hasTexture() || picture.IsDownloading() || sound.IsDownloading());
    // The return value alone would not show a request sent all the same, so the network's counts
    // are checked too.
    EXPECT_EQ(network.requests("red.png") + network.requests("1.wav"), 0);

    popup.active = true;
    EXPECT_TRUE(picture.StartDownloadWithoutVersion("photo", network.url("red.png"), true));
    EXPECT_TRUE(sound.StartDownloadWithoutVersion("1", network.url("1.wav")));
    // Starting is not finishing: true from the start only says that the download is under way.
    EXPECT_FALSE(sound.IsDownloaded());
    ASSERT_TRUE(stepUntil([&] { return picture.hasTexture() && sound.IsDownloaded(); }));
    EXPECT_EQ(picture.TexName(), "photo");
    EXPECT_EQ(picture.DownloadTextureSize, QSizeF(128, 128));

    PictureItem view;
    // This size has to give way to the picture's own, because the download was started with `true`
    // as its last argument.
    view.setSize({40, 40});
    view.setImage(&picture);
    EXPECT_EQ(view.size(), QSizeF(picture.texture().size())) << "a pixel-perfect picture takes its own size";
    // A resource that is not there must not keep the component from its next download.
    picture.StartDownloadByResources("Guide/missing");
    picture.StartDownloadWithoutVersion("photo", network.url("blue.png"));
    ASSERT_TRUE(stepUntil([&] { return colourOf(picture) == Qt::blue; }));
    // The native size was asked for by the earlier download only; this one left the argument out,
    // and the setting did not carry over.
    EXPECT_FALSE(picture.atNativeSize());
}

} // namespace

#include "HTTPDownloaderTest.moc"
