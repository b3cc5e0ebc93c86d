#pragma once

#include "core/Port.h"
#include "engine/Absence.h"
#include "engine/GenericMonoSingleton.h"

#include <QDateTime>
#include <QPointer>

class PopupBaseImpl;

/// The root object: sets the game up, tidies after each change of scene, and asks for a restart when the learner
/// comes back after a long time or on another day.
class AppMain : public QObject, public GenericMonoSingleton<AppMain> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// Whether what the game has loaded is too old after such an absence.
    static bool needsRestart(const QDateTime& pausedAt, const QDateTime& now);

    /// Reads the built-in tables and texts and fetches those that come from elsewhere. The splash does it once it
    /// has been drawn, so that the window shows something first.
    void loadTables();
    bool IsShowRestartPopup() const;
    static void NativeErrorLog(const QString& errorMessage);
    /// Tells the server after a while that the game is still running.
    void keepAlive(double delay);

private:
    void InitInstance() override;
    void followGame();
    void markHomeWhenUsable();

    static void OnSceneLoaded(const QString& name);
    void onPaused();
    void onResumed();
    void ShowRestartPopup();

    QDateTime m_pauseDate;
    Absence m_absence;
    QPointer<PopupBaseImpl> m_restartBox;
    bool m_isHomeUsable = false;
    bool m_hasBeenHome = false;
};

/// The timed word quiz, whose clock must know of an absence.
class PausedWordQuiz : public Port<PausedWordQuiz> {
public:
    virtual void Pause(int /*seconds*/) {}
};
