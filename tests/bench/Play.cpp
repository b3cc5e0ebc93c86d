// Plays the game as the speed figures need it: home scrolled, popups opened, cards played to their result. It is the
// game linked in, drawing on the display that it is given, driven as the journeys drive it, because only the game's
// own model knows a question's answer. Prints one JSON object:
//   frames_ms     the main thread's work (its processor time) for each frame while scrolling home and playing
//                 lessons, drawing and blocking sends left out
//   popups_ms     the main thread's work from each tap to the popup that it opened, built, counted in the same way:
//                 the waits for the server's answer and for animations are left out
//   home_kb       the resident memory once home is first shown
//   peak_kb       the peak resident memory once home and the cards are done
//   rss_kb        the resident memory after each card
//
// LUMORA_BENCH_CARDS says how many cards to play (10 by default).

#include "engine/Engine.h"
#include "engine/ThreadTime.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "ui/popup/PopupBaseManager.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int DefaultCards = 10;
constexpr int CourseCards = 36;
constexpr int PopupRounds = 5;
constexpr int Scrolls = 3;
constexpr double NanosecondsPerMillisecond = 1e6;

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

/// `kind` is "VmHWM" or "VmRSS".
qint64 memoryKb(const char* kind) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(kind))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

/// Adds each frame's work, drawing and blocking sends taken away, while it is on; and all of it to a total.
class FrameRecorder {
public:
    FrameRecorder(JourneyDriver& app, PlayApplication& application) : m_application(application) {
        app.onFrameWork = [this](qint64 busy) { add(busy); };
    }

    bool isOn = false;
    QJsonArray frames;
    qint64 total = 0;

private:
    void add(qint64 busy) {
        const Moments& moments = Engine::moments();
        const qint64 drawing = moments.drawingTime() - std::exchange(m_drawing, moments.drawingTime());
        const qint64 blocked = moments.blockedTime() - std::exchange(m_blocked, moments.blockedTime());
        const qint64 work = std::max<qint64>(busy + m_application.takeInputWork() - drawing - blocked, 0);
        total += work;
        if (isOn)
            frames.append(double(work) / NanosecondsPerMillisecond);
    }

    PlayApplication& m_application;
    qint64 m_drawing = 0;
    qint64 m_blocked = 0;
};

/// Taps the button and gives the work until the popup that it opens has been built, past any spinner shown while its
/// content comes. Then goes back home.
double timePopup(JourneyDriver& app, const FrameRecorder& recorder, const QString& button, const QString& popup) {
    const qint64 before = Moments::now();
    const qint64 workBefore = recorder.total;
    app.tap(button);
    app.waitUntil([&] { return app.isShown(popup) && Engine::moments().last("popup_built") > before; },
                  popup + " from " + button);
    const double milliseconds = double(recorder.total - workBefore) / NanosecondsPerMillisecond;
    app.waitUntil(
        [&] {
            if (!PopupBaseManager::PopupList().isEmpty())
                app.back();
            return PopupBaseManager::PopupList().isEmpty();
        },
        "home again");
    app.waitForHome();
    return milliseconds;
}

TEST(Play, HomeAndCards) {
    auto& application = static_cast<PlayApplication&>(*qGuiApp);
    JourneyDriver app;
    app.draws = true;
    signInAs(app, {.studied = 1});
    const qint64 homeKb = memoryKb("VmRSS");
    FrameRecorder recorder(app, application);

    recorder.isOn = true;
    for (int scroll = 0; scroll < Scrolls; ++scroll) {
        app.drag("sv_Building", {0, 900}, 0.5);
        app.step(0.5);
        app.drag("sv_Building", {0, -900}, 0.5);
        app.step(0.5);
    }
    recorder.isOn = false;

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
    recorder.isOn = true;
    for (int card = 0; card < cards; ++card) {
        startLesson(app, {.card = card % CourseCards + 1});
        playToResult(app);
        returnHome(app);
        memory.append(memoryKb("VmRSS"));
    }
    recorder.isOn = false;

    const QJsonObject figures{{"frames_ms", recorder.frames},
                              {"popups_ms", popups},
                              {"home_kb", homeKb},
                              {"peak_kb", memoryKb("VmHWM")},
                              {"rss_kb", memory}};
    std::printf("%s\n", QJsonDocument(figures).toJson(QJsonDocument::Compact).constData());
}

} // namespace

int main(int argc, char** argv) {
    // As the game starts, on whichever display it is given.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir moments;
    if (!qEnvironmentVariableIsSet("LUMORA_MOMENTS"))
        qputenv("LUMORA_MOMENTS", moments.filePath("moments").toLocal8Bit()); // So that the drawing is timed.
    QLoggingCategory::setFilterRules("default.debug=false");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("Lumora");

    testing::InitGoogleMock(&argc, argv);
    PlayApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
