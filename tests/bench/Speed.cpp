/*
 * Times the game's start, sign-in, frames and popups and takes its memory and idle CPU, as medians
 * over the runs and partly as ratios to a floor program. A Display supplies the screen and a
 * Runner starts programs on it: launch() polls a file of reported moments until a condition holds,
 * while play() waits for one test to end and takes its JSON line. measureSpeed() goes from the
 * floor to a learner prepared on the test server, then to launches, sign-ins, played cards, tours
 * and still screens, and gathers everything in a Figures for printing.
 */
#include "bench/Bench.h"
#include "engine/Moments.h"
#include "support/TestServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <thread>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Limits a single launch, from its start until its condition holds, and again the wait for it to
// end. Whole played tests have the longer PlayPatience.
constexpr auto Patience = 120s;
constexpr auto PlayPatience = 3600s;
constexpr auto PollInterval = 10ms;
constexpr auto MemorySettle = 500ms;
constexpr auto IdleSettle = 2s;
/// The game lets its idle motion rest once it has been left alone this long, and then a little for the last fade.
constexpr auto GameRestsAfter = 10s + 1s;
constexpr int SmallAccount = 100;
constexpr int BigAccount = 10000;
constexpr int EarlyCards = 20;
constexpr int MemoryWindow = 10;
constexpr double NanosecondsPerMillisecond = 1e6;

// Takes a copy, so that sorting leaves the caller's list in run order. An even count averages the
// middle two: 4, 1, 3, 2 gives 2.5. An empty list gives 0.
double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::ranges::sort(values);
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The nearest-rank percentile.
double percentile(QList<double> values, double share) {
    if (values.isEmpty())
        return 0;
    std::ranges::sort(values);
    // Of 150 values at a share of 0.99, the rank is 148.5 rounded up to 149, which is index 148.
    const auto rank = qsizetype(std::ceil(share * double(values.size())));
    // The clamp keeps a share of 0, whose rank would be 0, on the first value.
    return values[std::clamp<qsizetype>(rank - 1, 0, values.size() - 1)];
}

double milliseconds(qint64 nanoseconds) {
    return double(nanoseconds) / NanosecondsPerMillisecond;
}

