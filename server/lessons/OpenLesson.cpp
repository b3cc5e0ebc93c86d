/*
 * Keeps a lesson in progress in three tables, keyed by learner and device: the lesson's own row,
 * its answers as serialized requests, and the scores reported for its steps. addAnswer() and
 * addScore() fill the last two while the lesson is played, and answers() and takeScores() read
 * them back for scoring. load() and save() carry the lesson row as a whole, so a change means
 * loading it, altering fields and saving it. Rows leave by drop(), by the clearing functions, or
 * when a session ends.
 */
#include "server/lessons/OpenLesson.h"

#include "server/Router.h"
#include "server/Texts.h"

namespace Server {
namespace {

// The primary key allows one open lesson for each learner. The UNIQUE constraint on the serialized
// request is what lets a repeated answer be recognised.
constexpr Sql Tables = R"(
    CREATE TABLE open_lessons (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        course INTEGER, card INTEGER, combo INTEGER, broken_combo INTEGER,
        is_self_review INTEGER, saw_translation INTEGER, result BLOB
    );
    CREATE TABLE open_lesson_answers (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        request BLOB NOT NULL,
        UNIQUE (learner_id, request)
    );
)";

// With the step in the key, a learner has at most one score for each kind of step, whatever the
// card. Course and card are plain columns, by which a reader tells whether the score belongs to
// its lesson.
constexpr Sql ScoreTable = R"(
    CREATE TABLE open_lesson_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        step INTEGER, course INTEGER, card INTEGER, score INTEGER,
        PRIMARY KEY (learner_id, step)
    );
)";

/// A learner signed in on two devices may play a lesson on each, so each device's lesson is its own. A lesson open
/// before goes on on the device used last, with its answers and scores, or it could be finished once on each device.
constexpr Sql ByDevice = R"(
    CREATE TABLE open_device_lessons (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL, -- the hash that the sessions keep
        course INTEGER, card INTEGER, combo INTEGER, broken_combo INTEGER,
        is_self_review INTEGER, saw_translation INTEGER, result BLOB,
        PRIMARY KEY (learner_id, device_id)
    );
    INSERT INTO open_device_lessons SELECT learner_id, device_id, course, card, combo, broken_combo, is_self_review,
        saw_translation, result FROM open_lessons AS lesson JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = lesson.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1);
    DROP TABLE open_lessons;
    ALTER TABLE open_device_lessons RENAME TO open_lessons;

    CREATE TABLE open_device_lesson_answers (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL,
        request BLOB NOT NULL,
        UNIQUE (learner_id, device_id, request)
    );
    INSERT INTO open_device_lesson_answers SELECT learner_id, device_id, request
        FROM open_lesson_answers AS answer JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = answer.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1)
        ORDER BY answer.rowid;
    DROP TABLE open_lesson_answers;
    ALTER TABLE open_device_lesson_answers RENAME TO open_lesson_answers;

    CREATE TABLE open_device_lesson_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        device_id TEXT NOT NULL,
        step INTEGER, course INTEGER, card INTEGER, score INTEGER,
        PRIMARY KEY (learner_id, device_id, step)
    );
    INSERT INTO open_device_lesson_scores SELECT learner_id, device_id, step, course, card, score
        FROM open_lesson_scores AS kept JOIN sessions USING (learner_id)
        WHERE sessions.id = (SELECT id FROM sessions WHERE learner_id = kept.learner_id
        ORDER BY last_used DESC, id DESC LIMIT 1);
    DROP TABLE open_lesson_scores;
    ALTER TABLE open_device_lesson_scores RENAME TO open_lesson_scores;
)";

/// Only the questions of a lesson are answered and scored; each other step would add a score of its own.
StudyStepType answered(StudyStepType step) {
    using enum StudyStepType;
    // Speaking passes here although scoring does not time it. Anything outside these four kinds
    // ends the call by the exception, before a row is written.
    if (step != Voca && step != Sentence && step != Listening && step != Speaking)
        throw Refusal{};
    // Handing the step back lets addScore() check it in the middle of its argument list.
    return step;
}

/// Asked first: most lessons have none, and a delete of nothing would still hold other writers back.
void clearScores(Call& call) {
    if (call.db.exists("SELECT 1 FROM open_lesson_scores WHERE learner_id = ? AND device_id = ?", call.me().id,
                       call.session.deviceKey()))
        call.db.run("DELETE FROM open_lesson_scores WHERE learner_id = ? AND device_id = ?", call.me().id,
                    call.session.deviceKey());
}

