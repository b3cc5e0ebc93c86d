/*
 * Starts the program in stages, the cheapest first: the options are read and a link is offered to
 * a running game before anything needs a display, and only then is the game created. It exits with
 * 2 for wrong arguments and with 1 if the game cannot be created.
 */
#include "app/Game.h"
#include "engine/Drawing.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

constexpr int UsageError = 2;

/// Needs no display, so that --help and a mistyped option are answered anywhere.
Options readOptions(int argc, char** argv) {
    // Qt allows one application object at a time, so this one must be gone before main builds the
    // QGuiApplication.
    const QCoreApplication application(argc, argv);
    return Options::parse(QCoreApplication::arguments());
}

bool handOverLink(int argc, char** argv, const Options& options) {
    const QCoreApplication application(argc, argv);
    return RunningGame::send(options.dataFolder, options.link);
}

} // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    if (!options.message.isEmpty()) {
        QTextStream(options.isError ? stderr : stdout) << options.message;
        return options.isError ? UsageError : EXIT_SUCCESS;
    }

    // If no running game takes the link, it stays in the options and this process starts with it.
    if (!options.link.isEmpty() && handOverLink(argc, argv, options))
        return EXIT_SUCCESS;

    // The debug log is for developers, who turn it on with QT_LOGGING_RULES=default.debug=true.
    QLoggingCategory::setFilterRules("default.debug=false");
    Drawing::prepare();
    QCoreApplication::setApplicationName("Lumora");
    const QGuiApplication application(argc, argv);

    QString error;
    const auto game = Game::create(options, GameClock::Mode::RealTime, error);
    if (!game) {
        QTextStream(stderr) << error << '\n';
        return EXIT_FAILURE;
    }
    game->start();
    return QGuiApplication::exec();
}
