#include "model/OpenUnitTry.h"

#include "core/WallClock.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using UtilPlayerPrefs::Type;

constexpr int MostCards = 1000;

Type keyOf(OpenUnitTry::Slot slot) {
    return slot == OpenUnitTry::Slot::Quiz ? Type::OpenUnitTry : Type::OpenUnitGame;
}

} // namespace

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
    const QJsonObject kept =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetStringWithAccount(keyOf(slot)).toUtf8()).object();
    const int kind = kept.value("kind").toInt(-1);
    if (kind < int(Kind::Exam) || kind > int(Kind::WordJump) || kept.value("unit").toInt() < 1)
        return std::nullopt;
    if ((Kind(kind) == Kind::Exam) != (slot == Slot::Quiz))
        return std::nullopt;
    OpenUnitTry open{.kind = Kind(kind),
                     .course = kept.value("course").toInt(),
                     .unit = kept.value("unit").toInt(),
                     .tries = kept.value("tries").toInt(),
                     .seconds = std::max(kept.value("seconds").toInt(), 0),
                     .questions = kept.value("questions").toArray(),
                     .score = kept.value("score").toInt(),
                     .handedInWith = kept.value("handedIn").toInt(-1),
                     .leftWhenKept = kept.value("left").toInt(-1)};
    if (kept.contains("deadline"))
        open.deadline = QDateTime::fromMSecsSinceEpoch(kept.value("deadline").toInteger(), QTimeZone::utc());
    const QJsonArray paper = kept.value("cards").toArray();
    for (qsizetype index = 0; index < std::min<qsizetype>(paper.size(), MostCards); ++index)
        open.cards.append(paper.at(index).toInt());
    return open;
}

void OpenUnitTry::save() const {
    QJsonArray paper;
    for (const int card : cards)
        paper.append(card);
    QJsonObject kept{{"kind", int(kind)},  {"course", course}, {"unit", unit},           {"tries", tries},
                     {"seconds", seconds}, {"cards", paper},   {"questions", questions}, {"score", score}};
    if (hasStarted())
        kept.insert("deadline", deadline.toMSecsSinceEpoch());
    if (handedInWith >= 0)
        kept.insert("handedIn", handedInWith);
    if (leftWhenKept >= 0)
        kept.insert("left", leftWhenKept);
    UtilPlayerPrefs::SetStringWithAccount(keyOf(slot()),
                                          QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)), true);
}

void OpenUnitTry::clear(Slot slot) {
    UtilPlayerPrefs::DeleteKeyWithAccount(keyOf(slot));
    Preferences::Save();
}
