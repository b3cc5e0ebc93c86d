#pragma once

#include "protocol/Forward.h"

#include <QDateTime>
#include <QJsonArray>
#include <QList>

#include <optional>

/// A paid try at a unit's quiz or game that has begun and whose result the server has not taken yet. The device keeps
/// it for the signed-in learner as it begins and as it goes, so that a game that is killed goes on with the same
/// try, or hands in what it had, instead of paying for another. The classroom's quiz and the unit games each keep
/// one, apart, so that a game played while a paper waits leaves that paper be.
struct OpenUnitTry {
    enum class Kind { Exam, TrueOrFalse, WordJump };
    /// Where a try is kept: the classroom's quiz, or the unit games.
    enum class Slot { Quiz, Game };

    Kind kind = Kind::Exam;
    int course = 0;
    int unit = 0;
    /// The unit's tries that the server had counted when this one was paid for: a try finished since, on any device,
    /// counts one more.
    int tries = 0;
    /// When its clock runs out, on the device's clock; invalid while the clock has not started.
    QDateTime deadline;
    /// The whole time of the paper, in seconds.
    int seconds = 0;
    /// The paper's cards, in its order.
    QList<int> cards;
    /// Each question's layout and the answer given so far, as the paper keeps them.
    QJsonArray questions;
    /// A game's score so far. A paper's as it was graded once handed in, and until then what its answers so far would
    /// get with no time left.
    int score = 0;
    /// The questions of a paper that were right, by the same measure.
    int right = 0;
    /// The seconds that were left when the paper was handed in; -1 while it has not been.
    int handedInWith = -1;
    /// The seconds that the paper's own clock had left when it was last kept, which a device clock put back cannot
    /// add to; -1 for none.
    int leftWhenKept = -1;

    /// A try at that unit that has just been paid for, with the unit's tries that the server's answer to the payment
    /// counted: none when there was no answer or it gave no count.
    static OpenUnitTry paidFor(Kind kind, int course, int unit, const ThPacket::Quiz::QuizInfoAck* paid);

    bool hasStarted() const { return deadline.isValid(); }
    /// What is left on its clock now: its whole time before it started, never more than its own clock had left when it
    /// was kept, and never below 0.
    int secondsLeft() const;
    /// Its clock goes on from now with what it has left: the deadline moves to now and that much more, and the time
    /// left is kept at that, so that a device clock put back afterwards gives nothing back. Gives the time left.
    int goOn();

    Slot slot() const { return kind == Kind::Exam ? Slot::Quiz : Slot::Game; }

    /// The learner's open try of that slot in the current course, if there is one.
    static std::optional<OpenUnitTry> load(Slot slot);
    /// The same in that course: each course keeps its own.
    static std::optional<OpenUnitTry> load(Slot slot, int course);
    /// Keeps it on disk at once, in place of the other of its slot and course.
    void save() const;
    /// Lets go of the current course's try of that slot.
    static void clear(Slot slot);
    /// The same in that course.
    static void clear(Slot slot, int course);
    /// The classroom quiz's kept try, when it is of that unit of the signed-in learner's course.
    static std::optional<OpenUnitTry> keptQuizOf(int unit);
    /// The classroom quiz's kept try, when the classroom would take it up: one of the signed-in learner's course whose
    /// unit is the one whose quiz is due.
    static std::optional<OpenUnitTry> resumableQuiz();
    /// Whether the classroom would take up a kept quiz try of that unit. The server holds one open try for a unit, so
    /// a game of that unit would take it over. A kept quiz try of the unit that the classroom would not take up never
    /// will be, and is let go.
    static bool holdsQuizOf(int unit);
};
