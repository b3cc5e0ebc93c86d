/*
 * Plays one guide's graph on a machine that is made when first asked for. play() hands over the
 * graph, then the start state, then starts it; SendEvent() feeds it until end() or stopForGood()
 * sets m_isEnding, after which events are dropped and play() refuses. Entering a state resets what
 * was noted about the step before it.
 */
#include "tutorial/runtime/GuideRunner.h"

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "model/TutorialController.h"

namespace {

void tellGuidesChanged() {
    if (TutorialController::Exists())
        emit TutorialController::Instance().guidesChanged();
}

} // namespace

GuideMachine& GuideRunner::machine() {
    if (!m_machine) {
        m_machine = new GuideMachine(this);
        connect(m_machine, &GuideMachine::stateEntered, this, [this] {
            // Reset before the signal goes out, so that whoever hears it reads the new step's
            // flags and scene.
            m_hasSceneChangedInStep = false;
            m_hasOpenedTalkInStep = false;
            m_stepScene = Engine::scenes().activeSceneName();
            tellGuidesChanged();
        });
        connect(&Engine::scenes(), &SceneManager::sceneChanging, this, [this] {
            m_hasSceneChangedInStep = true;
            // Left waiting for a tap on a line that is gone, a guide would wake at whatever another guide sends, and
            // would keep the others from starting.
            if (hasLostItsTalk() && endsWithItsLostTalk())
                end();
        });
    }
    return *m_machine;
}

bool GuideRunner::isAtItsLastStep() const {
    return isPlaying() && m_machine->leadsNowhere(m_machine->activeStateName());
}

void GuideRunner::SendEvent(const QString& event) {
    if (!m_isEnding && m_machine)
        m_machine->sendEvent(event);
}

void GuideRunner::end() {
    if (m_isEnding)
        return;
    // Set before the machine stops: an action that ends its guide while being left comes back here
    // and must return at once.
    m_isEnding = true;
    if (m_machine)
        m_machine->stop();
    tellGuidesChanged();
    destroyAtFrameEnd(this);
}

void GuideRunner::stopForGood() {
    // After an end() the flag is already set, so guidesChanged is not emitted a second time.
    const bool wasEnding = std::exchange(m_isEnding, true);
    if (m_machine)
        m_machine->stop();
    if (!wasEnding)
        tellGuidesChanged();
}

bool GuideRunner::play(const QString& graphName, const QString& startState) {
    return play(GuideGraph::builtIn(graphName), startState);
}

bool GuideRunner::play(std::shared_ptr<const GuideGraph> graph, const QString& startState) {
    if (m_isEnding)
        return false;
    if (!graph) {
        end();
        return false;
    }
    machine().setGraph(std::move(graph));
    if (!startState.isEmpty())
        machine().setStartState(startState);
    machine().start();
    return true;
}
