#pragma once

#include <QString>

#include <ostream>

class JourneyDriver;
class QQuickItem;

/// What may come between a learner and the next step of a feature.
enum class Interruption {
    Relaunch,   ///< the game is killed and opened again
    Back,       ///< the back key, three times over a second
    Background, ///< the game goes to the background and comes back
    Refused,    ///< a request of the step fails once
    DoubleTap,  ///< the step's button is tapped twice quickly
};

void PrintTo(Interruption by, std::ostream* out);
const char* nameOf(Interruption by);

/// A step of a feature and what comes between the learner and it: a case of a table of interruptions.
struct InterruptedStep {
    const char* step;
    Interruption by;

    friend void PrintTo(const InterruptedStep& at, std::ostream* out) { *out << at.step << '_' << nameOf(at.by); }
};

/// One tap on the spot where the item is drawn, whether or not it takes touches now, as a learner's finger lands on a
/// greyed or covered button.
void tapWhereDrawn(JourneyDriver& app, const QString& name);
/// Two quick taps on the spot where the item is drawn: the second lands on whatever the first has brought there.
void tapTwice(JourneyDriver& app, const QString& name);
void tapTwice(JourneyDriver& app, const QQuickItem* item);
/// The back key three times, as a learner who wants out does: twice at once, and again a second later.
void pressBackThrice(JourneyDriver& app);
/// Taps the button, and goes back out of the screen before the server answers that operation; then lets the answer
/// come, and gives it a moment to show what it brings.
void tapAndLeaveBeforeTheAnswer(JourneyDriver& app, const QString& operation, const QString& button,
                                const QString& screen);
/// Buys by `button` of the box `box`, open already, after the sale of what it buys has ended meanwhile, which the
/// server turns down as a product not sold, with the learner's balances as they stand; checks that the learner is told
/// so, in a screenshot of that name, and that the box closes.
void buyAfterTheSaleEnded(JourneyDriver& app, const QString& box, const QString& button, const QString& screenshot);
/// The game goes to the background for two seconds.
void visitBackground(JourneyDriver& app);
/// Kills the game and opens it again, presses the back key or visits the background, as `by` says; a refused
/// request and a double tap are the step's own to make, and for them it does nothing.
void interrupt(JourneyDriver& app, Interruption by);
