#pragma once

#include "tutorial/runtime/GuideGraph.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>

class GuideGlobals;
class GuideMachine;
class QQuickItem;

/// One action of a guide's state, made afresh each time its state is entered. Its parameters come from the graph.
///
///     class TutorialWaitAction : public GuideAction {
///         void enter() override { after(this, number("time"), [this] { finish(); }); }
///     };
///     GuideActions::add<TutorialWaitAction>("TutorialWaitAction");
///
/// An action may do anything in its turn, even end the runner that plays it: the machine and the action stay until
/// the turn is over.
class GuideAction : public QObject {
    Q_OBJECT
public:
    GuideAction() = default;

    /// When its state is entered, after the actions before it.
    virtual void enter() {}
    /// Every frame while its state lasts, once it has asked for it with everyFrame(), until it finishes.
    virtual void update(qreal /*dt*/) {}
    /// When its state is left, also when the guide ends early.
    virtual void exit() {}

    /// Done: once every action of the state is, the state follows its "FINISHED" transition.
    void finish();
    bool isFinished() const { return m_isFinished; }
    /// Sends an event to this action's machine. It takes effect after the actions that are being entered, and only
    /// while this action's state lasts.
    void send(const QString& event);

    /// The machine that plays this action. It outlives the action's turn.
    GuideMachine& machine() const;
    GuideGlobals& globals() const;
    /// What owns the machine: the guide's runner.
    QObject* runner() const;
    const QString& type() const { return m_type; }
    const QString& stateName() const { return m_stateName; }

    bool has(const QString& name) const { return m_params.contains(name); }
    QString string(const QString& name, const QString& otherwise = {}) const;
    int integer(const QString& name, int otherwise = 0) const;
    qreal number(const QString& name, qreal otherwise = 0) const;
    bool boolean(const QString& name, bool otherwise = false) const;
    QStringList strings(const QString& name) const;
    QList<int> integers(const QString& name) const;
    QPointF point(const QString& name) const;
    /// A text of the game, given in the graph by its key.
    QString text(const QString& name) const;
    QStringList texts(const QString& name) const;
    /// An enumerator given by its name, or by its number.
    template <class E>
    E enumeration(const QString& name, E otherwise) const {
        const QJsonValue value = m_params.value(name);
        if (value.isDouble())
            return static_cast<E>(value.toInt());
        bool isKnown = false;
        const int found = QMetaEnum::fromType<E>().keyToValue(value.toString().toUtf8(), &isKnown);
        return isKnown ? static_cast<E>(found) : otherwise;
    }

    /// The topmost item shown by that object name, or under a point of the window's content.
    QQuickItem* findItem(const QString& objectName) const;
    QQuickItem* itemAt(QPointF point) const;

protected:
    /// Asks for update() every frame from now on, or no more.
    void everyFrame(bool on = true);

private:
    friend class GuideMachine;

    QPointer<GuideMachine> m_machine;
    QString m_type;
    QString m_stateName;
    QJsonObject m_params;
    int m_turn = 0;
    bool m_isEntered = false;
    bool m_isFinished = false;
    bool m_wantsFrames = false;
};
