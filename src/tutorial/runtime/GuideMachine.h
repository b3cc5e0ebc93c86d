#pragma once

#include "engine/Routine.h"
#include "tutorial/runtime/GuideGraph.h"

#include <QObject>

#include <deque>
#include <memory>
#include <vector>

class GuideAction;
class GuideGlobals;

/// Plays one graph: enters a state's actions in order, updates them every frame that they ask for, and on an event
/// leaves the state for the one that its transition names. Events are queued, so an action may send one while it is
/// entered; those that an action sends lapse with its state. Once every action of a state has finished, the state
/// hears "FINISHED".
class GuideMachine : public QObject {
    Q_OBJECT
public:
    /// States entered one after another without a frame between them, beyond which a graph counts as going round for
    /// ever and stops.
    static constexpr int MostStatesAtOnce = 1000;

    /// `runner` owns the machine, and is what its actions know as their runner.
    explicit GuideMachine(QObject* runner);
    ~GuideMachine() override;

    /// Takes the graph to play, from its own start. Null takes none.
    void setGraph(std::shared_ptr<const GuideGraph> graph);
    bool hasGraph() const { return m_graph != nullptr; }
    const GuideGraph* graph() const { return m_graph.get(); }
    QString name() const;

    /// Starts elsewhere than at the graph's start; refused, with a log line, for a state that the graph lacks.
    bool setStartState(const QString& state);
    QString startStateName() const { return m_start; }
    /// Enters the start state. Does nothing without a graph or while playing.
    void start();
    /// Leaves the current state and plays no more.
    void stop();
    bool isActive() const { return m_isActive; }
    QString activeStateName() const { return m_isActive ? m_current : QString(); }
    /// The event that led into the current state; empty after the start or a jump.
    QString enteredBy() const { return m_isActive ? m_enteredBy : QString(); }

    /// Queues an event for the current state, whichever that is when its turn comes.
    void sendEvent(const QString& event);
    /// Leaves the current state for the named one, whatever its transitions. Refused for a state that is not there.
    bool jumpTo(const QString& state);
    /// The event names that lead out of a state, sorted.
    QStringList transitionEvents(const QString& state) const;
    /// Whether no event leads out of a state, or there is no such state: the graph goes no further from it.
    bool leadsNowhere(const QString& state) const;
    /// Where an event leads from a state; empty where it leads nowhere.
    QString transitionTarget(const QString& state, const QString& event) const;

    QObject* runner() const { return parent(); }
    GuideGlobals& globals() const;
    /// The actions of the current state, in their order.
    QList<GuideAction*> actions() const;

signals:
    void stateEntered(const QString& state);
    void stopped();

private:
    friend class GuideAction;

    struct Event {
        QString name;
        /// The state's turn that sent it, or 0 for one that came from outside.
        int turn = 0;
        /// A jump, not an event.
        bool isJump = false;
    };

    void queue(Event event);
    void sendFrom(int turn, const QString& event);
    void actionFinished(int turn);
    void wantFrames();
    void dispatch();
    /// Whether it entered a state.
    bool take(const Event& event);
    void enter(const QString& state);
    void leave();
    Routine tick();

    std::shared_ptr<const GuideGraph> m_graph;
    QString m_start;
    QString m_current;
    QString m_enteredBy;
    bool m_isActive = false;
    /// Counts the states entered, so that what an earlier state sent is known for stale.
    int m_turn = 0;
    bool m_isFinishedSent = false;
    bool m_isDispatching = false;
    std::deque<Event> m_events;
    std::vector<std::unique_ptr<GuideAction>> m_actions;
    /// Actions of the states left in this frame, kept until it ends.
    std::vector<std::unique_ptr<GuideAction>> m_retired;
    Routine m_ticking;
};
