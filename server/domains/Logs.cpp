// Where the client's logs, counters and survey answers end up.

#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"

namespace Server {
namespace {

using namespace ThPacket;

constexpr Sql Tables = R"(
    CREATE TABLE logs (
        id INTEGER PRIMARY KEY,
        time INTEGER NOT NULL,
        learner_id INTEGER REFERENCES learners ON DELETE CASCADE,
        text TEXT NOT NULL
    );
    CREATE TABLE surveys (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        answers TEXT NOT NULL -- one JSON object, with the latest answer to each question
    );
)";

/// Every answer of the feedback forms, as it came.
constexpr Sql Feedback = R"(
    CREATE TABLE feedback (
        id INTEGER PRIMARY KEY,
        time INTEGER NOT NULL,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        form TEXT NOT NULL,
        answers TEXT NOT NULL
    );
)";

constexpr int KeptEntries = 10'000;
constexpr int LongestEntry = 8'000;
constexpr int LongestSurvey = 4'000;
constexpr int LongestFormName = 100;
constexpr int FeedbackKept = 50; // for each learner
constexpr int TopPlacementLevel = 10;

template <class Ntf>
void record(Call& call, const Ntf& notice) {
    call.db.run("INSERT INTO logs (time, learner_id, text) VALUES (?, NULLIF(?, 0), ?)", WallClock::utcNow(),
                call.session.learnerId(), Texts::cut(toString(notice), LongestEntry));
    call.db.run("DELETE FROM logs WHERE id <= ?", call.db.lastRowId() - KeptEntries);
}

/// These may come before anyone has signed in. Nothing reads what they leave but someone looking into a fault, and the
/// oldest go, so a notice that a lost answer brings twice is left as two lines rather than kept by its key.
template <class... Ntf>
void recordAll(Router& router) {
    (router.on(&record<Ntf>, Router::Anyone), ...);
}

QJsonObject surveyAnswers(Call& call) {
    const auto json = call.db.value<QString>("SELECT answers FROM surveys WHERE learner_id = ?", call.me().id);
    return QJsonDocument::fromJson(json.value_or("").toUtf8()).object();
}

void keepFeedback(Call& call, const QString& form, const QString& answers) {
    Texts::limit(form, LongestFormName);
    Texts::limit(answers, LongestSurvey);
    const LearnerId me = call.me().id;
    call.db.run("INSERT INTO feedback (time, learner_id, form, answers) VALUES (?, ?, ?, ?)", WallClock::utcNow(), me,
                form, answers);
    call.db.run("DELETE FROM feedback WHERE learner_id = ? AND id NOT IN "
                "(SELECT id FROM feedback WHERE learner_id = ? ORDER BY id DESC LIMIT ?)",
                me, me, FeedbackKept);
}

/// The level that the placement test ended at, which the survey after it tells, is the learner's level from then on:
/// the courses recommended for it are the same at every sign-in.
void takePlacementLevel(Call& call, const QJsonObject& answers) {
    bool isNumber = false;
    const int level = answers.value("EndLevelTest").toString().toInt(&isNumber);
    if (isNumber && level >= 0 && level <= TopPlacementLevel)
        call.me().abilityTestLevel = level;
}

/// The answers of the first survey are kept, merged, up to a bound; those of the feedback forms one by one.
void collect(Call& call, const User::UserDataCollectionNtf& notice) {
    record(call, notice);
    if (notice.name == User::UserDataCollectionName::LearningFeedback)
        return keepFeedback(call, "LearningFeedback", notice.jsonData);
    if (notice.name != User::UserDataCollectionName::Survey)
        return;
    Texts::limit(notice.jsonData, LongestSurvey);
    const QJsonObject sent = QJsonDocument::fromJson(notice.jsonData->toUtf8()).object();
    takePlacementLevel(call, sent);
    QVariantMap answers = surveyAnswers(call).toVariantMap();
    answers.insert(sent.toVariantMap());
    const QString json = QString::fromUtf8(QJsonDocument::fromVariant(answers).toJson(QJsonDocument::Compact));
    Texts::limit(json, LongestSurvey);
    call.db.run("REPLACE INTO surveys VALUES (?, ?)", call.me().id, json);
}

void collectFeedback(Call& call, const User::UserDataCollectionNtf2& notice) {
    record(call, notice);
    keepFeedback(call, notice.key, notice.jsonData);
}

void addInterests(Call& call, Login::AccountDataAck& account) {
    account.interestList = surveyAnswers(call).value("InterestList").toVariant().toStringList();
}

} // namespace

void serveLogs(Router& router) {
    router.tables("Logs", {Tables, Feedback});
    recordAll<Log::CountLogNtf, Log::ShadowingLogNtf, Log::ConversionDataNtf, Log::ClientLogNtf, Log::AdvertiserIDNtf,
              Log::ClientEventLogNtf, Etc::ApplicationPauseNtf, Etc::PlaceVisitNtf, Etc::FirstTimeExperienceNtf>(
        router);
    router.ignore<Etc::ServerAliveTest>(Router::Anyone);
    router.on(&collect, Router::Changes);         // a survey's repeat would take back a newer answer and level
    router.on(&collectFeedback, Router::Changes); // a repeat would keep the same answers twice
    router.when(&addInterests);
}

} // namespace Server
