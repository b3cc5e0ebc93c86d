/*
 * Tests that settings and credentials outlast restarts, kills, full disks and files that cannot be
 * opened. The usual course is to set values, call restartEngine() and compare what is read back
 * with what was stored. FullDisk and NoFileLeft act for as long as they are in scope, so the inner
 * blocks mark exactly which calls meet the fault. Settings lie in preferences.json and credentials
 * in credentials.json, and onDisk() looks at either without going through the code under test.
 */
#include "engine/Preferences.h"

#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "core/WallClock.h"
#include "engine/CredentialStore.h"
#include "engine/Device.h"
#include "engine/UtilPlayerPrefs.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

#include <QCoreApplication>
#include <QThread>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace UtilPlayerPrefs;

namespace {

// The values serve as course numbers: Travel is the 1 that SignedIn::contentsTypeString() knows,
// and Unknown is a course without a name.
enum class ContentsType { None, Travel, Unknown };

// A learner whose id is twelve bytes of 0xab, which appears in keys as "ab" twelve times.
class SignedIn : public PreferenceScope {
    QByteArray userId() const override { return QByteArray(12, '\xab'); }
    QString contentsTypeString(int course) const override { return course == 1 ? "Travel" : ""; }
};

// Body of the forked writer. It never returns, so the child cannot run on into the checks of the
// test, and the changing count gives each Save() something new to write.
[[noreturn]] void writeForever() {
    for (int count = 0;; ++count) {
        Preferences::SetInt("count", count);
        Preferences::Save();
    }
}

class StoredPreferences : public EngineTest {
protected:
    // Empty if the file is missing or cannot be opened, so a check for some text then simply finds
    // nothing.
    static QByteArray onDisk(const QString& name = "preferences.json") {
        QFile file(DataFolder::filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(StoredPreferences, KeepTheirValuesAndTypesThroughARestart) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.1F);
    Preferences::SetString("name", "하늘");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    restartEngine();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::GetString("name"), "하늘");
    // A value stored as an int is not converted when asked for as a float: the default comes back.
    EXPECT_EQ(Preferences::GetFloat("count", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(StoredPreferences, ReachTheDiskOnPauseAndSoonAfterAChange) {
    Preferences::SetInt("first", 1);
    Engine::instance().setPaused(true);
    // Nothing has called Save() or run the event loop, so the pause itself must have written the
    // file.
    EXPECT_TRUE(onDisk().contains("first"));

    Preferences::SetInt("second", 1);
    EXPECT_FALSE(onDisk().contains("second"));
    // The delayed write needs the event loop and real time, so this polls and goes on as soon as
    // the text is there; ten seconds is only the limit for failing.
    for (const QDeadlineTimer limit(10'000); !onDisk().contains("second") && !limit.hasExpired(); QThread::msleep(20))
        QCoreApplication::processEvents();
    EXPECT_TRUE(onDisk().contains("second"));
}

TEST_F(StoredPreferences, ADamagedFileIsReportedAndSetAsideButOneThatCannotBeOpenedIsKept) {
    Preferences::SetInt("count", 7);
    ASSERT_TRUE(Preferences::Save());
    const QByteArray whole = onDisk();
    const QString path = DataFolder::filePath("preferences.json");

    // isSetAside is also the result expected of Save(): moving the damaged file away frees its
    // path, while a file that could not be read blocks writing.
    struct Case {
        const char* name;
        QByteArray text;
        bool isOpenable;
        const char* told;
        bool isSetAside;
    };
    for (const auto& [name, text, isOpenable, told, isSetAside] : {
             Case{"cut short", "{\"count\": {\"in", true, "preferences.json is damaged", true},
             Case{"not an object", "[1, 2]", true, "preferences.json is damaged", true},
             Case{"too many files open", whole, false, "preferences.json cannot be read", false},
         }) {
        SCOPED_TRACE(name);
        // A copy left by the case before would make the last case seem to have set its file aside.
        QFile::remove(path + ".damaged");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        restartEngine();

        testing::internal::CaptureStderr();
        {
            // The settings are read at the first GetInt() after the restart, so only that call has
            // to run with no file left to open.
            std::optional<NoFileLeft> noFileLeft;
            if (!isOpenable)
                noFileLeft.emplace();
            // The default is expected in all three cases, even the last, whose file holds 7.
            EXPECT_EQ(Preferences::GetInt("count", 5), 5);
        }
        EXPECT_NE(testing::internal::GetCapturedStderr().find(told), std::string::npos);
        EXPECT_EQ(QFile::exists(path + ".damaged"), isSetAside);

        Preferences::SetInt("other", 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences::Save(), isSetAside) << "a file that could not be read is not written over";
        testing::internal::GetCapturedStderr();
        if (!isSetAside) {
            EXPECT_EQ(onDisk(), whole);
            restartEngine();
            EXPECT_EQ(Preferences::GetInt("count", 5), 7) << "read whole on the next run";
        }
    }
}

TEST_F(StoredPreferences, BeingKilledWhileWritingLosesNothingEarlier) {
    const QString bulk(500'000, 'x'); // Makes each write long enough to be hit.
    Preferences::SetString("earlier", bulk);
    ASSERT_TRUE(Preferences::Save());

    for (int round = 0; round < 12; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            writeForever();
        // From 10 ms in the first round to 43 ms in the last, so that the kills fall at different
        // points of the writing.
        QThread::msleep(10 + 3 * round);
        kill(writer, SIGKILL);
        // The writer must be gone before the restart reads the file it was replacing.
        waitpid(writer, nullptr, 0);
        restartEngine();
        // Compared within ASSERT_TRUE, so a failure does not print two strings of 500,000
        // characters.
        ASSERT_TRUE(Preferences::GetString("earlier") == bulk);
    }
}

// A write that the disk refuses, even only as its last bytes leave the buffer, is reported, and the file before stays.
TEST_F(StoredPreferences, AWriteThatAFullDiskRefusesIsReportedAndLeavesTheFileBefore) {
    Preferences::SetString("earlier", "kept");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("later", "lost");
    {
        const FullDisk full;
        EXPECT_FALSE(Preferences::Save());
    }
    restartEngine();
    EXPECT_EQ(Preferences::GetString("earlier"), "kept");
    // With no copy set aside, the file was found whole and not cut short by the refused write.
    EXPECT_FALSE(QFile::exists(DataFolder::filePath("preferences.json.damaged")));
}

// A sign-in stored while the disk was full reaches it once there is room, on a pause or as the run ends, as the
// settings that name the way in do: else the next start would sign in by a way whose secrets are gone.
TEST_F(StoredPreferences, CredentialsThatAFullDiskRefusedAreWrittenOnPauseOrAtTheEnd) {
    // Stored while there is still room; the writes made up for later must not lose it.
    CredentialStore::set("InstallationId", "guest");
    // Each round has its own address and password, so the second cannot pass on what the first
    // left behind.
    for (const bool pauses : {true, false}) {
        SCOPED_TRACE(pauses ? "paused" : "ended");
        testing::internal::CaptureStderr();
        {
            const FullDisk full;
            SetString(Type::AccountID, pauses ? "paused@mail.example" : "ended@mail.example", true);
            SetString(Type::Password, pauses ? "paused" : "ended", true);
            SetInt(Type::Logout, 0, true);
        }
        testing::internal::GetCapturedStderr();
        if (pauses) { // a game put away may be ended by the phone with no word: the pause alone must write them
            Engine::instance().setPaused(true);
            EXPECT_TRUE(onDisk("credentials.json").contains("paused@mail.example"));
            Engine::instance().setPaused(false);
        }
        // In the second round there was no pause, so the end of the run is what must write the
        // credentials.
        restartEngine();
        EXPECT_EQ(GetInt(Type::Logout, 1), 0);
        EXPECT_EQ(GetString(Type::AccountID), QString(pauses ? "paused@mail.example" : "ended@mail.example"));
        EXPECT_EQ(GetString(Type::Password), QString(pauses ? "paused" : "ended"));
        EXPECT_EQ(CredentialStore::get("InstallationId"), "guest");
    }
}

TEST_F(StoredPreferences, CredentialsStayOutOfThePlainFile) {
    // Put among the plain settings on purpose. GetString() still finds it there, and after the
    // restart it is expected in the credential store and gone from the plain file.
    Preferences::SetString("AccountID", "old@mail.example");
    EXPECT_EQ(GetString(Type::AccountID), "old@mail.example");
    SetString(Type::Password, "digest", true);
    restartEngine();
    EXPECT_FALSE(onDisk().contains("old@mail.example") || onDisk().contains("digest"));
    EXPECT_EQ(GetString(Type::Password), "digest");
    // Neither the group nor others may read the file; either bit alone would fail this.
    EXPECT_FALSE(QFile::permissions(DataFolder::filePath("credentials.json")) & (QFile::ReadGroup | QFile::ReadOther));

    DeleteKey(Type::Password);
    restartEngine();
    EXPECT_FALSE(CredentialStore::contains("Password"));
    EXPECT_EQ(CredentialStore::get("AccountID"), "old@mail.example");
}

// Signing out removes the provider's session and the e-mail sign-in; a run that could not read the file must not
// write over it, yet what it removed stays removed.
TEST_F(StoredPreferences, CredentialsRemovedWhileTheirFileCannotBeReadStayRemoved) {
    const QString session = "ProviderSession_Google";
    CredentialStore::set(session, "Google:Alex");
    SetString(Type::Password, "digest");
    CredentialStore::set("InstallationId", "guest");
    QFile file(DataFolder::filePath("credentials.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    restartEngine();
    testing::internal::CaptureStderr();
    {
        const NoFileLeft noFileLeft;
        // This run's reading of the file is made to fail here, so the removals below are made
        // without knowing what the file holds.
        CredentialStore::prefetch();
    }
    CredentialStore::remove(session);
    DeleteKey(Type::Password);
    EXPECT_FALSE(CredentialStore::contains(session));
    CredentialStore::set(session, "Google:Cara"); // signed in again
    EXPECT_EQ(CredentialStore::get(session), "Google:Cara");
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Neither the removals nor the new session may have touched the file, which still holds the
    // old session and the password.
    EXPECT_EQ(file.readAll(), whole) << "a file that could not be read is not written over";
    file.close();

    // The next start carries the removals out, though the disk is full just then.
    restartEngine();
    testing::internal::CaptureStderr();
    {
        // The file can be read again but not written, so the removals have to show in what the
        // store returns before they can reach the file.
        const FullDisk full;
        CredentialStore::prefetch();
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(CredentialStore::contains(session)) << "with no keyring, the later one could only last its run";
    EXPECT_FALSE(CredentialStore::contains("Password"));
    EXPECT_EQ(CredentialStore::get("InstallationId"), "guest") << "the rest of the file is kept";

    // Sets a key that was removed earlier. If the removal were still remembered, the next start
    // would delete this new session.
    CredentialStore::set(session, "Google:Bora");
    restartEngine();
    EXPECT_FALSE(CredentialStore::contains("Password"));
    EXPECT_EQ(CredentialStore::get(session), "Google:Bora") << "a removal is carried out once";
}

TEST_F(StoredPreferences, KeysNameTheLearnerAndTheCourse) {
    // Without a signed-in learner the result is 0, not the default of 1 that is passed in.
    EXPECT_EQ(GetIntWithAccount(Type::FirstGuid, ContentsType::None, 1), 0);
    Plugs plugs;
    plugs.add<SignedIn>();
    EXPECT_EQ(GetIntWithAccount(Type::FirstGuid, ContentsType::None, 1), 1);

    const QString key = QString("ab").repeated(12) + "_FirstGuid";
    SetIntWithAccount(Type::FirstGuid, ContentsType::None, 1);
    SetIntWithAccount(Type::FirstGuid, ContentsType::Travel, 2);
    SetIntWithAccount(Type::FirstGuid, ContentsType::Unknown, 3);
    EXPECT_EQ(Preferences::GetInt(key), 1);
    EXPECT_EQ(Preferences::GetInt("Travel_" + key), 2);
    // The three keys differ: None adds no prefix, Travel adds its name, and a course without a
    // name still adds the underscore.
    EXPECT_EQ(Preferences::GetInt('_' + key), 3);
}

TEST_F(StoredPreferences, ANoticeStaysHiddenUntilItsDay) {
    Plugs plugs;
    plugs.add<SignedIn>();
    // An hour before midnight, so advancing by 3600 s reaches the next day. A notice hidden for
    // one day returns then, which shows that dates are counted and not spans of 24 hours; the one
    // hidden for two days stays away.
    WallClock::set(QDateTime({2024, 1, 1}, {23, 0}, Qt::UTC));
    // A stored value that cannot be parsed must not keep the updates below from being stored.
    SetStringWithAccount(Type::DontShowNotices, "not JSON");
    UpdateNotices(7, 1);
    UpdateNotices(8, 2);
    EXPECT_TRUE(isNoticeHidden(7));
    WallClock::advance(3600);
    EXPECT_FALSE(isNoticeHidden(7));
    EXPECT_TRUE(isNoticeHidden("8"));
}

TEST_F(StoredPreferences, LanguagesFollowTheDevice) {
    using enum LanguageType;
    // Stored "Italian" is not offered: it gives German on a German device but English on a
    // Japanese one, where an empty value gives Japanese. The content language follows the device
    // whatever is stored, and is Korean for an Italian device.
    const struct {
        const char* device;
        const char* stored;
        LanguageType interface;
        LanguageType content;
    } cases[] = {
        {"de_DE", "Korean", Korean, German_DE}, {"de_DE", "Italian", German_DE, German_DE},
        {"ja_JP", "", Japanese, Japanese},      {"ja_JP", "Italian", English, Japanese},
        {"zh_TW", "", Chinese_TW, Chinese_TW},  {"it_IT", "", English, Korean},
    };
    for (const auto& [device, stored, interface, content] : cases) {
        Device::Instance().setSystemLocale(QLocale(device));
        // Set anew for each case, because GetUILanguageType() replaces the stored value with its
        // choice, as the check of GetString() below shows.
        SetString(Type::UILanguage, stored);
        EXPECT_EQ(GetUILanguageType(), interface) << device;
        EXPECT_EQ(GetString(Type::UILanguage), Language::name(interface));
        EXPECT_EQ(GetContentLanguageType(), content) << device;
    }
    Device::Instance().setSystemLocale(QLocale("ko_KR"));
    AppConfig::Instance().AppType = Korean;
    // With Korean as both the device's language and the AppType, the content language is English.
    EXPECT_EQ(GetContentLanguageType(), English);
}
