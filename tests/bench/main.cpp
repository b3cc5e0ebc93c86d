#include "bench/Bench.h"

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString builtContent = QCoreApplication::applicationDirPath() + "/../content";

    const QCommandLineOption keys("keys", "Read words, one a line, and print each with its three phonetic keys.");
    const QCommandLineOption speech("speech", "Measure how often right and wrong readings of the samples pass.");
    const QCommandLineOption content("content", "The folder of the sample courses.", "folder", builtContent);
    const QCommandLineOption stride("stride", "With --speech, take only every n-th sentence.", "n", "1");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures Lumora.");
    parser.addHelpOption();
    parser.addOptions({keys, speech, content, stride});
    parser.process(app);

    if (parser.isSet(keys))
        return Bench::printKeys();
    if (parser.isSet(speech))
        return Bench::measureSpeech(parser.value(content), std::max(parser.value(stride).toInt(), 1));
    parser.showHelp(EXIT_FAILURE);
}
