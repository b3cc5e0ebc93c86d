#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"

struct Card;

/// What the popups that start a lesson have in common.
namespace LessonStart {

/// The name of the room that the learner entered last.
QString roomTitle();
bool isInLessonScene();
/// Whether this device can recognise the language that is being learned.
bool canRecognizeSpeech();

/// Downloads a card's record. If it does not come, a toast says so and `onCard` is not called.
void fetchCard(const BasicCardInfoPtr& cardInfo, Callback<std::shared_ptr<Card>> onCard);

/// Fades out, then begins the lesson that LearningInfo describes.
void enterLesson();

void showNothingToReview(const QString& reason);

} // namespace LessonStart