/// Has the process end when this program ends, however that ends.
void endsWithUs(QProcess& process) {
    // The modifier runs in the child between fork and exec, and the request outlasts the exec. It
    // has to be installed before start() to have any effect.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

/// The display on which everything runs: the one in $DISPLAY, or an Xvfb of its own for as long as this lives.
class Display {
public:
    Display() {
        m_name = qEnvironmentVariable("DISPLAY");
        // With a display given, m_server is never started, so isOwn() stays false and the
        // destructor has nothing to stop.
        if (!m_name.isEmpty())
            return;
        endsWithUs(m_server);
        // With -displayfd 1, Xvfb picks a free display number itself and writes it to its standard
        // output once it accepts clients. Reading that line therefore gives the name and shows
        // that the server is ready: "99" becomes ":99".
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted() || !m_server.waitForReadyRead(int(Patience / 1ms)))
            throw std::runtime_error("Xvfb does not start; is it installed?");
        m_name = ':' + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~Display() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished();
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    QString name() const { return m_name; }
    bool isOwn() const { return m_server.state() != QProcess::NotRunning; }

private:
    QString m_name;
    QProcess m_server;
};

/// One start of a program, with the moments that it reported.
struct Launch {
    // In nanoseconds from Moments::now(), like the moments that are compared with it.
    qint64 started = 0;
    QHash<QString, qint64> moments;
    QList<std::pair<qint64, qint64>> waits; ///< Prescribed by the game's rules, as start and end.
    qint64 peakKb = 0;
    double homeCpuPercent = 0;     ///< Home has figures that move by themselves.
    double homeRestCpuPercent = 0; ///< Home again, once the game has been left alone long enough to rest.
    double stillCpuPercent = 0;    ///< The catalogue, where nothing moves.

    // A moment that was not reported reads as 0; has() tells the two apart.
    qint64 at(const QString& name) const { return moments.value(name); }
    /// The time between two moments, less the prescribed waits within it (counted once where they overlap).
    qint64 workBetween(qint64 from, qint64 to) const {
        // Each wait is first cut to the span asked for, and dropped if nothing of it is left, so
        // that waits before or after the span take nothing off.
        QList<std::pair<qint64, qint64>> spans;
        for (auto [start, end] : waits) {
            start = std::max(start, from);
            end = std::min(end, to);
            if (start < end)
                spans.append({start, end});
        }
        std::ranges::sort(spans);
        qint64 waited = 0;
        // `covered` is the end of what has been counted, which works because the spans are sorted
        // by start. From 0 to 100 with waits 10–40, 30–60 and 90–120, the parts are 30, 20 and 10,
        // so 60 is waited and 40 is work.
        qint64 covered = from;
        for (const auto& [start, end] : spans) {
            waited += std::max<qint64>(0, end - std::max(start, covered));
            covered = std::max(covered, end);
        }
        return to - from - waited;
    }
};

class Runner {
public:
    Runner(const Display& display, double idleSeconds) : m_display(display), m_idleSeconds(idleSeconds) {}

    /// Starts the program and ends it once `isDone` holds for what it has reported. With `measuresIdle` it first
    /// measures the CPU that it takes at home, then on the still screen that a link to the catalogue opens.
    Launch launch(const QString& program, const QStringList& arguments,
                  const std::function<bool(const Launch&)>& isDone, bool measuresIdle = false) const {
        // The program learns this file's name from LUMORA_MOMENTS and writes to it, while the
        // handle here reads along as it grows.
        QTemporaryFile momentsFile;
        if (!momentsFile.open())
            throw std::runtime_error("no room for a temporary file");
        QProcess process;
        endsWithUs(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display.name());
        environment.insert("LUMORA_MOMENTS", momentsFile.fileName());
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);

        Launch run;
        // Taken before start(), so that creating the process and loading the program count as part
        // of the start.
        run.started = Moments::now();
        process.start(program, arguments);
        if (!process.waitForStarted())
            throw std::runtime_error(program.toStdString() + " does not start");
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        for (;;) {
            // The process state is refreshed by waitForFinished() at the end of the loop, so a
            // program that has just ended still gets one last read before it counts as a failure.
            read(momentsFile, run);
            if (isDone(run))
                break;
            if (process.state() == QProcess::NotRunning || std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error(program.toStdString() + " ended or stalled before it was measured");
            // Serves as the pause between polls, and returns early if the program ends.
            process.waitForFinished(int(PollInterval / 1ms));
        }
        std::this_thread::sleep_for(MemorySettle);
        if (measuresIdle) {
            // This must come first, while home is freshly shown: the link further down leaves
            // home, and the wait before the resting measurement gives up the lively state.
            run.homeCpuPercent = cpuPercent(process.processId());
            // Only the rest of the waiting time is slept. With 5 idle seconds, about 0.5 + 2 + 5 =
            // 7.5 s have passed since home appeared, so some 3.5 s of the 11 remain.
            const auto untouched = std::chrono::nanoseconds(Moments::now() - run.at("home"));
            if (untouched < GameRestsAfter)
                std::this_thread::sleep_for(GameRestsAfter - untouched);
            run.homeRestCpuPercent = cpuPercent(process.processId());
            // As a link that a learner taps elsewhere, handed to the running game.
            QProcess link;
            // Needs "--data" and its value among the arguments, as the game's launches have them.
            // Without it, indexOf() gives -1 and the first argument would be taken.
            const QString data = arguments.value(arguments.indexOf("--data") + 1); // It leads the link to the game.
            link.start(program, {"--data", data, "lumora://english/playapp?message=course"});
            // The process that carries the link has to be done before the next measurement, or the
            // game might still be at home.
            link.waitForFinished();
            run.stillCpuPercent = cpuPercent(process.processId());
        }
        // Has to be read while the process lives, as its /proc entry goes away with it. The peak
        // includes the catalogue when idle CPU was measured.
        run.peakKb = peakKb(process.processId());
        process.terminate();
        if (!process.waitForFinished(int(Patience / 1ms)))
            process.kill();
        // Also waits for a killed process, so that the next launch does not overlap with this one.
        process.waitForFinished();
        return run;
    }

    /// Runs one test of the program to its end and gives its last line of output.
    QByteArray play(const QString& program, const QString& test, int cards = 0, double stillSeconds = 0) const {
        QProcess process;
        endsWithUs(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_display.name());
        environment.insert("LUMORA_BENCH_CARDS", QString::number(cards));
        environment.insert("LUMORA_BENCH_STILL_SECONDS", QString::number(stillSeconds));
        process.setProcessEnvironment(environment);
        // Errors go straight to the terminal, while standard output is kept here to be searched
        // for the result.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {"--gtest_brief=1", "--gtest_filter=Play." + test});
        // A failed test makes the exit code non-zero. The last 2000 characters of its output go
        // into the exception, as they would otherwise be lost.
        if (!process.waitForFinished(int(PlayPatience / 1ms)) || process.exitCode() != 0)
            throw std::runtime_error("the game could not be played: " + process.readAll().right(2000).toStdString());
        QByteArrayList lines = process.readAll().trimmed().split('\n');
        // The test framework may print lines of its own, so only those that open a JSON object are
        // kept. If none is left, value(-1) gives an empty array, which parses to an empty object.
        lines.removeIf([](const QByteArray& line) { return !line.startsWith('{'); });
        return lines.value(lines.size() - 1);
    }

private:
    // The file keeps its position between calls, so each poll goes on where the last one stopped
    // and adds to what `run` already holds.
    static void read(QFile& file, Launch& run) {
        while (file.canReadLine() || file.bytesAvailable() > 0) {
            const QByteArray line = file.readLine();
            if (!line.endsWith('\n')) { // Half written: read it again next time.
                file.seek(file.pos() - line.size());
                return;
            }
            // A moment is a name and a time, two words. A wait has four, of which the last two
            // count: "wait x 5 9" adds the span from 5 to 9. Other lines are ignored, and a moment
            // reported twice keeps its later time.
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.value(0) == "wait" && words.size() == 4)
                run.waits.append({words[2].toLongLong(), words[3].toLongLong()});
            else if (words.size() == 2)
                run.moments.insert(QString::fromLatin1(words[0]), words[1].toLongLong());
        }
    }

    // Gives nothing if the process is gone, which the callers turn into 0.
    static QByteArray procFile(qint64 pid, const char* name) {
        QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static qint64 peakKb(qint64 pid) {
        // VmHWM is the highest resident memory so far, in kB: "VmHWM:   51200 kB" gives 51200.
        for (const QByteArray& line : procFile(pid, "status").split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }

    /// User and system time so far, in clock ticks.
    static qint64 cpuTicks(qint64 pid) {
        const QByteArray stat = procFile(pid, "stat");
        // The fields after the name, which is in brackets and may hold blanks: utime and stime are the 12th and 13th.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();
    }

    // First lets the work of launching or changing screens die down, then compares the ticks at
    // both ends. At 100 ticks a second, 25 ticks over 5 s are 5 % of one core; a process busy on
    // several cores can exceed 100.
    double cpuPercent(qint64 pid) const {
        std::this_thread::sleep_for(IdleSettle);
        const qint64 before = cpuTicks(pid);
        const qint64 start = Moments::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(m_idleSeconds));
        // The measured time is used instead of the requested one, since a sleep may take longer
        // than asked.
        const double seconds = double(Moments::now() - start) / 1e9;
        return 100.0 * double(cpuTicks(pid) - before) / double(sysconf(_SC_CLK_TCK)) / seconds;
    }

    // Held by reference, so the display must outlive the runner.
    const Display& m_display;
    double m_idleSeconds;
};

bool has(const Launch& run, const char* moment) {
    return run.moments.contains(moment);
}

/// A learner who has signed in and been home once, as the journeys' learners are.
void makeReturningLearner(const Runner& runner, const QString& game, const QStringList& arguments, TestServer& server) {
    Server::Database& db = server.db();
    // Here the server's database tells when to stop, not the reported moments: the launch ends as
    // soon as a learner with a guid exists. The items below need that row, as they are inserted by
    // selecting from the learners.
    runner.launch(game, arguments, [&](const Launch&) {
        return db.value<int>("SELECT count(*) FROM learners WHERE guid <> ''").value_or(0) > 0;
    });
    constexpr std::array AvatarParts{10000001, 10010001, 10020003, 10030001, 10040001, 10060002};
    for (const int part : AvatarParts) {
        db.run("INSERT OR REPLACE INTO items (learner_id, item_index, count, is_equipped) SELECT id, ?, 1, 1 FROM "
               "learners",
               part);
    }
    // The second launch uses up the first visit home, so that the measured launches do not include
    // it.
    runner.launch(game, arguments, [](const Launch& run) { return has(run, "home"); });
}

/// Gives the learner this many card records, spread over the edition's courses.
void giveCardRecords(TestServer& server, int count) {
    Server::Database& db = server.db();
    // Earlier records go first, so the account holds exactly `count` and not the sum of the sizes
    // tried.
    db.run("DELETE FROM user_cards");
    // The numbers i run from 0 to count - 1 and are dealt out to four courses in turn: 100 records
    // make cards 1 to 25 in each, and i = 6 is card 2 of course 31. The recursion starts with a
    // row, so a count below 1 still inserts one.
    db.run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
           "INSERT INTO user_cards (learner_id, course, card, attributes) "
           "SELECT (SELECT id FROM learners), CASE i % 4 WHEN 0 THEN 5 WHEN 1 THEN 30 WHEN 2 THEN 31 ELSE 32 END, "
           "i / 4 + 1, 3 FROM n",
           count);
}

