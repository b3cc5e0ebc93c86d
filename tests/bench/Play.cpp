// Plays the game as the speed figures need it, the game linked in, drawing on the display that it is given, driven as
// the journeys drive it, because only the game's own model knows a question's answer. Each test prints one JSON
// object. Play.HomeAndCards scrolls home, opens its popups and plays cards to their result:
//   frames_ms     the main thread's work (its processor time) for each frame while scrolling home and playing
//                 lessons, drawing and blocking sends left out
//   popups_ms     the main thread's work from each tap to the popup that it opened, built, counted in the same way:
//                 the waits for the server's answer and for animations are left out. Each tap comes after a look at
//                 the screen, as a learner's does, in which the game may make ready what it is idle for
//   home_kb       the resident memory once home is first shown
//   peak_kb       the peak resident memory once home and the cards are done
//   rss_kb        the resident memory after each card
// Play.Tour goes through the screens of battles, the cards, the exam and the placement test, quiz games, other learners
// and events, and comes back the next day for the attendance and a word jump:
//   popups_ms     as above, for each popup on the way; for the attendance, which the game opens by itself on arrival,
//                 the work of the frames that build it after the one that opens it
//   popup_names   the popup that each of them opened
//   battle_frames_ms, jump_frames_ms, contest_frames_ms
//                 each frame's work, as above, while a robot battle, a word-jump game and the matched quiz play
//   peak_kb       the peak resident memory over the tour
// Play.StillScreens runs the game on the real clock and leaves each of a few screens untouched, until the game rests
// its idle motion, and then a while longer:
//   still_percent for each screen, the process's processor time over that while, in per cent of one core
//   still_frames  for each screen, the frames that the game ran meanwhile
//
// LUMORA_BENCH_CARDS says how many cards to play (10 by default); LUMORA_BENCH_STILL_SECONDS how long each still screen
// is measured (5 by default). With LUMORA_BENCH_MEMORY_LOG naming a file, Play.HomeAndCards and Play.Tour write to it a
// line at each frame's start and end, with each card's frames' work (the tour's phase names the popup last opened), and
// at each step of a scene change (changing, the old scene gone, the new one started) and of drawing (sync, render,
// rendered): the resident memory and its peak, and where the peak rises, the scene changes or a frame is drawn, the
// resident memory's anonymous and file pages and the allocator's heap in use, free and mapped, all in kB, with the
// popups that are open. Writing it costs some memory and time of its own: the figures printed are not those to quote.
// With LUMORA_BENCH_STOP_AT also set to a line's phase, step and scene, as "card10_home rendered Building", the play
// ends at once where it writes that line, after the count of the objects then alive under the window and the script
// engine, by the view's file that made them (or their class): under a heap profiler, what is left allocated is what was
// live at that instant.

#include "core/WallClock.h"
#include "engine/Drawing.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ThreadTime.h"
#include "engine/Views.h"
#include "games/jump/VocaJumpManager.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "lab/Popup_Survey.h"
#include "model/MyAccount.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyBattle.h"
#include "support/JourneyContest.h"
#include "support/JourneyFriends.h"
#include "support/JourneyGames.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/popup/Stillness.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QSet>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int DefaultCards = 10;
constexpr int CourseCards = 36;
constexpr int PopupRounds = 5;
constexpr int Scrolls = 3;
/// How long a learner looks at the screen before the next tap, in seconds.
constexpr double LookBeforeTap = 2;
constexpr double NanosecondsPerMillisecond = 1e6;
constexpr int TourCards = 18; ///< Enough for battles and the matched quiz.
constexpr int ContestRounds = 6;
constexpr int JumpWords = 8;
/// How long a friend whom the computer plays takes to accept a battle, in seconds of the server's clock.
constexpr double FriendAnswers = 4;
constexpr double DefaultStillSeconds = 5;
/// The game rests its idle motion once it has been left alone this long, and then a little for the last fade.
constexpr double GameRestsAfter = Stillness::RestAfterSeconds + 1;

/// Times the input that the driver hands to the window, which the window handles outside any frame.
class PlayApplication : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    qint64 takeInputWork() { return std::exchange(m_inputWork, 0); }

    bool notify(QObject* receiver, QEvent* event) override {
        if (!receiver->isWindowType() || !(event->isPointerEvent() || event->isInputEvent()))
            return QGuiApplication::notify(receiver, event);
        const qint64 start = threadTime();
        const bool handled = QGuiApplication::notify(receiver, event);
        m_inputWork += threadTime() - start;
        return handled;
    }

