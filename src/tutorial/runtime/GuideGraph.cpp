/*
 * Turns JSON into a checked GuideGraph, or into null with a reason. The byte overload of read()
 * only parses and hands the object to the other, which first gathers the states and checks what
 * stands alone (names, action types, event names) and then, once all state names are known, where
 * the transitions and the start lead. fromBundle() and builtIn() find the JSON by name and log a
 * refusal. Action types are looked up in the GuideActions registry, so an action has to be
 * registered before a graph that uses it is read.
 */
#include "tutorial/runtime/GuideGraph.h"

#include "tutorial/runtime/GuideActions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <algorithm>

namespace {

/// Sets the reason and gives null, so that each check is one line.
std::shared_ptr<const GuideGraph> refuse(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return nullptr;
}

// Accepts "7" or "12", but not an empty text, "-1" or "1.5".
bool isNumber(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

} // namespace

const QStringList GuideGraph::EventNames{"NEXT",     "BACK",     "FINISHED", "JUMP",     "JUMP2", "BUTTON_0",
                                         "BUTTON_1", "BUTTON_2", "BUTTON_3", "BUTTON_4", "GUIDE", "CLOSED"};

bool GuideGraph::isEventName(const QString& event) {
    return EventNames.contains(event) || isNumber(event);
}

std::shared_ptr<const GuideGraph> GuideGraph::read(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(error, QString("not JSON at %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isObject())
        return refuse(error, "not a JSON object");
    return read(document.object(), error);
}

std::shared_ptr<const GuideGraph> GuideGraph::read(const QJsonObject& root, QString* error) {
    auto graph = std::make_shared<GuideGraph>();
    graph->m_name = root.value("name").toString();
    graph->m_start = root.value("start").toString();
    graph->m_variables = root.value("variables").toObject().toVariantHash();
    if (graph->m_name.isEmpty())
        return refuse(error, "it has no name");
    if (!root.value("states").isArray() || root.value("states").toArray().isEmpty())
        return refuse(error, "it has no states");

    QSet<QString> names;
    for (const QJsonValue stateValue : root.value("states").toArray()) {
        // An entry that is not an object becomes an empty one here, and is then refused for having
        // no name.
        const QJsonObject stateObject = stateValue.toObject();
        GuideState state{.name = stateObject.value("name").toString()};
        if (state.name.isEmpty())
            return refuse(error, "a state has no name");
        if (names.contains(state.name))
            return refuse(error, QString("state \"%1\" comes twice").arg(state.name));
        names.insert(state.name);
        // Missing actions read as an empty array, so a state without any is accepted; GuideMachine
        // finishes such a state as soon as it is entered.
        for (const QJsonValue actionValue : stateObject.value("actions").toArray()) {
            const QJsonObject actionObject = actionValue.toObject();
            GuideState::Action action{actionObject.value("type").toString(), actionObject.value("params").toObject()};
            // GuideMachine::enter() uses what make() gives without testing it for null, and relies
            // on this check.
            if (!GuideActions::Instance().has(action.type))
                return refuse(
                    error, QString("state \"%1\" has an action of unknown type \"%2\"").arg(state.name, action.type));
            state.actions.append(action);
        }
        const QJsonObject transitions = stateObject.value("transitions").toObject();
        for (auto it = transitions.begin(); it != transitions.end(); ++it) {
            if (!isEventName(it.key()))
                return refuse(error, QString("state \"%1\" waits on unknown event \"%2\"").arg(state.name, it.key()));
            // A target that is not a string becomes empty. No state can have an empty name, so the
            // pass over the transitions below refuses it.
            state.transitions.insert(it.key(), it.value().toString());
        }
        graph->m_states.append(state);
    }
    // Needs a pass of its own, since a transition may lead to a state that comes later in the
    // array.
    for (const GuideState& state : graph->m_states) {
        for (auto it = state.transitions.begin(); it != state.transitions.end(); ++it) {
            if (!names.contains(it.value()))
                return refuse(error, QString("state \"%1\" leads on %2 to \"%3\", which is not there")
                                         .arg(state.name, it.key(), it.value()));
        }
    }
    if (!names.contains(graph->m_start))
        return refuse(error, QString("its start \"%1\" is not a state").arg(graph->m_start));
    return graph;
}

std::shared_ptr<const GuideGraph> GuideGraph::fromBundle(const QByteArray& bundle, const QString& name) {
    // A bundle that does not parse gives an empty object, so it ends like one that lacks the
    // graph: null without a log line. Only a graph that is present but faulty is logged.
    const QJsonObject graphs = QJsonDocument::fromJson(bundle).object();
    if (name.isEmpty() || !graphs.value(name).isObject())
        return nullptr;
    QString error;
    auto graph = read(graphs.value(name).toObject(), &error);
    if (!graph)
        qWarning().noquote() << QString("Guide graph \"%1\" of the bundle refused: %2").arg(name, error);
    return graph;
}

QString GuideGraph::resourcePath(const QString& name) {
    return QString(":/tutorial/graphs/%1.json").arg(name);
}

bool GuideGraph::isBuiltIn(const QString& name) {
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

std::shared_ptr<const GuideGraph> GuideGraph::builtIn(const QString& name) {
    QFile file(resourcePath(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QString("Guide graph \"%1\" refused: there is no such graph").arg(name);
        return nullptr;
    }
    QString error;
    auto graph = read(file.readAll(), &error);
    if (!graph)
        qWarning().noquote() << QString("Guide graph \"%1\" refused: %2").arg(name, error);
    else if (graph->name() != name)
        qWarning().noquote() << QString("Guide graph \"%1\" calls itself \"%2\"").arg(name, graph->name());
    return graph;
}

// Searches in order and gives a pointer into m_states, which is good only as long as the graph
// lives; null for an unknown name.
const GuideState* GuideGraph::state(const QString& name) const {
    const auto found = std::ranges::find(m_states, name, &GuideState::name);
    return found == m_states.end() ? nullptr : &*found;
}
