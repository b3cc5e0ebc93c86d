/*
 * Declares the QML element for home's scene, whose Start sets home going and whose manager
 * property never changes.
 */
#pragma once

#include "engine/SceneManager.h"

#include <QtQml/qqmlregistration.h>

class BuildingManager;
Q_MOC_INCLUDE("home/BuildingManager.h")

/// The scene "Building": home.
class BuildingScene : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BuildingManager* manager READ manager CONSTANT)
public:
    BuildingManager* manager() const;
    void Start() override;
};
