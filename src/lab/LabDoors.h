#pragma once

#include "games/GameDoors.h"
#include "home/HomePorts.h"

#include <QObject>

/// The conversation challenge's result offers the beta survey; the quiz list's ranking opens as before.
class BetaSurveyDoors : public QuizRankingDoors {
public:
    void openBetaSurvey() override;
};

/// The lab's beta-experience page, and the learning feedback survey that follows the first lesson.
class LabDoors : public LabEntry {
public:
    LabDoors();

    void openBetaPage() override;
    /// Only on the way home from a lesson.
    void offerLearningSurvey() override;

private:
    QObject m_connections;
    bool m_isBackFromLesson = false;
};
