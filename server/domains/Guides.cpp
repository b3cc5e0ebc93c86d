// How far a learner has come through the tutorial and the guides.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/QACommand.h"

namespace Server {
namespace {

using namespace ThPacket;
using namespace ThPacket::User;

// Keeps one row for each guide a learner has finished, so a guide counts as done exactly when its
// row exists. A completion notice adds the row through markCompleted, and both status requests
// read the rows back through completedGuides. The commands delete the caller's rows or add one for
// each name in guideNames. The end of the tutorial is no row here: it sets a flag on the learner.
constexpr int LongestGuideName = 64;
constexpr int MostGuides = 64;

constexpr Sql Tables = R"(
    CREATE TABLE completed_guides (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        name TEXT NOT NULL,
        PRIMARY KEY (learner_id, name)
    );
)";

// The primary key of learner and name lets REPLACE take a repeat: a guide marked twice still has
// one row.
void markCompleted(Call& call, LearnerId learner, const QString& guide) {
    call.db.run("REPLACE INTO completed_guides VALUES (?, ?)", learner, guide);
}

/// The guides that the game plays, by the names that it reports them under.
const QStringList& guideNames() {
    // Names are matched letter for letter with the stored rows. One respelled here would be listed
    // as unfinished, beside the finished row under its old spelling.
    static const QStringList names{
        "FirstLearning", "FirstLearning_FriendRoom", "Quest", "MyInfo", "Library", "Battle", "MyCard", "Course",
        "Recommned"};
    return names;
}

void markAllCompleted(Call& call, LearnerId learner) {
    for (const QString& guide : guideNames())
        markCompleted(call, learner, guide);
}

void runCommand(Call& call, QACommand& command) {
    // The reset deletes rows only; the flag that finishTutorial sets stays.
    if (command.take(u"GuideTutorialReset"))
        call.db.run("DELETE FROM completed_guides WHERE learner_id = ?", call.me().id);
    else if (command.take(u"GuideQuestCompleteAll"))
        markAllCompleted(call, call.me().id);
}

Login::TutorialFinishAck finishTutorial(Call& call, const Login::TutorialFinishReq&) {
    call.me().flags.set(UserInfoExFlag::TutorialFinished);
    return {};
}

void completeGuide(Call& call, const GuideTutorialCompleteNtf& notice) {
    Texts::limit(notice.key, LongestGuideName);
    const LearnerId me = call.me().id;
    // A guide already stored skips the count, so a learner who has 64 rows can still repeat one.
    // For a new name the row to come is counted too: with 63 rows the limit is given 64, with 64
    // rows 65.
    if (!call.db.exists("SELECT 1 FROM completed_guides WHERE learner_id = ? AND name = ?", me, notice.key)) {
        Texts::limit(*call.db.value<int>("SELECT count(*) FROM completed_guides WHERE learner_id = ?", me) + 1,
                     MostGuides);
        markCompleted(call, me, notice.key);
    }
}

QStringList completedGuides(Call& call) {
    return call.db.column<QString>("SELECT name FROM completed_guides WHERE learner_id = ?", call.me().id);
}

GuideTutorialStatusAck guideStatus(Call& call, const GuideTutorialStatusReq& request) {
    return {.complete = completedGuides(call).contains(*request.key)};
}

/// Every guide is named, the unfinished ones too, so that a reset here plays them again on the device.
GuideTutorialStatusListAck guideStatusList(Call& call, const GuideTutorialStatusListReq&) {
    // The order matters: all names go in as false first, then the stored rows overwrite theirs
    // with true. A stored name that guideNames lacks is listed as well.
    QMap<QString, bool> guides;
    for (const QString& guide : guideNames())
        guides.insert(guide, false);
    for (const QString& guide : completedGuides(call))
        guides.insert(guide, true);
    return {.completeInfos = guides};
}

} // namespace

void serveGuides(Router& router) {
    router.tables("Guides", {Tables});
    router.when(&runCommand);
    router.on(&finishTutorial, Router::Changes);
    router.on(&completeGuide, Router::Changes);
    router.on(&guideStatus);
    router.on(&guideStatusList);
}

} // namespace Server
