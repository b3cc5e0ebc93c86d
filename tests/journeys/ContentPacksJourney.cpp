/*
 * Drives the pack downloader against a fake content server and checks what the learner sees, what
 * lands in the cache and how often the server is asked. The first test is one long sequence: each
 * run starts from the cache and request counts that the runs before it left, so its steps can't be
 * reordered. The second test feeds progress straight to the popup, with no network.
 */
#include "content/DownloadZip.h"
#include "content/FileCache.h"
#include "core/AppConfig.h"
#include "support/FakeContentNetwork.h"
#include "support/Journey.h"
#include "tables/ContentsTable.h"
#include "tables/DownloadTable.h"
#include "ui/packs/ContentsDownloader.h"
#include "ui/packs/Popup_Downloader.h"
#include "ui/popup/PopupCreator.h"

#include <QSignalSpy>

namespace {

/// An archive whose one file, Voice/1.mp3, holds "hi".
constexpr auto Archive =
    "504b0304140000000000b5799a5dac2a93d802000000020000000b000000566f6963652f312e6d70336869504b0102140314"
    "0000000000b5799a5dac2a93d802000000020000000b0000000000000000000000800100000000566f6963652f312e6d7033"
    "504b05060000000001000100390000002b0000000000";

using ContentPacks = Journey;

TEST_F(ContentPacks, APackCountsAsInstalledOnlyOnceItHasBeenUnpacked) {
    FakeContentNetwork network;
    app.launchBare();
    AppConfig::Instance().IPAdressDownload = network.url({});
    const ContentsType course{};
    DownloadTable::Init(ContentsTable::GetContentsTypeString(course),
                        QJsonArray{QJsonObject{{"name", "A/Voice.zip"}, {"version", 1}},
                                   QJsonObject{{"name", "B/Voice.zip"}, {"version", 2}}});
    network.put("A/Voice.zip", QByteArray::fromHex(Archive));
    network.put("B/Voice.zip", "not an archive");
    ContentsDownloader& packs = ContentsDownloader::Instance();
    // Spies from before the first run, so its size counts the successful unpackings of the whole
    // test.
    const QSignalSpy finished(&packs, &ContentsDownloader::onFinishedUnZip);

    packs.Init(course);
    packs.Run({}, course, false);
    app.waitUntilTextShows("could not be downloaded");
    // One good pack of two isn't enough: Init stays false until both are unpacked.
    EXPECT_FALSE(packs.Init(course));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(network.requests("B/Voice.zip"), 1);

    // The failed archive is gone from the cache; a server that still serves it broken is asked once in this run.
    app.waitUntilGone("Popup_ToastMessage", 10);
    packs.Run({}, course, false);
    // The first run's toast had to go before this run, or this wait would match the old message.
    app.waitUntilTextShows("could not be downloaded");
    EXPECT_EQ(network.requests("B/Voice.zip"), 2) << "it was fetched twice in one go";

    network.put("B/Voice.zip", QByteArray::fromHex(Archive));
    packs.Run({}, course, false);
    app.waitUntil([&] { return finished.size() == 1 && !Popup_Downloader::Exists(); }, "the second run");
    EXPECT_TRUE(packs.Init(course));
    EXPECT_EQ(UtilDownload::readCachedFile("B/Voice/1.mp3"), "hi");
    // Still one request after three runs: a pack that is already installed isn't fetched again
    // when another one fails.
    EXPECT_EQ(network.requests("A/Voice.zip"), 1);

    // What stands for an installed pack, damaged on disk, is fetched and unpacked again in one go.
    for (const QByteArray& damaged : {QByteArray("garbage"), QByteArray::fromHex(Archive).left(40)}) {
        QFile marker(*UtilPath::cachedFile("B/Voice.zip"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The 40 bytes keep the zip signature but end inside the first entry's header, which takes
        // 30 bytes plus an 11-byte name, so a check of the signature alone would accept them.
        marker.write(damaged);
        marker.close();
        EXPECT_FALSE(packs.Init(course));
        const qsizetype before = finished.size();
        packs.Run({}, course, false);
        // A failed run emits no signal, so the popup's closing ends the wait too, and the count
        // below tells the two apart.
        app.waitUntil([&] { return finished.size() > before || !Popup_Downloader::Exists(); }, "the run's end");
        EXPECT_EQ(finished.size(), before + 1) << "it failed once before it was fetched again";
        EXPECT_TRUE(packs.Init(course));
    }

    // 1572864 / 1048576 = 1.5; the 122 bytes of the other archive are too few to show.
    network.put("large.zip", QByteArray(1572864, 'x'));
    GetDownloadFileSize size;
    size.DownloadPathList = {"large.zip", "A/Voice.zip"};
    size.GetDownloadSizeAsync();
    app.waitUntil([&] { return size.IsComplete(); }, "the size");
    EXPECT_EQ(size.GetSize(), "1.5");
}

TEST_F(ContentPacks, TheOverallBarCountsThePackInProgress) {
    app.launchBare();
    auto* popup = PopupCreator::CreatePopup<Popup_Downloader>();
    popup->SetMessage("Preparing the cards");
    // One pack done and half of the next, out of three: (1 + 0.5) / 3 = 50.0%.
    popup->Run(0.5f, 1, 3);
    EXPECT_EQ(app.waitForText("tmp_MainPercent"), "50.0%");
    EXPECT_EQ(app.waitForText("tmp_SubText"), "Preparing the cards [50.0%]");
    app.screenshot("Popup_Downloader");
}

} // namespace
