// The tutorial's graphs as the content network sends them, a bundle of graphs by name, or one graph alone: each is
// read, and what reads is played. Each action type that the game's own graphs use stands for a probe that reads its
// parameters in every way that an action may, and finishes at once or a frame later, so that the machine follows
// every transition that a graph can take. The runtime is all that the target takes of the tutorial.

#include "FuzzEngine.h"
#include "tutorial/runtime/GuideAction.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideMachine.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// The graphs of one bundle that are played; a bundle names a handful.
constexpr int GraphsABundle = 4;
/// Events and jumps sent to each graph.
constexpr int Moves = 48;

struct Probe : GuideAction {
    void enter() override {
        readEveryParameter();
        // Every other action of a state takes a frame, so that the machine's frames run too.
        if (isSlow())
            everyFrame();
        else
            finish();
    }
    void update(qreal) override { finish(); }

    bool isSlow() const { return qHash(stateName() + type()) % 2 == 1; }

    void readEveryParameter() const {
        for (const QString& name : {QStringLiteral("Type"), QStringLiteral("time"), QStringLiteral("Examples"),
                                    QStringLiteral("NpcMessage"), QStringLiteral("Position"), QStringLiteral("Step")}) {
            has(name);
            string(name);
            integer(name);
            number(name);
            boolean(name);
            strings(name);
            integers(name);
            point(name);
            text(name);
            texts(name);
            enumeration(name, Qt::Key_unknown); // any enumeration that the meta-object system knows
        }
    }
};

void play(const std::shared_ptr<const GuideGraph>& graph) {
    if (!graph)
        return;
    QObject runner;
    auto* machine = new GuideMachine(&runner);
    machine->setGraph(graph);
    machine->start();
    const QList<GuideState>& states = graph->states();
    for (int move = 0; move < Moves && machine->isActive(); ++move) {
        const QString state = machine->activeStateName();
        const QStringList events = machine->transitionEvents(state);
        if (move % 7 == 6 || events.isEmpty())
            machine->jumpTo(states.at(qsizetype((size_t(move) * 31 + qHash(state)) % size_t(states.size()))).name);
        else
            machine->sendEvent(events.at(move % events.size()));
        if (move % 3 == 0)
            Fuzz::playFrames(1);
    }
    machine->stop();
    Fuzz::playFrames(1);
}

/// The action types of the game's graphs, read from their sources.
QSet<QString> gameActionTypes() {
    QSet<QString> types;
    for (const char* folder : {LUMORA_GRAPHS "/graphs", LUMORA_GRAPHS "/resources/tutorial/bundle"}) {
        QDirIterator files(QString::fromUtf8(folder), {"*.json"}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                Fuzz::fail("a graph of the game cannot be read");
            for (const QJsonValue state : QJsonDocument::fromJson(file.readAll()).object().value("states").toArray()) {
                for (const QJsonValue action : state.toObject().value("actions").toArray())
                    types.insert(action.toObject().value("type").toString());
            }
        }
    }
    if (types.isEmpty())
        Fuzz::fail("the game's graphs are not where they were");
    return types;
}

} // namespace

/// In the game each group of actions puts its own into the registry; here the probes stand in for all of them.
void registerGuideActions(GuideActions& actions) {
    for (const QString& type : gameActionTypes())
        actions.put<Probe>(type);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fuzz::startEngine(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = Fuzz::bytes(data, size);
    play(GuideGraph::read(input));
    const QJsonObject bundle = QJsonDocument::fromJson(input).object();
    int played = 0;
    for (auto it = bundle.begin(); it != bundle.end() && played < GraphsABundle; ++it, ++played) {
        play(GuideGraph::fromBundle(input, it.key()));
    }
    return 0;
}
