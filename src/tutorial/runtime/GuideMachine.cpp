/*
 * Runs a graph as a queue of events and jumps. Whatever comes in goes through queue() to
 * dispatch(), whose loop hands one entry at a time to take(); that finds the target, leaves the
 * old state and enters the new one. m_turn numbers the states entered, and tells entries of a
 * state that is over from current ones. Actions may stop or delete the machine from inside their
 * calls, so the code tests a QPointer to itself after such calls before it touches a member.
 * tick() updates the actions that want frames, and dispatches afterwards what they sent.
 */
#include "tutorial/runtime/GuideMachine.h"

#include "engine/GameClock.h"
#include "tutorial/runtime/GuideAction.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideGlobals.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

GuideMachine::GuideMachine(QObject* runner) : QObject(runner) {}

GuideMachine::~GuideMachine() {
    m_isDispatching = true; // What the actions send as they leave goes nowhere now.
    // The exits run on this way out too, but stopped() is not emitted.
    if (m_isActive) {
        m_isActive = false;
        leave();
    }
}

void GuideMachine::setGraph(std::shared_ptr<const GuideGraph> graph) {
    // Comes before the swap, so that the actions being left still find the graph that their state
    // belongs to.
    stop();
    m_graph = std::move(graph);
    m_start = m_graph ? m_graph->start() : QString();
}

QString GuideMachine::name() const {
    return m_graph ? m_graph->name() : QString();
}

bool GuideMachine::setStartState(const QString& state) {
    if (!m_graph || !m_graph->state(state)) {
        qWarning().noquote() << QString("Guide \"%1\" has no state \"%2\" to start at").arg(name(), state);
        return false;
    }
    m_start = state;
    return true;
}

void GuideMachine::start() {
    if (!m_graph || m_isActive)
        return;
    for (auto it = m_graph->variables().begin(); it != m_graph->variables().end(); ++it)
        globals().offer(it.key(), it.value());
    m_isActive = true;
    // Queued as a jump of turn 0: it needs no transition out of m_current, and does not go stale.
    queue({m_start, 0, true});
}

void GuideMachine::stop() {
    if (!m_isActive)
        return;
    // Cleared before leave(), so that queue() drops whatever the exits send.
    m_isActive = false;
    m_events.clear();
    const QPointer self(this);
    leave();
    if (self)
        emit stopped();
}

void GuideMachine::sendEvent(const QString& event) {
    queue({event, 0, false});
}

bool GuideMachine::jumpTo(const QString& state) {
    if (!m_graph || !m_graph->state(state)) {
        qWarning().noquote() << QString("Guide \"%1\" has no state \"%2\" to jump to").arg(name(), state);
        return false;
    }
    queue({state, 0, true});
    return true;
}

QStringList GuideMachine::transitionEvents(const QString& state) const {
    const GuideState* found = m_graph ? m_graph->state(state) : nullptr;
    return found ? found->transitions.keys() : QStringList();
}

bool GuideMachine::leadsNowhere(const QString& state) const {
    const GuideState* found = m_graph ? m_graph->state(state) : nullptr;
    return !found || found->transitions.isEmpty();
}

QString GuideMachine::transitionTarget(const QString& state, const QString& event) const {
    const GuideState* found = m_graph ? m_graph->state(state) : nullptr;
    return found ? found->transitions.value(event) : QString();
}

GuideGlobals& GuideMachine::globals() const {
    return GuideGlobals::Instance();
}

QList<GuideAction*> GuideMachine::actions() const {
    QList<GuideAction*> list;
    for (const auto& action : m_actions)
        list.append(action.get());
    return list;
}

// Outside a dispatch the entry is taken before this returns, so a caller of sendEvent() or
// jumpTo() may find the state already changed. During one it waits in line.
void GuideMachine::queue(Event event) {
    if (!m_isActive)
        return;
    m_events.push_back(std::move(event));
    dispatch();
}

void GuideMachine::sendFrom(int turn, const QString& event) {
    queue({event, turn, false});
}

void GuideMachine::actionFinished(int turn) {
    // Ignores a report from an earlier state, and lets one FINISHED through for each state
    // entered.
    if (turn != m_turn || m_isFinishedSent || !std::ranges::all_of(m_actions, &GuideAction::isFinished))
        return;
    m_isFinishedSent = true;
    queue({"FINISHED", turn, false});
}

void GuideMachine::dispatch() {
    // A nested call leaves its entry to the loop already running, so an event sent from an enter()
    // does not change the state halfway through the entering.
    if (m_isDispatching)
        return;
    const QPointer self(this);
    m_isDispatching = true;
    int entered = 0;
    while (self && m_isActive && !m_events.empty()) {
        const Event event = m_events.front();
        m_events.pop_front();
        // A graph whose states finish as soon as they are entered, and lead round to each other, would go on for ever
        // without a frame.
        if (take(event) && ++entered > MostStatesAtOnce) {
            // Reached at the 1001st state entered in one dispatch; stop() clears both the queue
            // and the active flag, which ends the loop.
            qWarning().noquote() << QString("Guide \"%1\" goes round through \"%2\" without waiting for anything, and "
                                            "stops")
                                        .arg(name(), m_current);
            stop();
        }
    }
    if (self)
        m_isDispatching = false;
}