private:
    qint64 m_inputWork = 0;
};

/// The "Key: value kB" lines of one of the process's files under /proc, by key.
QHash<QByteArray, qint64> kbFields(const char* path) {
    QFile file(path);
    QHash<QByteArray, qint64> fields;
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    for (const QByteArray& row : file.readAll().split('\n')) {
        const qsizetype colon = row.indexOf(':');
        if (colon > 0)
            fields.insert(row.left(colon), row.mid(colon + 1).trimmed().split(' ').first().toLongLong());
    }
    return fields;
}

/// `kind` is "VmHWM" or "VmRSS".
qint64 memoryKb(const char* kind) {
    return kbFields("/proc/self/status").value(kind);
}

/// Signs in as that learner, a returning one, with the peak of memory counted from here: the first sign-in that makes
/// the learner, in this same process, is no part of what a returning learner's game holds. What that first game
/// freed goes back to the system first, as it would have gone with a process of its own.
void signInReturning(JourneyDriver& app, const LearnerSetup& learner) {
    makeLearner(app, learner);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    // Where the system cannot reset it, the peak still counts that first game, and so tells of more than there is.
    QFile peak("/proc/self/clear_refs");
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1 || !peak.flush())
        qWarning("the peak of memory could not be reset: %s", qPrintable(peak.errorString()));
    app.signIn(learner.arguments);
}

/// Adds each frame's work, drawing and blocking sends taken away, while it is on; and all of it to a total.
class FrameRecorder {
public:
    FrameRecorder(JourneyDriver& app, PlayApplication& application) : m_app(app), m_application(application) {
        app.onFrameWork = [this](qint64 busy) { add(busy); };
    }
    FrameRecorder(const FrameRecorder&) = delete;
    FrameRecorder& operator=(const FrameRecorder&) = delete;
    /// The frames that the game runs as it ends, after a failure too, are no longer told.
    ~FrameRecorder() { m_app.onFrameWork = nullptr; }

    /// Where each frame's work goes while it is set.
    QJsonArray* into = nullptr;
    /// Told each frame's work, once it is counted, while it is set.
    std::function<void(qint64)> onFrame;
    qint64 total = 0;

private:
    void add(qint64 busy) {
        const Moments& moments = Engine::moments();
        const qint64 drawing = moments.drawingTime() - std::exchange(m_drawing, moments.drawingTime());
        const qint64 blocked = moments.blockedTime() - std::exchange(m_blocked, moments.blockedTime());
        const qint64 work = std::max<qint64>(busy + m_application.takeInputWork() - drawing - blocked, 0);
        total += work;
        if (into)
            into->append(double(work) / NanosecondsPerMillisecond);
        if (onFrame)
            onFrame(work);
    }

    JourneyDriver& m_app;
    PlayApplication& m_application;
    qint64 m_drawing = 0;
    qint64 m_blocked = 0;
};

bool isOpen(const QString& popup) {
    return std::ranges::any_of(PopupBaseManager::PopupList(),
                               [&](const PopupBaseImpl* open) { return open->name() == popup; });
}

/// Does what opens the popup and gives the work until it has been built, past any spinner shown while its content
/// comes. With `pastAnimation` the frames that begin while the game takes no touch, before the popup opens, are left
/// out: an animation on the way to the popup, as home's scroll to the row whose button was tapped, is not its work.
double timeOpening(JourneyDriver& app, FrameRecorder& recorder, const std::function<void()>& open, const QString& popup,
                   bool pastAnimation = false) {
    app.step(LookBeforeTap);
    const qint64 before = Moments::now();
    const qint64 workBefore = recorder.total;
    qint64 leftOut = 0;
    {
        bool wasBlocked = false;
        bool hasOpened = false;
        std::optional<QScopedValueRollback<std::function<void(qint64)>>> hook;
        if (pastAnimation) {
            hook.emplace(recorder.onFrame, [&](qint64 frameWork) {
                hasOpened = hasOpened || isOpen(popup);
                if (wasBlocked && !hasOpened)
                    leftOut += frameWork;
                wasBlocked = !PopupBaseManager::Instance().isInputEnabled();
            });
        }
        open();
        app.waitUntil([&] { return app.isShown(popup) && Engine::moments().last("popup_built") > before; }, popup);
    }
    const double milliseconds = double(recorder.total - workBefore - leftOut) / NanosecondsPerMillisecond;
    app.waitUntil([&] { return !app.isWaiting(); }, popup + "'s content");
    return milliseconds;
}

