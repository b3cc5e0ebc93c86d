// The conversations of challenge courses: the three steps of the final one. The reviews of the units are unit quizzes.

#include "protocol/Contents.h"
#include "protocol/InRoom.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "server/progress/Experience.h"

namespace Server {
namespace {

using namespace ThPacket::InRoom;

/// quiz_scores is read only by the unit quizzes' first step, which moves its rows into their own table.
constexpr Sql Tables = R"(
    CREATE TABLE conversation_steps (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        step INTEGER NOT NULL,
        progress INTEGER NOT NULL,
        score INTEGER NOT NULL,
        PRIMARY KEY (learner_id, course, step)
    );
    CREATE TABLE quiz_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        unit INTEGER NOT NULL,
        score INTEGER NOT NULL,
        tries INTEGER NOT NULL,
        PRIMARY KEY (learner_id, course, unit)
    );
)";

/// Opened by a look at the room's scores, before each conversation, and closed by the conversation's result.
constexpr Sql OpenConversations = R"(
    CREATE TABLE open_conversations (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, course)
    );
)";

/// A learner signed in on two devices may hold a conversation on each, so each device's is its own. One opened before
/// may be closed on the device used last only, or it would earn once on each device.
constexpr Sql OpenConversationsByDevice = R"(
    CREATE TABLE open_device_conversations (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL, -- the hash that the sessions keep
        course INTEGER NOT NULL,
        PRIMARY KEY (learner_id, device_id, course)
    );
    INSERT INTO open_device_conversations SELECT learner_id, device_id, course
        FROM open_conversations AS conversation JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = conversation.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1);
    DROP TABLE open_conversations;
    ALTER TABLE open_device_conversations RENAME TO open_conversations;
)";

constexpr int StepCount = 3;
constexpr int Whole = 100;
constexpr int SilverScore = 78;
constexpr int GoldScore = 92;
constexpr int PointsAnExp = 5;

/// The best that a learner has done at one step.
struct Step {
    int progress = 0;
    int score = 0;

    /// 0 until it is passed, then 1 to 3 for bronze, silver and gold.
    int grade() const { return progress < Whole ? 0 : 1 + int(score >= SilverScore) + int(score >= GoldScore); }
};

Step stepOf(Call& call, ContentsType course, int step) {
    const auto row = call.db.row<int, int>(
        "SELECT progress, score FROM conversation_steps WHERE learner_id = ? AND course = ? AND step = ?", call.me().id,
        course, step);
    return row ? Step{std::get<0>(*row), std::get<1>(*row)} : Step{};
}

bool isChallengeCourse(Call& call, ContentsType type) {
    const auto course = Courses::of(call).find(type);
    return course && course->IsChallengeCourse;
}

bool isPercentage(int value) {
    return value >= 0 && value <= Whole;
}

DialogRoomProgressInfo progressOf(Call& call, ContentsType course) {
    const Step first = stepOf(call, course, 1);
    const Step second = stepOf(call, course, 2);
    const Step third = stepOf(call, course, 3);
    return {.step1Progress = first.progress,
            .step1Grade = first.grade(),
            .step2Progress = second.progress,
            .step2Grade = second.grade(),
            .step3Progress = third.progress,
            .step3Grade = third.grade()};
}

void addProgress(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    if (isChallengeCourse(call, call.me().course))
        building.dialogRoomProgressInfo.edit() = progressOf(call, call.me().course);
}

void addProgressToCatalogue(Call& call, ServiceContentsInfo& entry) {
    if (entry.obtainCardInfo && isChallengeCourse(call, entry.contensType))
        entry.obtainCardInfo.edit().dialogRoomProgressInfo.edit() = progressOf(call, entry.contensType);
}

void forgetCourse(Call& call, ThPacket::Contents::ContentsDeleteReq& reset) {
    call.db.run("DELETE FROM conversation_steps WHERE learner_id = ? AND course = ?", call.me().id, reset.contentsType);
}

DialogRoomInfoAck roomInfo(Call& call, const DialogRoomInfoReq& request) {
    if (isChallengeCourse(call, request.contentsType))
        call.db.run("INSERT OR IGNORE INTO open_conversations VALUES (?, ?, ?)", call.me().id, call.session.deviceKey(),
                    request.contentsType);
    DialogRoomInfoAck ack{.Step1Score = stepOf(call, request.contentsType, 1).score,
                          .Step2Score = stepOf(call, request.contentsType, 2).score,
                          .Step3Score = stepOf(call, request.contentsType, 3).score};
    call.announce(ack);
    return ack;
}

/// A conversation that the learner opened earns experience by its score, once. Only the learner's own role, at an open
/// step, counts as progress.
DialogRoomResultAck takeResult(Call& call, const DialogRoomResultReq& request) {
    const int step = request.currentStep;
    if (!isChallengeCourse(call, request.contentsType) || step < 1 || step > StepCount ||
        !isPercentage(request.progress) || !isPercentage(request.resultScore))
        throw Refusal{};

    const bool isOpen = step == 1 || stepOf(call, request.contentsType, step - 1).progress == Whole;
    if (request.isUserMode && isOpen) {
        call.db.run("INSERT INTO conversation_steps VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE "
                    "SET progress = max(progress, excluded.progress), score = max(score, excluded.score)",
                    call.me().id, request.contentsType, step, request.progress, request.resultScore);
    }
    const bool wasOpen =
        call.db.run("DELETE FROM open_conversations WHERE learner_id = ? AND device_id = ? AND course = ?",
                    call.me().id, call.session.deviceKey(), request.contentsType) > 0;
    const int exp = wasOpen ? request.resultScore / PointsAnExp : 0;
    const bool isLevelUp = Experience::add(call, exp);
    return {.levelUp = isLevelUp, .userExp = call.me().exp, .takeUserExp = qint16(exp)};
}

/// A conversation opened on a device whose session has ended is never closed.
void dropEnded(Call& call, SessionsEnded& ended) {
    for (const EndedSession& session : ended.sessions)
        call.db.run("DELETE FROM open_conversations WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
}

} // namespace

void serveConversations(Router& router) {
    router.tables("Conversations", {Tables, OpenConversations, OpenConversationsByDevice});
    router.when(&dropEnded);
    router.when(&addProgress);
    router.when(&addProgressToCatalogue);
    router.when(&forgetCourse);
    router.on(&roomInfo, Router::Changes);
    router.on(&takeResult, Router::Grants);
}

} // namespace Server
