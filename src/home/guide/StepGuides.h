#pragma once

#include "lesson/engine/LessonPorts.h"

/// Opens the guides of a lesson's steps over the lesson, from its help button.
class LessonStepGuides : public LessonGuides {
public:
    /// `name` is the guide's view, such as "Guide_Listening"; the back key and taps on it go to it at once.
    void showStepGuide(const QString& name) override;
    bool offersStepGuides() const override { return true; }
};