// The same results twice over: `keys` is what the JSON output holds, `rows` is the table for
// people, which has more figures but leaves out the grouping of the popups.
struct Figures {
    QJsonObject keys;
    QList<std::tuple<QString, double, QString, QString>> rows; ///< Name, value, limit, what.
};

void print(const Figures& figures, bool asJson) {
    if (asJson) {
        std::printf("%s\n", QJsonDocument(figures.keys).toJson(QJsonDocument::Indented).constData());
        return;
    }
    std::printf("%-34s %12s %8s  %s\n", "figure", "value", "at most", "what");
    for (const auto& [name, value, limit, what] : figures.rows)
        std::printf("%-34s %12.2f %8s  %s\n", qPrintable(name), value, qPrintable(limit), qPrintable(what));
}

} // namespace

int Bench::measureSpeed(const SpeedOptions& options) {
    // Set before any process starts, as the children copy this environment. Being declared first,
    // the folder is also removed last, after the display has shut down.
    const QTemporaryDir runtimeFolder;
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QString folder = QCoreApplication::applicationDirPath();
    const QString game = folder + "/lumora";
    const Display display;
    const Runner runner(display, options.idleSeconds);
    TestServer server;
    server.db().run("DELETE FROM notices"); // A returning learner has read the welcome.
    // All launches of the game share this folder, which lets the learner who signed in first be
    // the one who returns in later launches.
    const QTemporaryDir data;
    const QStringList arguments{"--data", data.path(), "--server", server.url()};

    QList<double> floorFrames, floorPeaks, frames, homes, idles, homeIdles, homeRests, launchPeaks;
    // The floor program's first frame and peak memory are the divisors of the ratios below, so it
    // is run as often as the game.
    for (int run = 0; run < options.runs; ++run) {
        const Launch floor =
            runner.launch(folder + "/lumora-bench-floor", {}, [](const Launch& l) { return has(l, "first_frame"); });
        floorFrames.append(milliseconds(floor.at("first_frame") - floor.started));
        floorPeaks.append(double(floor.peakKb));
    }

    makeReturningLearner(runner, game, arguments, server);
    const auto reachesHome = [](const Launch& run) { return has(run, "home"); };
    for (int run = 0; run < options.runs; ++run) {
        const Launch launch = runner.launch(game, arguments, reachesHome, true);
        frames.append(milliseconds(launch.at("first_frame") - launch.started));
        // Starts at the first frame, so this does not overlap with the figure above it. The waits
        // are taken off because no faster code could shorten them.
        homes.append(milliseconds(launch.workBetween(launch.at("first_frame"), launch.at("home"))));
        idles.append(launch.stillCpuPercent);
        homeIdles.append(launch.homeCpuPercent);
        homeRests.append(launch.homeRestCpuPercent);
        launchPeaks.append(double(launch.peakKb));
    }

    QHash<int, QList<double>> signIns;
    for (const int records : {SmallAccount, BigAccount}) {
        giveCardRecords(server, records);
        for (int run = 0; run < options.runs; ++run) {
            const Launch launch = runner.launch(game, arguments, reachesHome);
            signIns[records].append(milliseconds(launch.workBetween(launch.at("sign_in"), launch.at("home"))));
        }
    }

    QList<double> peaks, playHomes, frameP99s, popupP95s;
    for (int run = 0; run < options.runs; ++run) {
        const QJsonObject played =
            QJsonDocument::fromJson(runner.play(folder + "/lumora-bench-play", "HomeAndCards", options.cards)).object();
        QList<double> frameWork, popups;
        for (const QJsonValue value : played["frames_ms"].toArray())
            frameWork.append(value.toDouble());
        for (const QJsonValue value : played["popups_ms"].toArray())
            popups.append(value.toDouble());
        peaks.append(played["peak_kb"].toDouble());
        playHomes.append(played["home_kb"].toDouble());
        // Percentiles are taken within each run and their median over the runs later, so one
        // disturbed run cannot set the figure by itself.
        frameP99s.append(percentile(frameWork, 0.99));
        popupP95s.append(percentile(popups, 0.95));
    }

    const QString play = folder + "/lumora-bench-play";
    QList<double> tourPeaks, tourPopupP95s, battleP99s, jumpP99s, contestP99s;
    QHash<QString, QList<double>> tourPopups; // each popup's work, over the runs
    QHash<QString, QList<double>> stills;
    const auto values = [](const QJsonValue& array) {
        QList<double> list;
        for (const QJsonValue value : array.toArray())
            list.append(value.toDouble());
        return list;
    };
    for (int run = 0; run < options.runs; ++run) {
        const QJsonObject toured = QJsonDocument::fromJson(runner.play(play, "Tour")).object();
        const QList<double> popups = values(toured["popups_ms"]);
        const QJsonArray names = toured["popup_names"].toArray();
        // The two arrays run in parallel: entry n of popup_names names entry n of popups_ms. Times
        // under the same name end up in one list, over all runs.
        for (qsizetype popup = 0; popup < popups.size(); ++popup)
            tourPopups[names[popup].toString()].append(popups[popup]);
        tourPeaks.append(toured["peak_kb"].toDouble());
        tourPopupP95s.append(percentile(popups, 0.95));
        battleP99s.append(percentile(values(toured["battle_frames_ms"]), 0.99));
        jumpP99s.append(percentile(values(toured["jump_frames_ms"]), 0.99));
        contestP99s.append(percentile(values(toured["contest_frames_ms"]), 0.99));

        const QJsonObject still =
            QJsonDocument::fromJson(runner.play(play, "StillScreens", 0, options.idleSeconds)).object();
        const QJsonObject percents = still["still_percent"].toObject();
        for (auto screen = percents.begin(); screen != percents.end(); ++screen)
            stills[screen.key()].append(screen.value().toDouble());
    }

    // Memory rises and falls by a few per cent from one card to the next, so each end is the median of ten; and the
    // early end moves by as much from one run to the next, so the ratio is the median over the runs too.
    QList<double> lateMemoryRatios;
    // Zero late cards skip the loop, which leaves the ratio at 0 and its row out of the table.
    for (int run = 0; options.lateCards > 0 && run < options.runs; ++run) {
        const QJsonArray memory =
            QJsonDocument::fromJson(runner.play(play, "HomeAndCards", options.lateCards)).object()["rss_kb"].toArray();
        // The median of the ten entries before `last`: around(200) takes indexes 190 to 199,
        // around(20) takes 10 to 19, and around(7) has only 0 to 6.
        const auto around = [&memory](qsizetype last) {
            QList<double> values;
            for (qsizetype card = std::max<qsizetype>(last - MemoryWindow, 0); card < last; ++card)
                values.append(memory[card].toDouble());
            return median(values);
        };
        // With 20 entries or fewer, both windows are the same and the ratio is 1.
        lateMemoryRatios.append(around(memory.size()) / around(std::min<qsizetype>(EarlyCards, memory.size())));
    }
    const double lateMemoryRatio = lateMemoryRatios.isEmpty() ? 0 : median(lateMemoryRatios);

    Figures figures;
    // A limit decides where a figure goes: with one it enters the JSON too, rounded to three
    // decimals, without one only the table. The limit is text to be shown and is not compared with
    // the value.
    const auto add = [&](const char* key, double value, const QString& limit, const QString& what) {
        if (!limit.isEmpty())
            figures.keys.insert(key, std::round(value * 1000) / 1000);
        // The key is copied into a QString here, so callers may pass the qPrintable() of a
        // temporary.
        figures.rows.append({key, value, limit, what});
    };
    const QString on =
        QString("%1 runs on %2%3").arg(options.runs).arg(display.name(), display.isOwn() ? " (Xvfb)" : "");
    add("first_frame_ratio", median(frames) / median(floorFrames), "1.5", "start to first frame, over the floor's");
    add("home_overhead_ms", median(homes), "300", "first frame to a usable home, less the prescribed waits");
    add("peak_memory_ratio", median(peaks) / median(floorPeaks), "1.7",
        QString("peak over home and %1 cards, over the floor's").arg(options.cards));
    add("frame_p99_ms", median(frameP99s), "4", "main-thread work in a frame, scrolling home and in lessons");
    add("popup_open_p95_ms", median(popupP95s), "16", "tap to a built popup");
    add("idle_cpu_percent", median(idles), "1", "CPU of one core, on the still catalogue");
    add("tour_peak_memory_ratio", median(tourPeaks) / median(floorPeaks), "2.0",
        "peak over a tour of battles, quiz games, other learners and events, over the floor's");
    add("tour_popup_open_p95_ms", median(tourPopupP95s), "16", "tap to a built popup, over the tour's popups");
    add("battle_frame_p99_ms", median(battleP99s), "4", "main-thread work in a frame, in a robot battle");
    add("jump_frame_p99_ms", median(jumpP99s), "4", "the same, in a word-jump game");
    add("contest_frame_p99_ms", median(contestP99s), "4", "the same, in the matched quiz");
    // The first of each pair must match a key in still_percent, as it also looks up the values. A
    // screen missing there gives an empty list and so shows as 0.
    for (const auto& [screen, name] :
         {std::pair{"battle_lobby", "the battle lobby"}, std::pair{"quiz_hub", "the quiz hub"},
          std::pair{"board", "the board"}, std::pair{"chat", "a chat"}})
        add(qPrintable(QString("still_%1_cpu_percent").arg(screen)), median(stills.value(screen)), "1",
            QString("CPU of one core on %1, untouched until the game rests").arg(name));
    // Close to 1 means that signing in hardly depends on how many records the account has.
    add("big_account_ratio", median(signIns[BigAccount]) / median(signIns[SmallAccount]), "1.2",
        "sign-in to home, 10,000 card records over 100");
    if (options.lateCards > 0)
        add("memory_200_over_20_cards", lateMemoryRatio, "1.05",
            QString("resident memory about %1 cards in over that about %2 in")
                .arg(options.lateCards)
                .arg(std::min(EarlyCards, options.lateCards)));
    // From here on the figures have no limit; they are the absolute values behind the ratios, or
    // background to them.
    add("floor_first_frame_ms", median(floorFrames), {}, on);
    add("first_frame_ms", median(frames), {}, "the game's start to first frame");
    add("floor_peak_mb", median(floorPeaks) / 1024, {}, "the floor's peak resident memory");
    add("peak_mb", median(peaks) / 1024, {}, "the game's, over home and the cards");
    add("home_peak_mb", median(launchPeaks) / 1024, {}, "the game's own process, once home and still");
    add("played_home_mb", median(playHomes) / 1024, {}, "the played game's resident memory when home first shows");
    add("home_cpu_percent", median(homeIdles), {}, "CPU of one core at home, whose figures move");
    add("home_rest_cpu_percent", median(homeRests), {}, "the same, once nothing has been touched for a while");
    add("sign_in_100_ms", median(signIns[SmallAccount]), {}, "sign-in to home, less the prescribed waits");
    add("sign_in_10000_ms", median(signIns[BigAccount]), {}, "the same with 10,000 card records");
    add("tour_peak_mb", median(tourPeaks) / 1024, {}, "the played game's peak over the tour");
    QJsonObject popupFigures;
    for (auto popup = tourPopups.cbegin(); popup != tourPopups.cend(); ++popup)
        popupFigures.insert(popup.key(), std::round(median(popup.value()) * 100) / 100);
    // A QJsonObject keeps its keys sorted, so the popups are listed by name, whereas the hash they
    // come from has no fixed order.
    for (auto popup = popupFigures.begin(); popup != popupFigures.end(); ++popup)
        add(qPrintable(popup.key()), popup.value().toDouble(), {}, "the tour's tap to this popup, built, in ms");
    // Added by hand, since the popups have no limits and add() would have kept them out of the
    // JSON. They form one nested object.
    figures.keys.insert("tour_popups_ms", popupFigures);
    print(figures, options.asJson);
    // Success means that everything was measured, whatever the figures are. Failures on the way
    // arrive as exceptions.
    return EXIT_SUCCESS;
}
