#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantHash>

#include <memory>

/// One step of a guide: its actions, entered in order, and where each event leads from it.
struct GuideState {
    struct Action {
        QString type;
        QJsonObject params;
    };

    QString name;
    QList<Action> actions;
    /// Event name to the name of the next state.
    QMap<QString, QString> transitions;
};

/// A tutorial or guide graph as its file gives it, checked whole: every action is of a known type, every transition
/// leads to a state of the graph, and the start is one of them.
///
///     {"name": "questGuide", "start": "Hello", "variables": {"Count": 0},
///      "states": [{"name": "Hello", "actions": [{"type": "...", "params": {...}}], "transitions": {"NEXT": "Bye"}}]}
class GuideGraph {
public:
    /// The events that transitions may wait on, besides the bare numbers that a few senders use.
    static const QStringList EventNames;

    /// Reads and checks a graph; gives null and the reason in `error` when anything of it is wrong.
    static std::shared_ptr<const GuideGraph> read(const QByteArray& json, QString* error = nullptr);
    /// The same for a graph already parsed, such as one of a bundle.
    static std::shared_ptr<const GuideGraph> read(const QJsonObject& root, QString* error = nullptr);
    /// The graph of that name from a bundle, a JSON object of graphs by name, if the bundle holds one that passes the
    /// checks. A faulty one is refused with a log line that names it.
    static std::shared_ptr<const GuideGraph> fromBundle(const QByteArray& bundle, const QString& name);
    /// A graph built into the game, by its name. A missing or faulty one is refused with a log line that names it.
    static std::shared_ptr<const GuideGraph> builtIn(const QString& name);
    /// Whether a graph of that name is built in.
    static bool isBuiltIn(const QString& name);
    static QString resourcePath(const QString& name);
    static bool isEventName(const QString& event);

    const QString& name() const { return m_name; }
    const QString& start() const { return m_start; }
    /// Globals that the graph gives a value to unless the game has already.
    const QVariantHash& variables() const { return m_variables; }
    const QList<GuideState>& states() const { return m_states; }
    const GuideState* state(const QString& name) const;

private:
    QString m_name;
    QString m_start;
    QVariantHash m_variables;
    QList<GuideState> m_states;
};
