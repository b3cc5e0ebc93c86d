#pragma once

#include "engine/SceneManager.h"

#include <QtQml/qqmlregistration.h>

/// The scene "Building": home.
class BuildingScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
};