double timeTap(JourneyDriver& app, FrameRecorder& recorder, const QString& button, const QString& popup) {
    return timeOpening(app, recorder, [&] { app.tap(button); }, popup);
}

/// Taps the button and gives the work until the popup that it opens has been built. Then goes back home.
double timePopup(JourneyDriver& app, FrameRecorder& recorder, const QString& button, const QString& popup) {
    const double milliseconds = timeTap(app, recorder, button, popup);
    app.backToHome();
    return milliseconds;
}

/// Writes the memory's timeline, as LUMORA_BENCH_MEMORY_LOG asks.
class MemoryLog {
public:
    explicit MemoryLog(QQuickWindow& window) {
        m_file.setFileName(qEnvironmentVariable("LUMORA_BENCH_MEMORY_LOG"));
        if (m_file.fileName().isEmpty() || !m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        m_started = Moments::now();
        QObject::connect(&GameClock::instance(), &GameClock::frameStarted, &m_context, [this] { write("frame"); });
        QObject::connect(&GameClock::instance(), &GameClock::frameEnding, &m_context, [this] { write("frame_end"); });
        SceneManager& scenes = Engine::scenes();
        QObject::connect(&scenes, &SceneManager::sceneChanging, &m_context,
                         [this](const QString& name) { write("changing_to_" + name, true); });
        QObject::connect(&scenes, &SceneManager::sceneLoaded, &m_context,
                         [this](const QString& name) { write("loaded_" + name, true); });
        QObject::connect(&scenes, &SceneManager::sceneStarted, &m_context,
                         [this](const QString& name) { write("started_" + name, true); });
        // The steps of drawing a frame, which the window takes after the frame's end.
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &m_context, [this] { write("sync", true); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::beforeRendering, &m_context, [this] { write("render", true); },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::afterRendering, &m_context, [this] { write("rendered", true); },
            Qt::DirectConnection);
    }
    MemoryLog(const MemoryLog&) = delete;
    MemoryLog& operator=(const MemoryLog&) = delete;

    /// Where the play is, for the lines that follow.
    QString phase;

    bool isOn() const { return m_file.isOpen(); }

    void write(const QString& event, bool withSplit = false) {
        if (!m_file.isOpen())
            return;
        const qint64 rss = memoryKb("VmRSS");
        const qint64 peak = memoryKb("VmHWM");
        withSplit = withSplit || peak > m_peak;
        m_peak = peak;
        QString popups;
        for (const PopupBaseImpl* popup : PopupBaseManager::PopupList())
            popups += (popups.isEmpty() ? "" : ",") + popup->name();
        QString line = QString("%1 %2 %3 %4 rss=%5 hwm=%6")
                           .arg(double(Moments::now() - m_started) / NanosecondsPerMillisecond, 0, 'f', 1)
                           .arg(phase, event, Engine::scenes().activeSceneName())
                           .arg(rss)
                           .arg(peak);
        if (withSplit) {
            const QHash<QByteArray, qint64> fields = kbFields("/proc/self/smaps_rollup");
            line += QString(" anon=%1 file=%2")
                        .arg(fields.value("Anonymous"))
                        .arg(fields.value("Rss") - fields.value("Anonymous"));
#ifdef __GLIBC__
            const struct mallinfo2 heap = mallinfo2();
            line += QString(" heap_used=%1 heap_free=%2 heap_mmap=%3")
                        .arg(heap.uordblks / 1024)
                        .arg(heap.fordblks / 1024)
                        .arg(heap.hblkhd / 1024);
#endif
        }
        line += " [" + popups + "]\n";
        m_file.write(line.toUtf8());
        m_file.flush();
        if (m_stopAt == phase + ' ' + event + ' ' + Engine::scenes().activeSceneName()) {
            writeLiveObjects();
            _exit(0);
        }
    }

private:
    /// How many objects are alive, by the view's file that made them or else by their class.
    void writeLiveObjects() {
        QHash<QString, int> counts;
        QSet<QObject*> seen;
        const std::function<void(QObject*)> count = [&](QObject* object) {
            if (!object || seen.contains(object))
                return;
            seen.insert(object);
            const QQmlContext* context = qmlContext(object);
            ++counts[context ? context->baseUrl().fileName() : QString(object->metaObject()->className())];
            for (QObject* child : object->children())
                count(child);
            if (auto* item = qobject_cast<QQuickItem*>(object)) {
                for (QQuickItem* child : item->childItems())
                    count(child);
            }
        };
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                count(quick->contentItem());
        }
        for (QObject* object : Engine::views().qmlEngine().children())
            count(object);
        for (auto made = counts.cbegin(); made != counts.cend(); ++made)
            m_file.write(QString("alive %1 %2\n").arg(made.value()).arg(made.key()).toUtf8());
        m_file.flush();
    }

