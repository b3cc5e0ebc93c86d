#pragma once

#include "engine/GenericMonoSingleton.h"
#include "tutorial/runtime/GuideMachine.h"

#include <QObject>

/// What plays one guide's graph. A runner that exists, and is not ending, means that its guide runs.
class GuideRunner : public QObject {
    Q_OBJECT
public:
    /// The machine, made on first use.
    GuideMachine& machine();
    /// Whether a graph is being played.
    bool isPlaying() const { return m_machine && m_machine->hasGraph() && m_machine->isActive(); }
    /// Whether the graph has come to a state that leads nowhere: the guide has said all that it had to say, and only
    /// waits to be ended, by that state's own steps or from outside.
    bool isAtItsLastStep() const;
    /// Whether the graph plays in a step begun since the scene last changed. A change of scene closes what the step
    /// showed, Nilo's talk among it, so a step begun before it waits for a tap on what is gone.
    bool isPlayingInItsScene() const { return isPlaying() && !m_hasSceneChangedInStep; }
    /// Notes that the step that plays has opened Nilo's talk.
    void noteTalkOpened() { m_hasOpenedTalkInStep = true; }
    /// Whether the step that plays opened Nilo's talk and a change of scene has closed it since: the step waits for a
    /// tap on a line that is gone, and another guide's line does not stand in for it.
    bool hasLostItsTalk() const { return isPlaying() && m_hasOpenedTalkInStep && m_hasSceneChangedInStep; }
    /// The scene that showed as the step that plays began.
    QString stepScene() const { return m_stepScene; }
    /// Whether the guide ends, not done, once a change of scene takes the line that its step said: one of home's
    /// guides has nothing left to say then, and plays from its start if it is started again. The first-run tutorial,
    /// the lesson's tutorial and the first lessons' guide go on from where they were.
    virtual bool endsWithItsLostTalk() const { return true; }

    /// Sends an event by name to the graph.
    void SendEvent(const QString& event);
    /// Stops the graph and destroys the runner at the end of the frame; until then it counts as ended.
    void end();
    bool isEnding() const { return m_isEnding; }

protected:
    /// Leaves the graph's state while the runner is still whole, so that what its actions undo as they are left finds
    /// the runner there, ending already.
    void stopForGood();

    /// The common start: takes the built-in graph of that name and starts it, at `startState` when one is given. A
    /// graph that is missing or faulty ends the runner at once, which then counts as not running. Gives whether the
    /// graph plays.
    bool play(const QString& graphName, const QString& startState = {});
    bool play(std::shared_ptr<const GuideGraph> graph, const QString& startState = {});

private:
    GuideMachine* m_machine = nullptr;
    bool m_isEnding = false;
    bool m_hasSceneChangedInStep = false;
    bool m_hasOpenedTalkInStep = false;
    QString m_stepScene;
};

/// A runner with one instance at a time, which outlives scene loads.
template <class T>
class GuideRunnerOf : public GuideRunner, public GenericMonoSingleton<T> {
public:
    static constexpr bool KeepAcrossScenes = true;

    ~GuideRunnerOf() override { stopForGood(); }

    /// Whether this guide runs: its runner exists and has not begun to end.
    static bool IsRunning() {
        return GenericMonoSingleton<T>::Exists() && !GenericMonoSingleton<T>::Instance().isEnding();
    }
    /// Sends an event to the runner if there is one.
    static void Send(const QString& event) {
        if (IsRunning())
            GenericMonoSingleton<T>::Instance().SendEvent(event);
    }
    /// Ends the runner if there is one.
    static void End() {
        if (IsRunning())
            GenericMonoSingleton<T>::Instance().end();
    }
};
