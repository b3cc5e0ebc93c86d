/*
 * Starts the local server from its command line and keeps it running until a signal asks it to
 * stop. main() reads the options, then either lists the unserved operations or calls serve(),
 * which sets up the process, the data folder, the service and the HTTP server in that order. The
 * port is printed once it is bound, and the main thread then waits for the signal while another
 * one serves. Failures travel as exceptions to main(), which turns them into exit codes.
 */
#include "core/AppConfig.h"
#include "core/DataFolder.h"
#include "core/TestGroupText.h"
#include "core/WallClock.h"
#include "server/Database.h"
#include "server/accounts/TestGroups.h"
#include "server/http/HttpServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QUrl>

#include <array>
#include <climits>

#include <csignal>
#include <iostream>
#include <limits>
#include <thread>

namespace {

/// The address and port cannot be had, which a caller may mend by choosing another port.
struct CannotListen : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command line after checking. Port 0 asks for any free port, an empty publicUrl has the
// address worked out from host and port, and 0 maintenance minutes mean none.
struct Options {
    QString host;
    int port = 0;
    QString dataFolder;
    QString contentFolder;
    LanguageType edition = LanguageType::English;
    bool exitsWithParent = false;
    bool hasTestControl = false;
    bool isDevelopment = false;
    bool isUnlimited = false;
    QString publicUrl;
    bool listsUnserved = false;
    int maintenanceMinutes = 0;
    QList<Server::TestGroups::Group> testGroups;
};

// Checks what can be judged from the text alone and throws a runtime_error on a bad value. Whether
// the port can be had, and whether the public URL is usable, only shows in serve().
Options readOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QString("Lumora's local server. Its first line of output is the port that it listens on. It exits with %1 if "
                "it cannot listen on that address and port, and with %2 if it fails otherwise.")
            .arg(Server::CannotListenExit)
            .arg(EXIT_FAILURE));
    parser.addHelpOption();
    parser.addOptions({
        {"port", "Listen on port N (default: any free one).", "N", "0"},
        {"host", "Listen on ADDRESS (default: this machine only).", "ADDRESS", "127.0.0.1"},
        {"data", "Keep the database in DIR (default: $XDG_DATA_HOME/lumora/server).", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/lumora/server"},
        {"content", "Serve DIR below /content/ (default: the sample courses).", "DIR",
         QCoreApplication::applicationDirPath() + "/../content"},
        {"edition", "The language that is learned. Each has its own database.", "english|korean", "english"},
        {"exit-with-parent", "Stop when the process that started the server ends."},
        {"test-control", "Let anyone set the clock and inject faults below /test/."},
        {"development", "Be a development server: run the testers' console, and take a sign-in provider's token "
                        "on trust."},
        {"public-url",
         "Give learners the content at URL, as other machines reach this one (default: http://ADDRESS:N "
         "of --host and the port, or this machine's name if it listens on every address).",
         "URL"},
        {"unlimited", "Let every address make as many accounts and short links, fail to sign in as often, and hold "
                      "as many workers as it likes: for tests and measurements."},
        {"list-unserved", "Print the operations that have no rules yet, and stop."},
        {"maintenance", "Be under maintenance for the next N minutes: games that start meanwhile stop at its notice.",
         "N"},
        {"test-group",
         "Put every learner in GROUP of the test TITLE, in place of the group that the database gives them, as the "
         "game's option of the same name does; FILE is the tutorial's. May be given more than once.",
         "TITLE=GROUP[:FILE]"},
    });
    // Ends the program by itself after --help or on an unknown option, so the checks below see
    // only options declared above.
    parser.process(application);

    bool isPort = false;
    // toUShort() does the range check as well: 70000 does not fit 16 bits and leaves isPort false,
    // as does text that is no number.
    const int port = parser.value("port").toUShort(&isPort);
    const QString edition = parser.value("edition");
    if (!isPort)
        throw std::runtime_error("the port must be a number from 0 to 65535");
    // Starts out true when the option is absent, which skips the parsing. Otherwise toInt()
    // decides: "ten" fails there, "-5" is read but refused by the check for negative numbers, and
    // "0" passes.
    bool isMinutes = !parser.isSet("maintenance");
    const int maintenanceMinutes = isMinutes ? 0 : parser.value("maintenance").toInt(&isMinutes);
    if (!isMinutes || maintenanceMinutes < 0)
        throw std::runtime_error("the maintenance lasts a whole number of minutes");
    if (edition != "english" && edition != "korean")
        throw std::runtime_error("the edition must be english or korean");
    QList<Server::TestGroups::Group> testGroups;
    for (const QString& text : parser.values("test-group")) {
        const auto group = TestGroupText::parse(text);
        if (!group)
            throw std::runtime_error("the test group \"" + text.toStdString() + "\" is not " + TestGroupText::Form);
        testGroups.append(*group);
    }
    // Designated initializers must follow the order in which Options declares its fields, so a new
    // field goes in the same place in both.
    return {.host = parser.value("host"),
            .port = port,
            .dataFolder = parser.value("data"),
            .contentFolder = parser.value("content"),
            .edition = edition == "korean" ? LanguageType::Korean : LanguageType::English,
            .exitsWithParent = parser.isSet("exit-with-parent"),
            .hasTestControl = parser.isSet("test-control"),
            .isDevelopment = parser.isSet("development"),
            .isUnlimited = parser.isSet("unlimited"),
            .publicUrl = parser.value("public-url"),
            .listsUnserved = parser.isSet("list-unserved"),
            .maintenanceMinutes = maintenanceMinutes,
            .testGroups = testGroups};
}

