/*
 * Tests the built executable from outside, by its exit codes and what it prints. Each test gets a
 * fresh data folder and an environment without a display, and run() leaves the texts of the latest
 * run in output and errors for the checks that follow it.
 */
#include "support/Printers.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using testing::AllOf;
using testing::HasSubstr;

namespace {

/// Runs the game's own executable, on a machine without a display.
class Program : public testing::Test {
protected:
    // No real exit code is negative here, so this cannot be mistaken for one.
    static constexpr int Crashed = -1;

    Program() {
        // Removed so that the tester's own desktop cannot hide a need for a display.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("XDG_DATA_HOME", folder.path());
    }

    /// Gives the exit code.
    int run(const QStringList& arguments) {
        QProcess game;
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationDirPath() + "/lumora", arguments);
        // A game that is still running when the wait times out counts as crashed too.
        const bool hasEnded = game.waitForFinished() && game.exitStatus() == QProcess::NormalExit;
        output = game.readAllStandardOutput().toStdString();
        errors = game.readAllStandardError().toStdString();
        return hasEnded ? game.exitCode() : Crashed;
    }

    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    std::string output;
    std::string errors;
};

TEST_F(Program, ExplainsItsOptionsAndRefusesWrongOnes) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_THAT(output, AllOf(HasSubstr("--data <DIR>"), HasSubstr("--edition <english|korean>")));

    // An unknown option, a value outside the choice and a missing value, which Options::parse
    // refuses at three different points.
    for (const QStringList& arguments : {QStringList{"--colour"}, {"--edition", "french"}, {"--data"}}) {
        EXPECT_EQ(run(arguments), 2) << arguments.first().toStdString();
        EXPECT_THAT(errors, HasSubstr("Try --help."));
    }
}

TEST_F(Program, ACorruptOrMissingConfigurationEndsItWithAMessage) {
    // These runs get past the options and build the QGuiApplication, which needs some platform
    // even without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QFile config(folder.filePath("config.json"));
    // Naming the file has not created it, so this run meets a missing configuration.
    EXPECT_EQ(run({"--config", config.fileName()}), 1);
    EXPECT_THAT(errors, HasSubstr("Cannot read the configuration"));

    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    // Cut off inside a string, so the file can be read but not parsed.
    config.write(R"({"AppType": "Engl)");
    config.close();
    EXPECT_EQ(run({"--config", config.fileName()}), 1);
    EXPECT_THAT(errors, HasSubstr("config.json is not valid"));
    EXPECT_TRUE(QFile::exists(folder.filePath("lumora"))) << "The data folder follows XDG_DATA_HOME";
}

TEST_F(Program, ATestGroupOfAnotherFormEndsItWithAMessage) {
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // No equals sign, an unaccepted group and an empty title. The code is 1 and not 2, because the
    // option parser lets them through and creating the game fails.
    for (const char* group : {"Tutorial", "Tutorial=Maybe", "=New:Tutorial_2"}) {
        EXPECT_EQ(run({"--test-group", group}), 1) << group;
        EXPECT_THAT(errors, HasSubstr("is not TITLE=GROUP")) << group;
    }
}

} // namespace
