#pragma once

#include "model/TutorialController.h"

/// Whether the lesson is part of the first-run tutorial.
inline bool isTutorial() {
    return TutorialController::Instance().playTutorial;
}