    QFile m_file;
    QObject m_context;
    const QString m_stopAt = qEnvironmentVariable("LUMORA_BENCH_STOP_AT");
    qint64 m_started = 0;
    qint64 m_peak = 0;
};

TEST(Play, HomeAndCards) {
    auto& application = static_cast<PlayApplication&>(*qGuiApp);
    JourneyDriver app;
    app.draws = true;
    signInReturning(app, {.studied = 1});
    MemoryLog memoryLog(app.window());
    memoryLog.phase = "home";
    const qint64 homeKb = memoryKb("VmRSS");
    FrameRecorder recorder(app, application);

    QJsonArray frames;
    recorder.into = &frames;
    for (int scroll = 0; scroll < Scrolls; ++scroll) {
        app.drag("sv_Building", {0, 900}, 0.5);
        app.step(0.5);
        app.drag("sv_Building", {0, -900}, 0.5);
        app.step(0.5);
    }
    recorder.into = nullptr;

    QJsonArray popups;
    for (int round = 0; round < PopupRounds; ++round) {
        for (const auto& [button, popup] :
             {std::pair{"bt_Start", "Popup_ReadyLearning1"}, std::pair{"bt_Course", "Popup_UGUI_Course"},
              std::pair{"tg_Lock", "Popup_UGUI_MessageBox"}})
            popups.append(timePopup(app, recorder, button, popup));
    }

    const int cards = qEnvironmentVariableIsSet("LUMORA_BENCH_CARDS")
                          ? qEnvironmentVariableIntValue("LUMORA_BENCH_CARDS")
                          : DefaultCards;
    QJsonArray memory;
    recorder.into = &frames;
    if (memoryLog.isOn())
        recorder.onFrame = [&](qint64 work) {
            memoryLog.write(QString("work=%1ms").arg(double(work) / NanosecondsPerMillisecond, 0, 'f', 2));
        };
    for (int card = 0; card < cards; ++card) {
        memoryLog.phase = QString("card%1_start").arg(card + 1);
        startLesson(app, {.card = card % CourseCards + 1});
        memoryLog.phase = QString("card%1_play").arg(card + 1);
        playToResult(app);
        memoryLog.phase = QString("card%1_home").arg(card + 1);
        returnHome(app);
        memory.append(memoryKb("VmRSS"));
    }
    recorder.into = nullptr;

    const QJsonObject figures{{"frames_ms", frames},
                              {"popups_ms", popups},
                              {"home_kb", homeKb},
                              {"peak_kb", memoryKb("VmHWM")},
                              {"rss_kb", memory}};
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
}

/// The popups of the tour, each with what it took from the tap that opened it.
class PopupLog {
public:
    PopupLog(JourneyDriver& app, FrameRecorder& recorder) : m_app(app), m_recorder(recorder) {}

    QJsonArray times;
    QJsonArray names;
    /// Where the memory's timeline goes, if anywhere: its phase names the popup last opened.
    MemoryLog* memoryLog = nullptr;

