#pragma once

#include "protocol/Answering.h"

#include <QMap>

/// Every formula of a lesson's result. Right and quick answers earn the most.
namespace Server::Scoring {

using Answers = QList<ThPacket::Answering::MidCheckingReq>;

struct Lesson {
    Answers answers; ///< Right and wrong ones, in the order given.
    RoomType room{};
    int combo = 0; ///< At its end.
    bool sawTranslation = false;
    /// The game's own scores. It alone knows of a mistake that an error check found, so no step earns more.
    QMap<StudyStepType, int> reportedScores;
};

struct Result {
    /// From 0 to 100, for each kind of step that was answered rightly.
    QMap<StudyStepType, int> stepScores;
    /// With all bonuses.
    int score = 0;
    int comboBonus = 0;
    int difficultyBonus = 0;
    int speakingBonus = 0;
    int exp = 0;
    /// From 1 to 3; no listening step, no listening stars.
    int basicStars = 0;
    int listeningStars = 0;
};

Result score(const Lesson& lesson);

/// The combo after an answer.
int nextCombo(int combo, const ThPacket::Answering::MidCheckingReq& answer);
int revivalPrice(int combo);

} // namespace Server::Scoring
