#pragma once

#include "engine/GenericMonoSingleton.h"

#include <QStringList>

enum class SceneName { Splash, Start, Building, OXList, InOXRoom, InBattleRoom, VocaTest, Learning };

/// Remembers which scenes have been shown, and tells the features above of the roads between them.
class SceneController : public QObject, public GenericMonoSingleton<SceneController> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    /// How many scenes the history keeps: the first, and the latest after it.
    static constexpr qsizetype MaxHistory = 64;

    QString GetCurrentSceneName() const { return GetLastSceneName(0); }
    /// "Start" when the history does not reach that far. The first scene, the logo, does not count.
    QString GetLastSceneName(int stepsBack) const;
    QString GetLastSceneName() const;

    void SaveSceneName(SceneName sceneName) { m_savedScene = sceneName; }
    SceneName LoadSceneName() const { return m_savedScene; }

    /// The root object adds each scene that has loaded.
    void AddSceneName(const QString& name);

    /// In the order of loading.
    QStringList sceneNames;
    bool CanShowEventPopup = true;

signals:
    /// A change of scene has begun.
    void loadStarted();
    /// The learner is on the way home or to the title, so no challenge is running any more.
    void lessonLeft();
    /// The learner is on the way to the title: managers that belong to one sign-in destroy themselves.
    void sessionEnded();

private:
    SceneName m_savedScene = SceneName::Start;
};
