/*
 * Turns the program's arguments into an Options value and never prints or exits itself. Each check
 * either returns early with a message, which main prints before it stops, or lets the parse go on
 * to fill the fields. The values go through almost as typed: the forms of a test group, a server
 * or a file are not checked here.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QStandardPaths>

namespace {

// The other fields keep their defaults, so a result from here is only good for its message.
Options failure(const QString& message) {
    return {.message = message + " Try --help.\n", .isError = true};
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    const QCommandLineOption help({"h", "help"}, "Show this help.");
    const QCommandLineOption data("data", "Keep preferences and caches in DIR (default: $XDG_DATA_HOME/lumora).", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumora");
    const QCommandLineOption edition("edition", "The language to learn.", "english|korean");
    const QCommandLineOption server("server", "Use the server at URL, for the game and its content.", "URL");
    const QCommandLineOption config("config", "Use FILE in place of the built-in build configuration.", "FILE");
    const QCommandLineOption microphone("microphone", "Hear FILE in place of the microphone.", "FILE.wav");
    const QCommandLineOption country("country",
                                     "Play as if in this country (KR, JP, US...), not where the look-up says.", "CODE");

    const QCommandLineOption testGroup(
        "test-group",
        "Be in this group of a test, whatever the server says, as in Tutorial=New:Tutorial_2 "
        "(TITLE=GROUP or TITLE=GROUP:FILE; may be given again).",
        "TEST");

    QCommandLineParser parser;
    parser.setApplicationDescription("Lumora, a language-learning game. Escape is the back key.");
    parser.addOptions({help, data, edition, server, config, microphone, country, testGroup});
#ifdef LUMORA_DEVELOPMENT
    parser.addOption({"lesson",
                      "Play one card without signing in, as in course=5,card=3,voca=1,listening=1,sentence=2,"
                      "speaking=1,difficulty=Easy. A step's number is its level.",
                      "SETTINGS"});
#endif
    parser.addPositionalArgument("URL", "A link to follow, in the running game if there is one.", "[URL]");
    // Unlike process(), parse() leaves the exit to the caller. It gives false for an unknown
    // option such as --colour, or for --data without its value.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // Help comes before the checks below, so --help with two links still shows it, while an
    // unknown option beside it has already been refused.
    if (parser.isSet(help))
        return {.message = parser.helpText()};

    const QString link = parser.positionalArguments().value(0);
    if (parser.positionalArguments().size() > 1 || (!link.isEmpty() && !link.contains("://")))
        return failure("The only argument can be one URL.");

    Options options;
    options.link = link;
    options.dataFolder = parser.value(data);
    options.microphoneFile = parser.value(microphone);
#ifdef LUMORA_DEVELOPMENT
    options.testLesson = parser.value("lesson");
#endif
    options.config.server = parser.value(server);
    options.config.configFile = parser.value(config);
    options.config.country = parser.value(country).toUpper();
    options.config.testGroups = parser.values(testGroup);
    // Without the option the override keeps its default. The comparison minds case, so "Korean" is
    // refused.
    if (parser.isSet(edition)) {
        const QString name = parser.value(edition);
        if (name != "english" && name != "korean")
            return failure("The edition must be english or korean.");
        options.config.edition = name == "korean" ? LanguageType::Korean : LanguageType::English;
    }
    return options;
}
