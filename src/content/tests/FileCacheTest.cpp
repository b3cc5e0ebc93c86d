/*
 * Checks what the file cache keeps on disk, which version it records for a file, and how both
 * outlast failed downloads, damage and restarts. Most tests run a download against a fake network,
 * compare the signal it ends in, and then look at the cache or the number of requests. Restarting
 * the engine in between makes the next step depend on what was really written.
 */
#include "content/FileCache.h"

#include "content/HttpDiskCache.h"
#include "content/UDAssetDownload.h"
#include "core/DataFolder.h"
#include "support/EngineTest.h"
#include "support/FakeContentNetwork.h"

#include <QScopeGuard>

#include <csignal>
#include <sys/resource.h>

using namespace UtilDownload;

namespace {

// Serves both as the name on the fake network and as the path in the cache, since the cached path
// is the address without scheme and host.
constexpr auto Photo = "Edition/UserPhoto/100/a.png";

class FileCache : public EngineTest {
protected:
    FileCache() { network.put(Photo, red); }

    /// Gives the name of the signal that the download ended in.
    QString download(const QString& version) {
        UDAssetDownload asset(UDAssetDownload::Kind::Texture);
        // The signals are strung together, so a download that ended twice would give
        // "downloadeddownloadError", and one that never ended an empty text.
        QString outcome;
        QObject::connect(&asset, &UDAssetDownload::downloaded, [&] { outcome += "downloaded"; });
        QObject::connect(&asset, &UDAssetDownload::downloadError, [&] { outcome += "downloadError"; });
        QObject::connect(&asset, &UDAssetDownload::localCachedFileError, [&] { outcome += "localError"; });
        asset.InitDownloadInfo("photo", network.url(Photo));
        asset.StartDownload(version);
        step(0.2);
        return outcome;
    }

    const QByteArray red = FakeContentNetwork::picture(Qt::red);
    FakeContentNetwork network;
};

TEST(CachePath, DropsSchemeHostAndQuestionMarks) {
    // Only the question mark itself goes, so the query still tells two files apart. An address
    // without a scheme loses its first part as if that were the host.
    const std::pair<QString, QString> cases[] = {
        {"https://host/Edition/Voice/3.mp3?x=1", "Edition/Voice/3.mp3x=1"},
        {"http://host", "host"},
        {"a/b/c", "b/c"},
    };
    for (const auto& [url, path] : cases)
        EXPECT_EQ(UtilHelper::MakeCachedPathFromURL(url), path);
}

TEST_F(FileCache, AVersionedPictureIsFetchedOncePerVersion) {
    EXPECT_EQ(download("5"), "downloaded");
    restartEngine();
    EXPECT_EQ(download("5"), "downloaded");
    EXPECT_EQ(network.requests(Photo), 1);
    EXPECT_EQ(download("6"), "downloaded");
    EXPECT_EQ(network.requests(Photo), 2);
    // Asking for no version fetches even though version 6 is held, and leaves that record as it
    // was.
    EXPECT_EQ(download(NoVersion), "downloaded");
    EXPECT_EQ(network.requests(Photo), 3);
    EXPECT_EQ(GetCacheFileVersion(Photo), "6");
}

TEST_F(FileCache, ABadDownloadIsReportedAndLeavesTheGoodCopy) {
    download("1");
    network.fail(Photo, 1, FakeContentNetwork::Fault::CutOff);
    EXPECT_EQ(download("2"), "downloadError");
    // This request succeeds, but its body is no picture, so it must not replace the good copy
    // either.
    network.put(Photo, "<html>Sign in to this network</html>");
    EXPECT_EQ(download("2"), "downloadError");

    network.put(Photo, FakeContentNetwork::picture(Qt::blue));
    QString outcomeOnFullDisk;
    {
        // As on a full disk, no file can grow.
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 16 bytes; an ordinary process could not raise a lowered
        // hard limit again.
        const rlimit tiny{16, usual.rlim_max};
        // By default this signal ends the process when a write passes the limit; ignored, the
        // write just fails.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        outcomeOnFullDisk = download("2");
    }
    // Checked after the limit is lifted, so that a report of a failure can itself be written to a
    // file.
    EXPECT_EQ(outcomeOnFullDisk, "downloadError");

    restartEngine();
    EXPECT_EQ(GetCacheFileVersion(Photo), "1");
    EXPECT_EQ(readCachedFile(Photo), red);
    EXPECT_EQ(download("2"), "downloaded");
}

TEST_F(FileCache, ADamagedCopyIsGivenUpAndFetchedAgain) {
    // The first 20 bytes of the picture stand under a valid version, so only reading the copy
    // reveals the damage. That download ends in the local error; the next one fetches.
    SaveCacheDownloadAsset(red.left(20), Photo, 5);
    EXPECT_EQ(download("5"), "localError");
    restartEngine();
    EXPECT_EQ(GetCacheFileVersion(Photo), NoVersion);
    EXPECT_EQ(download("5"), "downloaded");
    EXPECT_EQ(readCachedFile(Photo), red);
}

TEST_F(FileCache, ADamagedVersionListKeepsItsEarlierEntriesInOrder) {
    // The entry without a version and the one cut off are dropped. The repeated "b" keeps its
    // first place but takes the later version, 3.
    writeWhole(UtilPath::CacheVersionFilePath(), R"(<VersionList><element name="b" version="1"/><element name="x"/>
        <element name="a&amp;" version="2"/><element name="b" version="3"/><element name="c" ver)");
    restartEngine();
    SetCacheVersionFile("d", "4");

    QFile list(UtilPath::CacheVersionFilePath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), R"(<?xml version="1.0" encoding="utf-8"?>
<VersionList>
  <element name="b" version="3" />
  <element name="a&amp;" version="2" />
  <element name="d" version="4" />
</VersionList>)");
}

