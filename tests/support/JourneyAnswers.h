#pragma once

#include <QStringList>

class ExampleControl;
class JourneyDriver;
class QQuickItem;

/// Answers the lesson's current question by touch, whatever its input, up to where the check is offered.
void fillAnswer(JourneyDriver& app, bool right);

/// Waits until the current question takes touches.
void waitForQuestion(JourneyDriver& app);
/// Whether the current question takes touches now.
bool isQuestionReady();
/// Taps the first unused answer button that shows this text.
void tapPiece(JourneyDriver& app, const QString& text);
/// The answer button on screen that holds this piece, or null.
QQuickItem* exampleButton(const JourneyDriver& app, const ExampleControl* example);
/// What each position of the answer row shows; an empty blank is an empty text.
QStringList shownRow(const JourneyDriver& app);
