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

constexpr int KeptEntries = 10'000;
constexpr int LongestEntry = 8'000;
constexpr int LongestSurvey = 4'000;

template <class Ntf>
void record(Call& call, const Ntf& notice) {
    call.db.run("INSERT INTO logs (time, learner_id, text) VALUES (?, NULLIF(?, 0), ?)", WallClock::utcNow(),
                call.session.learnerId(), toString(notice).left(LongestEntry));
    call.db.run("DELETE FROM logs WHERE id <= ?", call.db.lastRowId() - KeptEntries);
}

/// These may come before anyone has signed in.
template <class... Ntf>
void recordAll(Router& router) {
    (router.on(&record<Ntf>, Router::Anyone), ...);
}

QJsonObject surveyAnswers(Call& call) {
    const auto json = call.db.value<QString>("SELECT answers FROM surveys WHERE learner_id = ?", call.me().id);
    return QJsonDocument::fromJson(json.value_or("").toUtf8()).object();
}

/// A learner's answers are kept, merged, up to a bound.
void collect(Call& call, const User::UserDataCollectionNtf& notice) {
    record(call, notice);
    if (notice.name != User::UserDataCollectionName::Survey)
        return;
    Texts::limit(notice.jsonData, LongestSurvey);
    QVariantMap answers = surveyAnswers(call).toVariantMap();
    answers.insert(QJsonDocument::fromJson(notice.jsonData->toUtf8()).object().toVariantMap());
    const QString json = QString::fromUtf8(QJsonDocument::fromVariant(answers).toJson(QJsonDocument::Compact));
    Texts::limit(json, LongestSurvey);
    call.db.run("REPLACE INTO surveys VALUES (?, ?)", call.me().id, json);
}

void addInterests(Call& call, Login::AccountDataAck& account) {
    account.interestList = surveyAnswers(call).value("InterestList").toVariant().toStringList();
}

} // namespace

void serveLogs(Router& router) {
    router.tables("Logs", {Tables});
    recordAll<Log::CountLogNtf, Log::ShadowingLogNtf, Log::ConversionDataNtf, Log::ClientLogNtf, Log::AdvertiserIDNtf,
              Log::ClientEventLogNtf, Etc::ApplicationPauseNtf, Etc::PlaceVisitNtf, Etc::FirstTimeExperienceNtf,
              User::UserDataCollectionNtf2>(router);
    router.ignore<Etc::ServerAliveTest>(Router::Anyone);
    router.on(&collect);
    router.when(&addInterests);
}

} // namespace Server
