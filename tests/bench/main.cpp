/*
 * Reads the command line and runs one of three measurements: phonetic keys, speech grading or, by
 * default, speed. For speed, a development build first tries to replace itself with the release
 * build's bench. The number options are forced into usable ranges before they are passed on, and
 * exceptions from the speed run become a message and a failing exit code.
 */
#include "bench/Bench.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

namespace {

/// The speed figures are those of the release build. A development build's bench hands over to the release build's
/// one where that is built, and otherwise says that its figures are not those.
void measureTheReleaseBuild(char** argv) {
#ifndef NDEBUG
    const QString release = QCoreApplication::applicationDirPath() + "/../../build-release/bin/lumora-bench";
    if (QFileInfo(release).isExecutable()) {
        qInfo("Measuring the release build: %s", qPrintable(QFileInfo(release).canonicalFilePath()));
        const QByteArray path = QFile::encodeName(release);
        // On success execv() does not return: the release bench takes over this process with the
        // same arguments, and since NDEBUG is defined there it does not hand over again. On
        // failure, control goes on to the warning and this build is measured.
        execv(path.constData(), argv);
    }
    qWarning("This is a development build, whose figures are not the release's: build the release preset first.");
#else
    Q_UNUSED(argv);
#endif
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString builtContent = QCoreApplication::applicationDirPath() + "/../content";

    const QCommandLineOption speed("speed",
                                   "Measure the speed of the game in this build folder (what a bare run does).");
    const QCommandLineOption here("this-build", "With --speed, measure this build even if it is not a release one.");
    const QCommandLineOption json("json", "With --speed, print one JSON object.");
    const QCommandLineOption runs("runs", "With --speed, take the median of n runs.", "n", "5");
    const QCommandLineOption cards("cards", "With --speed, play n cards in each run.", "n", "10");
    const QCommandLineOption lateCards(
        "late-cards", "With --speed, play n cards once more in each run to see memory settle.", "n", "200");
    const QCommandLineOption idle("idle-seconds", "With --speed, measure the CPU of a still screen for s seconds.", "s",
                                  "5");
    const QCommandLineOption keys("keys", "Read words, one a line, and print each with its three phonetic keys.");
    const QCommandLineOption speech("speech", "Measure how often right and wrong readings of the samples pass.");
    const QCommandLineOption content("content", "The folder of the sample courses.", "folder", builtContent);
    const QCommandLineOption stride("stride", "With --speech, take only every n-th sentence.", "n", "1");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures Lumora. $DISPLAY is used if set, else an Xvfb of its own.");
    parser.addHelpOption();
    parser.addOptions({speed, here, json, runs, cards, lateCards, idle, keys, speech, content, stride});
    // Ends the program itself after --help or an unknown option.
    parser.process(app);

    // The first match wins, so --keys goes before --speech. `speed` is never tested, because it is
    // what remains.
    if (parser.isSet(keys))
        return Bench::printKeys();
    if (parser.isSet(speech))
        return Bench::measureSpeech(parser.value(content), std::max(parser.value(stride).toInt(), 1));
    if (!parser.isSet(here))
        measureTheReleaseBuild(argv);
    try {
        // toInt() gives 0 for text that is no number, so "--runs abc" means one run. Late cards
        // may be 0, which turns that part off, while the idle time is divided by and must stay
        // above 0.
        return Bench::measureSpeed({.runs = std::max(parser.value(runs).toInt(), 1),
                                    .cards = std::max(parser.value(cards).toInt(), 1),
                                    .lateCards = std::max(parser.value(lateCards).toInt(), 0),
                                    .idleSeconds = std::max(parser.value(idle).toDouble(), 0.1),
                                    .asJson = parser.isSet(json)});
    } catch (const std::exception& failure) {
        qCritical("%s", failure.what());
        return EXIT_FAILURE;
    }
}
