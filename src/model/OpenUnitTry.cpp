#include "model/OpenUnitTry.h"

#include "core/WallClock.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Quiz.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

using UtilPlayerPrefs::Type;

constexpr int MostCards = 1000;
constexpr int MostUnits = 1000;
/// No paper nor game runs as long as a day.
constexpr int MostSeconds = 24 * 60 * 60;
/// The most that the server takes for a unit game.
constexpr int HighestScore = 100'000;

/// The whole number kept under that key, when it lies in [lowest, highest]; `absent` when there is none, if that may
/// be; nothing when it is not such a number.
std::optional<int> wholeIn(const QJsonObject& kept, const QString& key, int lowest, int highest,
                           std::optional<int> absent = std::nullopt) {
    const QJsonValue value = kept.value(key);
    if (value.isUndefined())
        return absent;
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != std::floor(number) || number < lowest || number > highest)
        return std::nullopt;
    return int(number);
}

Type keyOf(OpenUnitTry::Slot slot) {
    return slot == OpenUnitTry::Slot::Quiz ? Type::OpenUnitTry : Type::OpenUnitGame;
}

UtilPlayerPrefs::Course courseKeyOf(int course) {
    return ContentsType(course);
}

/// Each course keeps its own try of each slot, so that one paid for in another course meanwhile never takes its
/// place. Earlier versions kept a single try of each slot under the account alone: it still counts for its course.
bool isKeptForAllCourses(OpenUnitTry::Slot slot, int course) {
    const QJsonObject kept =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetStringWithAccount(keyOf(slot)).toUtf8()).object();
    return kept.value("course").toDouble(-1) == course;
}

/// Lets go of the try kept for the account alone when it is that course's, which the course's own key now stands for:
/// an earlier version, on a downgrade, would otherwise read it again.
void letGoOfOldFormOf(OpenUnitTry::Slot slot, int course) {
    if (isKeptForAllCourses(slot, course))
        UtilPlayerPrefs::DeleteKeyWithAccount(keyOf(slot));
}

QString keptText(OpenUnitTry::Slot slot, int course) {
    QString own = UtilPlayerPrefs::GetStringWithAccount(keyOf(slot), courseKeyOf(course));
    if (!own.isEmpty() || !isKeptForAllCourses(slot, course))
        return own;
    return UtilPlayerPrefs::GetStringWithAccount(keyOf(slot));
}

} // namespace

OpenUnitTry OpenUnitTry::paidFor(Kind kind, int course, int unit, const ThPacket::Quiz::QuizInfoAck* paid) {
    return {
        .kind = kind, .course = course, .unit = unit, .tries = paid && paid->tryCount.isSet() ? *paid->tryCount : 0};
}

int OpenUnitTry::secondsLeft() const {
    if (!hasStarted())
        return seconds;
    const int most = leftWhenKept >= 0 ? std::min(leftWhenKept, seconds) : seconds;
    return int(std::clamp<qint64>(WallClock::utcNow().secsTo(deadline), 0, most));
}

int OpenUnitTry::goOn() {
    const int left = secondsLeft();
    if (hasStarted()) {
        deadline = WallClock::utcNow().addSecs(left);
        leftWhenKept = left;
    }
    return left;
}

std::optional<OpenUnitTry> OpenUnitTry::load(Slot slot) {
    return load(slot, int(MyAccount::CurrentContentsType()));
}

std::optional<OpenUnitTry> OpenUnitTry::load(Slot slot, int ofCourse) {
    const QJsonObject kept = QJsonDocument::fromJson(keptText(slot, ofCourse).toUtf8()).object();
    const auto kind = wholeIn(kept, "kind", int(Kind::Exam), int(Kind::WordJump));
    const auto course = wholeIn(kept, "course", 0, std::numeric_limits<int>::max());
    const auto unit = wholeIn(kept, "unit", 1, MostUnits);
    const auto tries = wholeIn(kept, "tries", 0, std::numeric_limits<int>::max());
    const auto seconds = wholeIn(kept, "seconds", 0, MostSeconds);
    const auto score = wholeIn(kept, "score", 0, HighestScore, 0);
    const auto right = wholeIn(kept, "right", 0, MostCards, 0);
    if (!kind || !course || *course != ofCourse || !unit || !tries || !seconds || !score || !right ||
        (Kind(*kind) == Kind::Exam) != (slot == Slot::Quiz))
        return std::nullopt;
    const auto handedIn = wholeIn(kept, "handedIn", 0, *seconds, -1);
    const auto left = wholeIn(kept, "left", 0, *seconds, -1);
    const QJsonValue deadline = kept.value("deadline");
    const QJsonValue paper = kept.value("cards");
    const QJsonValue questions = kept.value("questions");
    if (!handedIn || !left || !(deadline.isUndefined() || deadline.isDouble()) ||
        !(paper.isUndefined() || paper.isArray()) || !(questions.isUndefined() || questions.isArray()))
        return std::nullopt;

    OpenUnitTry open{.kind = Kind(*kind),
                     .course = *course,
                     .unit = *unit,
                     .tries = *tries,
                     .seconds = *seconds,
                     .questions = questions.toArray(),
                     .score = *score,
                     .right = *right,
                     .handedInWith = *handedIn,
                     .leftWhenKept = *left};
    if (deadline.isDouble())
        open.deadline = QDateTime::fromMSecsSinceEpoch(deadline.toInteger(), QTimeZone::utc());
    for (const QJsonValue card : paper.toArray()) {
        if (!card.isDouble() || card.toDouble() != card.toInt() || open.cards.size() >= MostCards)
            return std::nullopt;
        open.cards.append(card.toInt());
    }
    return open;
}

void OpenUnitTry::save() const {
    QJsonArray paper;
    for (const int card : cards)
        paper.append(card);
    QJsonObject kept{{"kind", int(kind)},      {"course", course},   {"unit", unit},
                     {"tries", tries},         {"seconds", seconds}, {"cards", paper},
                     {"questions", questions}, {"score", score},     {"right", right}};
    if (hasStarted())
        kept.insert("deadline", deadline.toMSecsSinceEpoch());
    if (handedInWith >= 0)
        kept.insert("handedIn", handedInWith);
    if (leftWhenKept >= 0)
        kept.insert("left", leftWhenKept);
    letGoOfOldFormOf(slot(), course);
    UtilPlayerPrefs::SetStringWithAccount(keyOf(slot()), courseKeyOf(course),
                                          QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)), true);
}

std::optional<OpenUnitTry> OpenUnitTry::keptQuizOf(int unit) {
    std::optional<OpenUnitTry> quiz = load(Slot::Quiz);
    if (!quiz || quiz->unit != unit)
        return std::nullopt;
    return quiz;
}

std::optional<OpenUnitTry> OpenUnitTry::resumableQuiz() {
    return keptQuizOf(UserCardProcessor::StudiedUnit(MyAccount::CurrentContentsType()));
}

bool OpenUnitTry::holdsQuizOf(int unit) {
    if (!keptQuizOf(unit))
        return false;
    if (unit == UserCardProcessor::StudiedUnit(MyAccount::CurrentContentsType()))
        return true;
    clear(Slot::Quiz); // the classroom would never take it up again
    return false;
}

void OpenUnitTry::clear(Slot slot) {
    clear(slot, int(MyAccount::CurrentContentsType()));
}

void OpenUnitTry::clear(Slot slot, int course) {
    UtilPlayerPrefs::DeleteKeyWithAccount(keyOf(slot), courseKeyOf(course));
    letGoOfOldFormOf(slot, course);
    Preferences::Save();
}
