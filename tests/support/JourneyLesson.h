#pragma once

#include "protocol/Common.h"
#include "support/JourneyAnswers.h"

#include <functional>
#include <optional>
#include <vector>

class JourneyDriver;
class QJsonObject;

/// The learner with whom a journey begins. What is left out stays as a new learner has it.
struct LearnerSetup {
    ContentsType course = ContentsType::EverydayLife;
    /// How many of the course's first cards have been studied, and have passed the first review too.
    int studied = 0;
    int reviewed = 0;
    int combo = 0;
    std::optional<int> goldKeys{};
    /// Helps cost keys from level 3, which is 130.
    int exp = 0;
    QStringList arguments{};
};

struct LessonSetup {
    int card = 1;
    RoomType room = RoomType::Classroom;
    /// Of a review, or of a friend room.
    CardAttributeFlag stage = CardAttributeFlag::Study;
};

/// Starts the game and leaves that learner at home.
void signInAs(JourneyDriver& app, const LearnerSetup& learner = {});
/// Makes that learner, through a first sign-in of the game, which it ends: what signInAs() does before it signs in.
void makeLearner(JourneyDriver& app, const LearnerSetup& learner);
/// Serves the course's cards `first` to `last`, in each language, as records that came with `parts` alone besides
/// their number and course, and lets go of the cards the game holds, so that it asks for them again.
void serveGappedCards(JourneyDriver& app, ContentsType course, int first, int last, const QJsonObject& parts);
/// Waits for the ready popup and pages through the card's preview when one opens over it.
void passTheReadyPopupsPreview(JourneyDriver& app);
/// Opens a lesson on a card of the current course, without the popups that lead to it. A friend room is the first one.
void startLesson(JourneyDriver& app, const LessonSetup& lesson = {});

/// Waits for a question, fills it and taps the check button. It returns once a right answer has been accepted, or the
/// retry is on offer after a wrong one.
void answerStep(JourneyDriver& app, bool right = true);
/// Takes the retry that is on offer, by its button or from the explanation.
void retryStep(JourneyDriver& app);
/// Answers the remaining questions rightly, and stops at the speaking step or whatever else comes after them.
void answerQuestions(JourneyDriver& app);
/// The same, then skips the speaking, and on until the result has counted.
void playToResult(JourneyDriver& app);
/// From the result, or on the way there.
void returnHome(JourneyDriver& app);
/// Says the sound into the microphone, at the rate that speech is heard at, and taps to speak.
void say(JourneyDriver& app, std::vector<float> sound);
/// Says each of the learner's lines of the running conversation, rightly, once its turn has come; `onTurn` sees
/// each turn first.
void sayTheLearnersLines(JourneyDriver& app, const std::function<void()>& onTurn = {});