    void opening(const std::function<void()>& open, const QString& popup, bool pastAnimation = false) {
        if (memoryLog)
            memoryLog->phase = popup;
        times.append(timeOpening(m_app, m_recorder, open, popup, pastAnimation));
        names.append(popup);
    }
    void tap(const QString& button, const QString& popup) {
        opening([&] { m_app.tap(button); }, popup);
    }
    /// A button that moves home to its row before it opens the popup, a move whose frames are left out.
    void tapPastHomesMove(const QString& button, const QString& popup) {
        opening([&] { m_app.tap(button); }, popup, true);
    }
    /// From home and back home.
    void visit(const QString& button, const QString& popup) {
        tap(button, popup);
        m_app.backToHome();
    }
    void visitFromMenu(const QString& button, const QString& popup) {
        m_app.tap("bt_FloatingPlusButton");
        visit(button, popup);
    }
    /// A popup that the game opens by itself, untapped, while `arrive` brings the learner home: the work of the frames
    /// in which the game builds it, as it builds a popup that it opens untapped, until it has been built. The frame
    /// that opens it is left out, being the arrival's, whose own work it holds.
    void arrival(const std::function<void()>& arrive, const QString& popup) {
        qint64 work = 0;
        qint64 frameStart = Moments::now();
        qint64 openedBy = 0;
        bool isBuilt = false;
        // Only while this runs, which a failure of the arrival or of the wait may end.
        const QScopedValueRollback<std::function<void(qint64)>> hook(m_recorder.onFrame, [&](qint64 frameWork) {
            if (openedBy && !isBuilt)
                work += frameWork;
            if (!openedBy && isOpen(popup))
                openedBy = frameStart;
            if (openedBy)
                isBuilt = m_app.isShown(popup) && Engine::moments().last("popup_built") > openedBy;
            frameStart = Moments::now();
        });
        arrive();
        m_app.waitUntil([&] { return isBuilt; }, popup);
        times.append(double(work) / NanosecondsPerMillisecond);
        names.append(popup);
    }

private:
    JourneyDriver& m_app;
    FrameRecorder& m_recorder;
};

/// Plays a training battle against the first robot, right answers only, to its result; then one against the first
/// friend whom the battle's invitation lists, whom the computer plays, and back home.
void playBattles(JourneyDriver& app, PopupLog& popups, FrameRecorder& recorder, QJsonArray& frames) {
    app.tap("bt_Battle");
    app.waitFor("BattleUILobby/bt_Random");
    app.waitUntil([&] { return !app.isWaiting(); }, "the lobby's answer");
    popups.tap("bt_PVE", "Popup_UGUI_BattleTraining");
    recorder.into = &frames;
    app.tap("Popup_UGUI_BattleTraining/bt_Start");
    JourneyBattle::playToResult(app);
    recorder.into = nullptr;
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");

    popups.tap("bt_PVP", "Popup_UGUI_BattleInvite");
    app.tap(app.waitFor("Popup_UGUI_BattleInvite/sc_cell_User/bt_Battle"));
    app.waitUntil([&] { return app.server.count("BattleFriendStartNtf") > 0; }, "the invitation on the server");
    app.server.advanceClock(FriendAnswers);
    JourneyBattle::playToResult(app);
    app.tap("BattleUIResult/bt_Exit");
    app.waitFor("BattleUILobby/bt_Random");
    app.back();
    app.waitForHome();
}

/// The card collection, the detail of its first card, and the card player.
void visitCards(JourneyDriver& app, PopupLog& popups) {
    popups.tap("bt_Cards", "Popup_UGUI_MyCard");
    QQuickItem* const card = app.waitForFirst("bt_Card", "a card of the collection");
    popups.opening([&] { app.tap(card); }, "Popup_UGUI_MyCardDetail");
    app.closeByBack("Popup_UGUI_MyCardDetail");
    popups.tap("bt_Player", "Popup_UGUI_MyCardPlayer");
    app.backToHome();
}

/// The exam from home's row, and the placement test from the catalogue, each left at its start.
void visitTests(JourneyDriver& app, PopupLog& popups) {
    reachRow(app, "bt_Exam");
    popups.visit("bt_Exam", "Popup_Exam");
    popups.tap("bt_Course", "Popup_UGUI_Course");
    popups.visit("bt_LevelTest", "Popup_PlacementLearning");
}

/// The quiz hub, a unit's ranking and the true-or-false quiz, left from its pause box.
void visitQuizHub(JourneyDriver& app, PopupLog& popups) {
    popups.tap("bt_OXQuiz", "Popup_UGUI_QuizMain");
    popups.tap("Popup_UGUI_QuizMain/Unit1", "Popup_UGUI_QuizRank");
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitFor("bt_O");
    app.step(3);
    popups.tap("bt_Pause", "Popup_QuizPause");
    app.tap("Popup_QuizPause/bt_Exit");
    app.tap(app.waitFor("OXQuizResultUI/bt_Close"));
    app.backToHome();
}