TEST_F(FileCache, NothingIsStoredOutsideTheCache) {
    // The second name steps into a folder and then up twice, so its start alone does not show that
    // it leaves the cache.
    for (const QString name : {"../escaped", "a/../../escaped", "../AssetDownloadX/a", "", "./CachedVersion.xml"})
        EXPECT_FALSE(SaveCacheDownloadAsset("x", name, 1)) << name.toStdString();
    EXPECT_FALSE(QFile::exists(DataFolder::filePath("escaped")));
}

TEST_F(FileCache, TheDiskCacheDropsWhatIsOldOrDoesNotFit) {
    const auto storeUsedDaysAgo = [](const QString& url, int days) {
        const QDir folder(HttpDiskCache::folder());
        HttpDiskCache::store(url, {"tag", QByteArray(1000, 'x')});
        // The test does not know the name that store() gives the file, so it takes the newest.
        // Setting each file back by at least a day keeps the next one the newest.
        QFile newest(folder.entryInfoList(QDir::Files, QDir::Time).first().filePath());
        ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
        newest.setFileTime(QDateTime::currentDateTime().addDays(-days), QFile::FileModificationTime);
    };
    storeUsedDaysAgo("stale", 181);
    storeUsedDaysAgo("older", 2);
    storeUsedDaysAgo("newer", 1);
    HttpDiskCache::trim(HttpDiskCache::folder(), HttpDiskCache::MaxAge, HttpDiskCache::MaxSize);
    EXPECT_FALSE(HttpDiskCache::find("stale"));
    // Two bodies of 1000 bytes exceed 1500 and one fits, so the one used longer ago goes.
    HttpDiskCache::trim(HttpDiskCache::folder(), HttpDiskCache::MaxAge, 1500);
    EXPECT_FALSE(HttpDiskCache::find("older"));
    EXPECT_TRUE(HttpDiskCache::find("newer"));
}

} // namespace