/// Holds back the signals that ask for an end, in every thread started later, so that one can wait for them.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    // A new thread inherits the mask of the one that starts it, so this has to run before any
    // other thread exists. A thread without the mask could take the signal, whose default action
    // ends the process at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

/// Where other machines find this one. The Host header of a request is not trusted for it.
QString publicUrlOf(const Options& options, int port) {
    // A given URL must be absolute, with a host. Query, fragment and trailing slash are cut off: a
    // path of /lumora/ with a query after it becomes /lumora.
    if (!options.publicUrl.isEmpty()) {
        const QUrl url(options.publicUrl, QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") || url.host().isEmpty())
            throw std::runtime_error("the public URL must be an http or https address");
        return url.adjusted(QUrl::StripTrailingSlash | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    }
    QString host = options.host;
    // These stand for every address of this machine and are nothing that another one could connect
    // to, so the machine's name takes their place, or localhost if it cannot be read.
    if (host == "0.0.0.0" || host == "::" || host.isEmpty()) {
        // One char more than the longest name, and zeroed, so that the text is terminated even if
        // the name fills the rest.
        std::array<char, HOST_NAME_MAX + 1> name{};
        host = gethostname(name.data(), name.size()) == 0 ? QString::fromLocal8Bit(name.data()) : "localhost";
    }
    // Built from its parts so that QUrl puts the brackets around an IPv6 host, which joining
    // strings would not.
    QUrl url;
    url.setScheme("http");
    url.setHost(host);
    url.setPort(port);
    return url.toString();
}

void serve(const Options& options) {
    const sigset_t stopSignals = blockStopSignals();
    // Comes after the signals are blocked, so the SIGTERM sent at the parent's end waits for
    // sigwait() below and leads to the same orderly stop as one sent by hand.
    if (options.exitsWithParent)
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Has to precede the creation of the data folder and database: files and folders made from
    // here on give no access to group or others, so a file asked for with 0666 gets 0600.
    umask(S_IRWXG | S_IRWXO);
    if (!DataFolder::set(options.dataFolder))
        throw std::runtime_error("the data folder " + options.dataFolder.toStdString() + " cannot be created");

    AppConfig::Instance().AppType = options.edition;
    Server::TestGroups::setForEveryone(options.testGroups);
    const QString databasePath = DataFolder::filePath(AppConfig::editionFolder(options.edition) + ".sqlite");
    Server::Service service(databasePath, options.contentFolder, options.isDevelopment, options.isUnlimited);
    if (options.maintenanceMinutes > 0) {
        // With 10 minutes the row runs from now to now + 600. The factor 60LL makes the product 64
        // bits wide, so a large number of minutes does not overflow int.
        const qint64 now = WallClock::unixSeconds();
        Server::Database(databasePath)
            .run("INSERT INTO maintenance VALUES (?, ?, 0)", now, now + options.maintenanceMinutes * 60LL);
    }
    // Every learner of a measurement from one machine comes from one address, which may then hold every worker.
    const int workersPerAddress = options.isUnlimited ? INT_MAX : 0;
    Server::HttpServer server(service, options.hasTestControl, 256, 0, workersPerAddress);
    const std::optional<int> port = server.bind(options.host, options.port);
    if (!port)
        throw CannotListen("cannot listen on that address and port");
    // Needs the port that bind() returned, as the one asked for may have been 0. A bad public URL
    // throws here, before a port has been printed.
    server.setPublicUrl(publicUrlOf(options, *port));
    // std::endl also flushes, without which a process reading the port through a pipe could wait
    // for it in vain.
    std::cout << *port << std::endl;

    // Declared after the server, so it is destroyed, and thereby joined, while the server still
    // exists. The join returns only when run() does, which is why stop() must be called before the
    // scope ends.
    const std::jthread listener(&Server::HttpServer::run, &server);
    int signal = 0;
    // Takes the pending signal without a handler, so the shutdown runs as ordinary code and the
    // destructors of server and service are reached.
    sigwait(&stopSignals, &signal);
    server.stop();
}

// Uses an SQLite database in memory and no content folder, so listing leaves no file behind and
// needs no data folder.
void listUnserved() {
    for (const QString& address : Server::Service(":memory:", {}).unserved())
        std::cout << address.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) try {
    // Must exist before the options are read, since the default content folder is found from the
    // application's own path.
    const QCoreApplication application(argc, argv);
    const Options options = readOptions(application);
    if (options.listsUnserved)
        listUnserved();
    else
        serve(options);
    return EXIT_SUCCESS;
} catch (const CannotListen& error) {
    // This handler must stay ahead of the one for std::exception, a base of CannotListen, which
    // would otherwise catch it and give the general exit code.
    std::cerr << "lumora-server: " << error.what() << '\n';
    return Server::CannotListenExit;
} catch (const std::exception& error) {
    std::cerr << "lumora-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