/// The matched quiz's start, its two boxes and six rounds answered rightly, to its result and back home.
void playContest(JourneyDriver& app, PopupLog& popups, FrameRecorder& recorder, QJsonArray& frames) {
    app.tap("bt_King");
    app.waitFor("QuizQuizStartUI/bt_Start");
    for (const auto& [button, popup] : {std::pair{"QuizQuizStartUI/bt_TierInfo", "Popup_Zentor_TierList"},
                                        std::pair{"QuizQuizStartUI/bt_ModeIntroduce", "Popup_Zentor_Mode"}}) {
        popups.tap(button, popup);
        app.back();
        app.waitUntilGone(popup);
    }
    recorder.into = &frames;
    app.tap("QuizQuizStartUI/bt_Start");
    const auto quiz = [] { return &QuizQuizManager::Instance(); };
    for (int round = 0; round < ContestRounds; ++round) {
        JourneyContest::waitForRound(app, round);
        JourneyContest::answerRound(app);
        app.waitUntil([&] { return quiz()->Me()->Ranks.size() > round; }, "the learner's place");
    }
    app.waitFor("QuizQuizResultUI/bt_Retry", JourneyContest::RoundLength);
    recorder.into = nullptr;
    app.tap("QuizQuizResultUI/bt_Exit");
    app.waitForHome();
}