/// A lesson left open on a device whose session has ended is never finished.
void dropEnded(Call& call, SessionsEnded& ended) {
    // The ended sessions need not be the caller's own, so the keys come from each EndedSession and
    // not from call.me() and call.session, as they do elsewhere here.
    for (const EndedSession& session : ended.sessions) {
        call.db.run("DELETE FROM open_lessons WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
        call.db.run("DELETE FROM open_lesson_answers WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
        call.db.run("DELETE FROM open_lesson_scores WHERE learner_id = ? AND device_id = ?", session.learnerId,
                    session.deviceKey);
    }
}

} // namespace

void OpenLesson::createTables(Router& router) {
    // The order matters: ByDevice copies out of the tables that the first two scripts create, then
    // drops them and gives its own the old names. Its inner joins leave behind the lesson of a
    // learner who has no session. It copies answers by rowid, so that the new rowids keep the
    // order in which they came.
    router.tables("OpenLesson", {Tables, ScoreTable, ByDevice});
    router.when(&dropEnded);
}

// Leaves the defaults of the struct in place when this device has no row, so a caller gets course
// zero, card 0 and an empty result and no error.
OpenLesson OpenLesson::load(Call& call) {
    OpenLesson lesson;
    const auto row = call.db.row<ContentsType, int, int, int, bool, bool, QByteArray>(
        "SELECT course, card, combo, broken_combo, is_self_review, saw_translation, result FROM open_lessons"
        " WHERE learner_id = ? AND device_id = ?",
        call.me().id, call.session.deviceKey());
    if (row) {
        // The assignment goes by position: the SELECT list, the template types and this tie must
        // name the fields in the same order. Two swapped ints, such as combo and brokenCombo,
        // would still compile.
        std::tie(lesson.course, lesson.card, lesson.combo, lesson.brokenCombo, lesson.isSelfReview,
                 lesson.sawTranslation, lesson.result) = *row;
    }
    return lesson;
}

// Replaces the row with this learner and device, or adds it. The values fill the columns by
// position, so they must follow the order in ByDevice, and a new column needs a value here. Fields
// that were not loaded first are overwritten with their defaults.
void OpenLesson::save(Call& call) const {
    call.db.run("REPLACE INTO open_lessons VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", call.me().id, call.session.deviceKey(),
                course, card, combo, brokenCombo, isSelfReview, sawTranslation, result);
}

/// Home drops the lesson whenever it opens, which mostly finds none to drop: it then writes nothing.
void OpenLesson::drop(Call& call) {
    // Looks in the three tables because answers or scores can be there without a lesson row. LIMIT
    // 1 ends the search at the first hit, and the numbered parameters let two bound values serve
    // six places.
    if (!call.db.exists("SELECT 1 FROM open_lessons WHERE learner_id = ?1 AND device_id = ?2 UNION ALL "
                        "SELECT 1 FROM open_lesson_answers WHERE learner_id = ?1 AND device_id = ?2 UNION ALL "
                        "SELECT 1 FROM open_lesson_scores WHERE learner_id = ?1 AND device_id = ?2 LIMIT 1",
                        call.me().id, call.session.deviceKey()))
        return;
    call.db.run("DELETE FROM open_lessons WHERE learner_id = ? AND device_id = ?", call.me().id,
                call.session.deviceKey());
    clearAnswers(call);
    clearScores(call);
}

/// A lesson asks a few dozen questions, each answered in a few words: more is no lesson.
bool OpenLesson::addAnswer(Call& call, const ThPacket::Answering::MidCheckingReq& answer) {
    constexpr int MostAnswers = 500;
    constexpr int LongestAnswer = 4096;
    // Called only for its exception, so that a step that is no question is turned away before
    // anything is serialized or counted.
    answered(answer.stepType);
    const QByteArray kept = ThPacket::serialize(answer);
    Texts::limit(kept, LongestAnswer);
    const QString& device = call.session.deviceKey();
    // The number handed over counts this answer too: with 499 kept, 500 is held against
    // MostAnswers. A repeated answer is counted in the same way, as it is only recognised by the
    // insert below.
    Texts::limit(*call.db.value<int>("SELECT count(*) FROM open_lesson_answers WHERE learner_id = ? AND device_id = ?",
                                     call.me().id, device) +
                     1,
                 MostAnswers);
    // The UNIQUE constraint makes the insert skip a request whose bytes are already kept for this
    // learner and device; no row is then written and the result is false. Answers that differ in
    // any serialized field, such as the time taken, count as two.
    return call.db.run("INSERT OR IGNORE INTO open_lesson_answers VALUES (?, ?, ?)", call.me().id, device, kept) > 0;
}

// Gives the answers in the order they were kept, which scoring relies on: a right answer straight
// after a wrong one earns less.
Scoring::Answers OpenLesson::answers(Call& call) {
    const auto requests = call.db.column<QByteArray>(
        "SELECT request FROM open_lesson_answers WHERE learner_id = ? AND device_id = ? ORDER BY rowid", call.me().id,
        call.session.deviceKey());
    Scoring::Answers answers;
    for (const QByteArray& request : requests) {
        // One answer that cannot be read fails the whole call, as leaving it out would change the
        // scores of the others.
        if (!ThPacket::deserialize(request, answers.emplace_back()))
            throw Refusal{Status::Failed};
    }
    return answers;
}

// Removes the answers alone; the lesson row and the reported scores stay.
void OpenLesson::clearAnswers(Call& call) {
    if (call.db.exists("SELECT 1 FROM open_lesson_answers WHERE learner_id = ? AND device_id = ?", call.me().id,
                       call.session.deviceKey()))
        call.db.run("DELETE FROM open_lesson_answers WHERE learner_id = ? AND device_id = ?", call.me().id,
                    call.session.deviceKey());
}

// A later score for the same step replaces the earlier one, even if that was for another card. The
// four fields of the notice are dereferenced unchecked, so the caller must have made sure that
// they are set.
void OpenLesson::addScore(Call& call, const ThPacket::Answering::AnsweringScoreNtf& notice) {
    call.db.run("REPLACE INTO open_lesson_scores VALUES (?, ?, ?, ?, ?, ?)", call.me().id, call.session.deviceKey(),
                answered(*notice.stepType), *notice.contentsType, *notice.cardIndex, *notice.score);
}

QMap<StudyStepType, int> OpenLesson::takeScores(Call& call) const {
    constexpr Sql Scores =
        "SELECT step, score FROM open_lesson_scores WHERE learner_id = ? AND device_id = ? AND course = ? AND card = ?";
    QMap<StudyStepType, int> scores;
    for (const auto& [step, score] :
         call.db.rows<StudyStepType, int>(Scores, call.me().id, call.session.deviceKey(), course, card))
        scores[step] = score;
    // Scores for other cards go as well, since they were left by a lesson that is no longer this
    // one. A second call therefore finds nothing, and whoever needs the scores again must have
    // kept them.
    clearScores(call);
    return scores;
}

} // namespace Server