bool GuideMachine::take(const Event& event) {
    // If turn 4 sends two events and the first leads on to turn 5, the second is dropped here.
    // Turn 0, from outside, passes.
    if (event.turn != 0 && event.turn != m_turn)
        return false; // Its state is over.
    // An event without a transition, say BACK where the state has only NEXT, gives an empty target
    // and is dropped without leaving the state.
    const QString target = event.isJump ? event.name : transitionTarget(m_current, event.name);
    if (target.isEmpty())
        return false;
    const QPointer self(this);
    leave();
    // An action left on the way may have ended the guide.
    if (!self || !m_isActive)
        return false;
    m_enteredBy = event.isJump ? QString() : event.name;
    enter(target);
    return true;
}

void GuideMachine::leave() {
    // Taken out before any is left: an action's exit may end the guide, which leaves again, or enter another state.
    std::vector<std::unique_ptr<GuideAction>> leaving = std::exchange(m_actions, {});
    const int turn = m_turn;
    const QPointer self(this);
    for (const auto& action : leaving) {
        // Skips actions whose enter() was not reached, and clears the mark before the call so that
        // exit() runs once at most.
        if (!std::exchange(action->m_isEntered, false))
            continue;
        action->exit();
        if (!self) {
            // The machine went with the exit; the action whose call that was is still running.
            for (auto& left : leaving)
                left.release()->deleteLater();
            return;
        }
        if (turn != m_turn)
            break;
    }
    // An action that is left may be the one whose call led here: it goes at the end of the frame.
    if (m_retired.empty())
        atFrameEnd({this, [this] { m_retired.clear(); }});
    std::ranges::move(leaving, std::back_inserter(m_retired));
}

void GuideMachine::enter(const QString& state) {
    // Not tested for null: read() has checked the start and the transition targets, and jumpTo()
    // and setStartState() look up theirs.
    const GuideState* found = m_graph->state(state);
    m_current = state;
    // The first state gets turn 1, which keeps 0 free for entries from outside.
    const int turn = ++m_turn;
    m_isFinishedSent = false;
    // All are built before the first is entered. One that finishes within its enter() thus does
    // not pass for the last, as the others are already there, unfinished.
    for (const GuideState::Action& spec : found->actions) {
        std::unique_ptr<GuideAction> action = GuideActions::Instance().make(spec.type);
        action->m_machine = this;
        action->m_type = spec.type;
        action->m_stateName = state;
        action->m_params = spec.params;
        action->m_turn = turn;
        m_actions.push_back(std::move(action));
    }
    const QPointer self(this);
    emit stateEntered(state);
    // The size is read anew on each pass, since an enter() may call stop(), which empties
    // m_actions.
    for (std::size_t i = 0; self && turn == m_turn && i < m_actions.size(); ++i) {
        m_actions[i]->m_isEntered = true;
        m_actions[i]->enter();
    }
    // A state without actions has none to report, so its FINISHED comes from here;
    // m_isFinishedSent prevents a second one for the others.
    if (self && turn == m_turn)
        actionFinished(turn);
}

void GuideMachine::wantFrames() {
    // One routine serves the whole machine; a second beside it would update each action twice a
    // frame.
    if (!m_ticking.isRunning())
        m_ticking = tick();
}

Routine GuideMachine::tick() {
    double last = GameClock::now();
    const auto wantsFrames = [this] {
        return std::ranges::any_of(m_actions,
                                   [](const auto& action) { return action->m_wantsFrames && !action->isFinished(); });
    };
    // Goes on across state changes while an unfinished action of the current state wants frames.
    // Otherwise the routine ends, and wantFrames() has to start it anew.
    while (m_isActive && wantsFrames()) {
        co_await nextFrame();
        const double now = GameClock::now();
        // The time since the previous pass: 10.00 and then 10.05 give 0.05.
        const qreal dt = now - last;
        last = now;
        const int turn = m_turn;
        const QPointer self(this);
        m_isDispatching = true; // What the updates send waits until every one of them has had its frame.
        for (std::size_t i = 0; self && turn == m_turn && i < m_actions.size(); ++i) {
            GuideAction& action = *m_actions[i];
            if (action.m_wantsFrames && !action.isFinished())
                action.update(dt);
        }
        // An update may have deleted the machine, so no member may be touched on this path.
        if (!self)
            co_return;
        m_isDispatching = false;
        dispatch();
    }
}