/// The learner's rooms with friends, from home's row, and a lesson's start in the first, which hands back the card that
/// the learner sent into each room after the lesson before there, as the server keeps it. The tap is timed to the
/// card's detail, which opens over the lesson's start once the card has come.
void visitSentCard(JourneyDriver& app, PopupLog& popups) {
    app.server.db().run(
        "INSERT OR REPLACE INTO room_sent_cards (room_guid, learner_id, card) SELECT r.guid, r.learner_id, "
        "1 FROM friend_rooms r JOIN learners l ON l.id = r.learner_id WHERE l.guid = ?",
        MyAccount::UserGUID());
    reachRow(app, "bt_SendCard");
    popups.tapPastHomesMove("bt_SendCard", "Popup_UGUI_BuildingFriends");
    popups.opening([&] { app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard")); }, "Popup_SendedCardDetail");
    app.backToHome();
}

/// Other learners: friends, a friend's guestbook and a chat with them, rankings, friend rooms and a sent card, groups
/// and a group's details, the board and mail.
void visitOthers(JourneyDriver& app, PopupLog& popups) {
    popups.tap("bt_Friends", "Popup_UGUI_Friends");
    popups.opening([&] { app.tap(JourneyFriends::portraitOf(app, JourneyFriends::firstFriend(app))); },
                   "Popup_UGUI_MyInfo");
    popups.tap("Popup_UGUI_MyInfo/bt_Chat", "Popup_UGUI_Chatroom");
    app.backToHome();
    popups.visitFromMenu("bt_Ranking", "Popup_UGUI_Ranking");
    popups.visit("bt_StudyFriends", "Popup_UGUI_BuildingFriends");
    visitSentCard(app, popups);
    popups.tap("bt_Group", "Popup_UGUI_Group");
    popups.opening(
        [&] {
            app.tap(JourneyFriends::portraitOf(app, JourneyFriends::openGroup(app), "Popup_UGUI_Group/sc_Scroller"));
        },
        "Popup_UGUI_GroupInfo");
    app.backToHome();
    popups.visitFromMenu("bt_Board", "Popup_UGUI_Board");
    popups.visitFromMenu("bt_Mail", "Popup_UGUI_MailBox");
}

/// Quests, the attendance's calendar and event, the shop, the month's challenges and one joined, notices and the
/// survey.
void visitEvents(JourneyDriver& app, PopupLog& popups) {
    popups.visitFromMenu("bt_Quest", "Popup_UGUI_QuestList");
    popups.tap("TopUI/portrait", "Popup_UGUI_MyInfo");
    popups.tap("MyInfoPage/bt_Attendance", "Popup_UGUI_Calendar");
    app.backToHome();
    if (app.isShown("bt_AttendanceEvent"))
        popups.visit("bt_AttendanceEvent", "Popup_UGUI_AttendanceEvent");
    popups.visitFromMenu("bt_Shop", "Popup_UGUI_Shop");
    popups.tap("NewChallengeControl", "Popup_NewChallenge");
    // Joining one celebrates for a second before its details open; they open at once from the joined one's card.
    app.tap(app.waitForFirst("Popup_NewChallenge/bt_Join", "a challenge"));
    app.closeByBack("Popup_NewChallengeDetail");
    popups.tap("Popup_NewChallenge/bt_Detail", "Popup_NewChallengeDetail");
    app.backToHome();
    popups.visit("bt_Notice", "Popup_UGUI_InAppNotice");
    // The survey opens by itself after a first lesson, as the game opens it: within a frame, whose work is counted.
    popups.opening([] { after(qApp, 0, [] { PopupCreator::CreatePopup<Popup_Survey>(); }); }, "Popup_Survey");
    app.backToHome();
}

/// The same learner the next day, in a course of words, whose unit games are word jumps: the day's attendance, which
/// opens by itself on arrival, five words, ten seconds of the fever that they start, and out through the pause box.
void playWordJump(JourneyDriver& app, PopupLog& popups, FrameRecorder& recorder, QJsonArray& frames) {
    const QByteArray guid = MyAccount::UserGUID();
    app.quit();
    const QDateTime nextDay = QDateTime::currentDateTimeUtc().addDays(1);
    WallClock::set(nextDay);
    app.server.setClock(nextDay);
    Server::Database& db = app.server.db();
    db.run("UPDATE learners SET course = ? WHERE guid = ?", ContentsType::TravelWords, guid);
    for (int card = 1; card <= TourCards; ++card) {
        db.run("INSERT OR IGNORE INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 1 FROM "
               "learners WHERE guid = ?",
               ContentsType::TravelWords, card, guid);
    }
    popups.arrival([&] { app.arriveHome(); }, "Popup_UGUI_Attendance");
    app.closeAttendance();
    // The friends' news, the day's notice and, when the next day begins a week, the last week's report card wait
    // behind the attendance, each until the one before it has closed, in the order that their answers came.
    const QStringList waiting{"Popup_UGUI_FriendsNews", "Popup_UGUI_InAppNotice", "Popup_UGUI_ReportCard"};
    QString shown;
    const auto anyShown = [&] {
        const auto found = std::ranges::find_if(waiting, [&](const QString& popup) { return app.isShown(popup); });
        shown = found == waiting.end() ? QString() : *found;
        return !shown.isEmpty();
    };
    while (app.stepUntil(anyShown, 2))
        app.closeByBack(shown);
    app.backToHome();
    popups.tap("bt_JumptQuiz", "Popup_UGUI_QuizMain");
    popups.tap("Popup_UGUI_QuizMain/Unit1", "Popup_UGUI_QuizRank");
    app.tap("Popup_UGUI_QuizRank/bt_Start");
    app.waitFor("VocaJumpCharacter");
    const auto game = [] { return &VocaJumpManager::Instance(); };
    app.waitUntil([&] { return game()->isTouchable(); }, "the start");
    recorder.into = &frames;
    for (int word = 0; word < JumpWords && !game()->isFever(); ++word)
        JourneyGames::fillWordJumpTarget(app);
    // The fever can end the game by itself before its ten seconds are out; then it goes on to its result alone, once
    // the server has answered, and its pause no longer takes a tap.
    for (int tenth = 0; tenth < 100 && game()->isRunning(); ++tenth)
        app.step(0.1);
    recorder.into = nullptr;
    // Between the fever and the run after it the game takes no touch for a moment, its pause included.
    app.waitUntil([&] { return !game()->isRunning() || game()->isTouchable(); }, "the game to take a touch or end");
    if (game()->isRunning()) {
        try {
            popups.tap("bt_Pause", "Popup_QuizPause");
            app.tap("Popup_QuizPause/bt_Exit");
        } catch (const std::exception&) {
            // Its time or its fall may end the game while the tap waits; then it goes to its result alone.
            if (game()->isRunning())
                throw;
        }
    }
    app.tap(app.waitFor("VocaJumpResultUI/bt_Close"));
    app.backToHome();
}

TEST(Play, Tour) {
    auto& application = static_cast<PlayApplication&>(*qGuiApp);
    JourneyDriver app;
    app.draws = true;
    app.server.db().run("INSERT INTO notices (title, message) VALUES ('Lumora', 'Battles are open to everyone.')");
    signInReturning(app, {.studied = TourCards, .goldKeys = 50});
    // The server's clock stands still, so that a robot answers only once the learner has.
    app.server.setClock(QDateTime::currentDateTimeUtc());
    app.backToHome(); // the notice
    MemoryLog memoryLog(app.window());
    FrameRecorder recorder(app, application);
    PopupLog popups(app, recorder);
    if (memoryLog.isOn())
        popups.memoryLog = &memoryLog;

    QJsonArray battleFrames, contestFrames, jumpFrames;
    memoryLog.phase = "battles";
    playBattles(app, popups, recorder, battleFrames);
    memoryLog.phase = "cards";
    visitCards(app, popups);
    memoryLog.phase = "tests";
    visitTests(app, popups);
    memoryLog.phase = "quiz";
    visitQuizHub(app, popups);
    memoryLog.phase = "contest";
    playContest(app, popups, recorder, contestFrames);
    memoryLog.phase = "others";
    visitOthers(app, popups);
    memoryLog.phase = "events";
    visitEvents(app, popups);
    memoryLog.phase = "jump";
    playWordJump(app, popups, recorder, jumpFrames);

    const QJsonObject figures{{"popups_ms", popups.times},          {"popup_names", popups.names},
                              {"battle_frames_ms", battleFrames},   {"jump_frames_ms", jumpFrames},
                              {"contest_frames_ms", contestFrames}, {"peak_kb", memoryKb("VmHWM")}};
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
}

/// The processor time of the whole process, user and system, in nanoseconds.
qint64 processTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto nanoseconds = [](const timeval& time) {
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_usec * 1000;
    };
    return nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

TEST(Play, StillScreens) {
    JourneyDriver app;
    app.draws = true;
    app.runsInRealTime = true;
    signInAs(app, {.studied = TourCards, .goldKeys = 10});
    app.backToHome();
    const double seconds = qEnvironmentVariableIsSet("LUMORA_BENCH_STILL_SECONDS")
                               ? qEnvironmentVariable("LUMORA_BENCH_STILL_SECONDS").toDouble()
                               : DefaultStillSeconds;
    QJsonObject still, frames;
    const auto leaveAlone = [&](const char* screen) {
        app.waitUntil([&] { return !app.isWaiting(); }, QString(screen) + "'s content");
        app.step(GameRestsAfter);
        const qint64 before = processTime();
        const qint64 start = Moments::now();
        const qint64 framesBefore = GameClock::frameCount();
        app.step(seconds);
        still.insert(screen, 100.0 * double(processTime() - before) / double(Moments::now() - start));
        frames.insert(screen, GameClock::frameCount() - framesBefore);
    };

    app.tap("bt_Battle");
    app.waitFor("BattleUILobby/bt_Random");
    leaveAlone("battle_lobby");
    app.back();
    app.waitForHome();

    app.tap("bt_OXQuiz");
    app.waitFor("Popup_UGUI_QuizMain/Unit1");
    leaveAlone("quiz_hub");
    app.backToHome();

    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Board");
    app.waitFor("Popup_UGUI_Board");
    leaveAlone("board");
    app.backToHome();

    app.tap("bt_Friends");
    app.tap(JourneyFriends::portraitOf(app, JourneyFriends::firstFriend(app)));
    app.tap(app.waitFor("Popup_UGUI_MyInfo/bt_Chat"));
    app.waitFor("Popup_UGUI_Chatroom");
    leaveAlone("chat");
    app.backToHome();

    const QJsonObject figures{{"still_percent", still}, {"still_frames", frames}};
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
}

} // namespace

int main(int argc, char** argv) {
    // As the game starts, on whichever display it is given.
    Drawing::prepare();
    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir moments;
    if (!qEnvironmentVariableIsSet("LUMORA_MOMENTS"))
        qputenv("LUMORA_MOMENTS", moments.filePath("moments").toLocal8Bit()); // So that the drawing is timed.
    QLoggingCategory::setFilterRules("default.debug=false");
    QCoreApplication::setApplicationName("Lumora");

    testing::InitGoogleMock(&argc, argv);
    PlayApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
