// The games played over one unit of a course: the true-or-false quiz, the word-jump game and the review of a
// challenge course's unit. Each unit keeps the learner's tries, whether it is passed, the best score and the time that
// the last try was given. The classroom's exam over the unit is a try of the unit too, and passes it, but its mark is
// not a game's score: only the games' plays are scored and ranked.

#include "protocol/Common.h"
#include "protocol/Contents.h"
#include "protocol/InRoom.h"
#include "protocol/PackedWriter.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/UserCards.h"
#include "server/progress/WeeklyGames.h"
#include "server/social/Society.h"
#include "tables/CommonConfigTable.h"

namespace Server {
namespace {

using namespace ThPacket::Quiz;

/// The scores of challenge-course reviews that the conversations kept before this table came move into it.
constexpr Sql Tables = R"(
    CREATE TABLE unit_quizzes (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        unit INTEGER NOT NULL,
        tries INTEGER NOT NULL DEFAULT 0,
        passed INTEGER NOT NULL DEFAULT 0,
        best INTEGER NOT NULL DEFAULT 0,
        time_limit INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (learner_id, course, unit)
    );
    INSERT INTO unit_quizzes (learner_id, course, unit, tries, best)
        SELECT learner_id, course, unit, tries, score FROM quiz_scores;
)";

/// The units whose seeded learners' scores are in, by course.
constexpr Sql SeededUnits = R"(
    CREATE TABLE unit_quizzes_seeded (
        course INTEGER NOT NULL,
        unit INTEGER NOT NULL,
        PRIMARY KEY (course, unit)
    );
)";

/// A try that was started and whose score has not come yet: a result is taken for such a try only, and once.
constexpr Sql OpenTries = "ALTER TABLE unit_quizzes ADD COLUMN open_try INTEGER NOT NULL DEFAULT 0";

/// Whether a free try was started since the last result. It is counted among the open tries once, beside the paid ones.
constexpr Sql FreeTries = "ALTER TABLE unit_quizzes ADD COLUMN free_try INTEGER NOT NULL DEFAULT 0";

/// The plays of the unit's games, of the tries. Older rows cannot tell the exam's tries apart, and count them all.
constexpr Sql GamePlays = R"(
    ALTER TABLE unit_quizzes ADD COLUMN plays INTEGER NOT NULL DEFAULT 0;
    UPDATE unit_quizzes SET plays = tries;
)";

/// A course that the table does not know has units of this many cards.
constexpr int DefaultUnitSize = 12;
constexpr int RankingRows = 50;
constexpr int QuizAndExamRooms = 2;
constexpr int MostUnits = 1000;
constexpr int ExamPassScore = 55;
/// No game scores more in its time: a word or an answer a second at the game's best points and combo.
constexpr int HighestScore = 100'000;
/// The quiz quests of a course follow its templates, a hundred numbers apart: the start, the free retry and the one
/// that costs gold keys.
constexpr int QuizQuestsACourse = 100;
constexpr int SentenceQuizStart = 1000001;
constexpr int WordQuizStart = 1000004;
constexpr int RetryWithKeysOffset = 2;

struct Unit {
    int tries = 0;
    bool passed = false;
    int best = 0;
    bool isTryOpen = false;
    int plays = 0;
};

std::optional<CourseInfo> courseOf(Call& call) {
    return Courses::of(call).find(call.me().course);
}

int unitSize(const std::optional<CourseInfo>& course) {
    return course && course->quizCardCount > 0 ? course->quizCardCount : DefaultUnitSize;
}

int unitCount(const std::optional<CourseInfo>& course) {
    return course ? course->totalCardCount / unitSize(course) : 0;
}

bool isVocabulary(const std::optional<CourseInfo>& course) {
    return course && course->answeringType == AnsweringType::VOCA;
}

const CommonConfigTable::QuizSection& sectionOf(const std::optional<CourseInfo>& course) {
    if (isVocabulary(course))
        return CommonConfigTable::VocaTest();
    return CommonConfigTable::OX();
}

int passScoreOf(const std::optional<CourseInfo>& course) {
    return isVocabulary(course) ? CommonConfigTable::VocaTest().GoalScore : CommonConfigTable::OX().PassScore;
}

/// A unit past the course's end is kept too: a challenge course's last review may lie there.
void requireUnit(int unit) {
    if (unit < 1 || unit > MostUnits)
        throw Refusal{};
}

Unit unitOf(Call& call, int unit) {
    const auto row =
        call.db.row<int, bool, int, bool, int>("SELECT tries, passed, best, open_try, plays FROM unit_quizzes WHERE "
                                               "learner_id = ? AND course = ? AND unit = ?",
                                               call.me().id, call.me().course, unit);
    return row ? std::make_from_tuple<Unit>(*row) : Unit{};
}

/// The seeded learners have played each unit of the course once, and passed it with a score of their own, by the time
/// that a score of the unit is first ranked, once they are there.
void seedUnit(Call& call, const std::optional<CourseInfo>& course, int unit) {
    if (!course || course->IsChallengeCourse || unit > unitCount(course))
        return;
    const ContentsType kind = call.me().course;
    // Asked first, so that a ranking of a seeded unit reads beside the writers instead of waiting for their turn.
    if (call.db.exists("SELECT 1 FROM unit_quizzes_seeded WHERE course = ? AND unit = ?", kind, unit))
        return;
    const QList<LearnerId> seeded = call.db.column<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id");
    if (seeded.isEmpty() || call.db.run("INSERT OR IGNORE INTO unit_quizzes_seeded VALUES (?, ?)", kind, unit) == 0)
        return;
    const int pass = passScoreOf(course);
    for (const LearnerId id : seeded) {
        const int spread = int((id * 29 + qint64(kind) * 7 + unit * 13) % 11);
        call.db.run("INSERT OR IGNORE INTO unit_quizzes (learner_id, course, unit, tries, passed, best, plays) "
                    "VALUES (?, ?, ?, 1, 1, ?, 1)",
                    id, kind, unit, pass + spread * 10);
    }
}

/// A unit of the course opens with the first of its cards that the learner studies; `studied` holds the indexes of the
/// studied cards, counted from 1.
bool isReached(const QList<int>& studied, int size, int unit) {
    return std::ranges::any_of(studied, [&](int index) { return index > (unit - 1) * size && index <= unit * size; });
}

/// Whether the game's list shows the unit as not open yet. A unit past the course's end is never closed.
bool isClosed(Call& call, const std::optional<CourseInfo>& course, int unit) {
    return course && unit <= unitCount(course) &&
           !isReached(UserCards::of(call).heldIndexes(*course), unitSize(course), unit);
}

/// 1 for the best of those who played the unit's games.
int rankOf(Call& call, int unit, int best) {
    return *call.db.value<int>(
        "SELECT count(*) + 1 FROM unit_quizzes WHERE course = ? AND unit = ? AND plays > 0 AND best > ?",
        call.me().course, unit, best);
}

/// The cards of the course that the learner has studied.
int studiedOf(Call& call, const std::optional<CourseInfo>& course) {
    return course ? UserCards::of(call).count(*course) : 0;
}

/// The unit whose quiz in the classroom must be passed before the next card, or 0. Once every card is studied no
/// card waits behind a quiz.
int dueUnit(Call& call, const std::optional<CourseInfo>& course, int studied) {
    if (!course || course->IsChallengeCourse)
        return 0;
    const int unit = studied / unitSize(course);
    if (unit == 0 || studied % unitSize(course) != 0 || studied >= course->totalCardCount || unitOf(call, unit).passed)
        return 0;
    return unit;
}

int dueUnit(Call& call) {
    const auto course = courseOf(call);
    return dueUnit(call, course, studiedOf(call, course));
}

/// A try begins here, and is paid for at the price that the game shows for it, whichever screen it starts from: the
/// classroom's quiz, the exam over the unit that bars the next card, costs the same from the quiz list. The answer
/// names the keys left.
QuizInfoAck startTry(Call& call, const QuizInfoReq& request) {
    const auto course = courseOf(call);
    const auto& section = sectionOf(course);
    if (request.testReviewUnitIndex < 1 || request.testReviewUnitIndex > MostUnits)
        return {.quizLimitTime = section.TestTime, // a conversation before the first unit's end asks so, for nothing
                .goldKey = call.me().goldKeys};
    // The classroom's quiz is due by how many cards are studied, and a friend's new cards count: its unit may hold none
    // of them, yet the next card waits on it.
    const bool isClassroomQuiz = request.testReviewUnitIndex == dueUnit(call);
    if (!isClassroomQuiz && isClosed(call, course, request.testReviewUnitIndex))
        throw Refusal{};
    const Unit unit = unitOf(call, request.testReviewUnitIndex);
    const int price = CommonConfigTable::GetUnitTryGoldKey({.isChallengeCourse = course && course->IsChallengeCourse,
                                                            .isVocabulary = isVocabulary(course),
                                                            .isClassroomQuiz = isClassroomQuiz,
                                                            .tries = unit.tries,
                                                            .passed = unit.passed});
    payKeys(call.me(), price);
    // A learner signed in on two devices may pay for a try on each, and each is handed in. A free try is counted once
    // until a result comes, however often it is started, or starting the free first try again and again would hold
    // paid tries for nothing; yet it is a try of its own beside one paid for on the other device. Where every try is
    // free, each counts.
    const bool counts = price > 0 || (course && course->IsChallengeCourse);
    call.db.run("INSERT INTO unit_quizzes (learner_id, course, unit, time_limit, open_try, free_try) "
                "VALUES (?, ?, ?, ?, 1, NOT ?) "
                "ON CONFLICT DO UPDATE SET time_limit = excluded.time_limit, "
                "open_try = open_try + (? OR NOT free_try), free_try = free_try OR NOT ?",
                call.me().id, call.me().course, request.testReviewUnitIndex, section.TestTime, counts, counts, counts);
    return {.tryCount = unit.tries,
            .passed = unit.passed,
            .quizLimitTime = section.TestTime,
            .goldKey = call.me().goldKeys};
}

/// A challenge course's only game over a unit is the conversation that ends it, which the learner passes by speaking
/// each of their graded lines well enough; it ends at the first that fails. Its score is the points of the lines
/// passed before that one over all its graded lines, a passed line being worth 85 to 100, so only a conversation passed
/// whole reaches the lowest points of a passed line (surely so for up to six graded lines, as the courses'
/// conversations have).
constexpr int LowestPassedLinePoints = 85;

/// Whether the try is the one that the true-or-false quiz's and the word-jump game's automatic pass names, which
/// passes a unit not passed before whatever its score.
bool isAutomaticPass(const std::optional<CourseInfo>& course, const Unit& unit) {
    return !unit.passed && unit.tries == sectionOf(course).AutoPass;
}

/// Whether a try of the true-or-false quiz or the word-jump game passes as the game shows it: by its pass score, or
/// anyway as the try that their automatic pass names.
bool gameTryPasses(const std::optional<CourseInfo>& course, const Unit& unit, int score) {
    return score >= passScoreOf(course) || isAutomaticPass(course, unit);
}

/// Whether a try's score leaves the unit passed: a unit passed before stays so; a challenge course's conversation
/// passes by its lines alone, at every try; the games by their try.
bool passes(const std::optional<CourseInfo>& course, const Unit& unit, int score) {
    if (unit.passed)
        return true;
    if (course && course->IsChallengeCourse)
        return score >= LowestPassedLinePoints;
    return gameTryPasses(course, unit, score);
}

/// A started try's score.
QuizResultAck takeResult(Call& call, const QuizResultReq& request) {
    const auto course = courseOf(call);
    requireUnit(request.testReviewUnitIndex);
    if (request.takeScore < 0 || *request.takeScore > HighestScore)
        throw Refusal{};
    if (!call.db.exists("SELECT 1 FROM unit_quizzes WHERE learner_id = ? AND course = ? AND unit = ? AND open_try",
                        call.me().id, call.me().course, request.testReviewUnitIndex))
        throw Refusal{};
    const Unit unit = unitOf(call, request.testReviewUnitIndex);
    const bool isPassed = passes(course, unit, *request.takeScore);
    call.db.run("UPDATE unit_quizzes SET tries = tries + 1, plays = plays + 1, passed = ?, best = max(best, ?), "
                "open_try = open_try - 1, free_try = 0 WHERE learner_id = ? AND course = ? AND unit = ?",
                isPassed, request.takeScore, call.me().id, call.me().course, request.testReviewUnitIndex);
    const int best = std::max(unit.best, *request.takeScore);
    seedUnit(call, course, request.testReviewUnitIndex);
    QuestProgress quiz{.kind = QuestCompleteType::Daily_ChallengeQuiz};
    call.announce(quiz);
    // A challenge course's conversation is played for the unit, and is neither game: it counts for neither's
    // achievement nor ranking, only as the day's quiz above and the quiz that the seven-day plan asks for.
    if (course && course->IsChallengeCourse) {
        QuestProgress tried{.kind = QuestCompleteType::SevenDays_TryQuiz};
        call.announce(tried);
    } else {
        QuestProgress game{.kind = isVocabulary(course) ? QuestCompleteType::Achieve_Game_JumpQuiz
                                                        : QuestCompleteType::Achieve_Game_OXQuiz};
        call.announce(game);
        // The quiz passes by this try: by its score, or as the automatic pass of a unit not passed yet. A unit passed
        // before does not pass it, so a failed replay of one passes none.
        if (gameTryPasses(course, unit, *request.takeScore)) {
            UnitQuizPassed passed;
            call.announce(passed);
        }
        UnitGamePlayed played{.game = isVocabulary(course) ? RankingKind::JumpQuiz : RankingKind::OXQuiz,
                              .score = *request.takeScore};
        call.announce(played);
    }
    return {.rank = rankOf(call, request.testReviewUnitIndex, best)};
}

/// A started try of the classroom's quiz passes its unit at 55. The game starts each try first, so that a retry is
/// paid for; a result without one is refused. The mark, out of 100, is no score of the unit's games.
ExamResultAck takeExamResult(Call& call, const ExamResultReq& request) {
    requireUnit(request.testReviewUnitIndex);
    const int score = std::clamp(*request.takeScore, 0, 100);
    if (call.db.run("UPDATE unit_quizzes SET tries = tries + 1, passed = max(passed, ?), open_try = open_try - 1, "
                    "free_try = 0 WHERE learner_id = ? AND course = ? AND unit = ? AND open_try",
                    score >= ExamPassScore, call.me().id, call.me().course, request.testReviewUnitIndex) == 0)
        throw Refusal{};
    if (score >= ExamPassScore) {
        UnitQuizPassed passed;
        call.announce(passed);
    }
    return {};
}

/// Every unit of the current course; one of which the learner has studied no card is not open yet. A unit whose try
/// has been paid for and whose result has not come says so, so that a game that kept that try after it was killed
/// knows that it may still hand it in, and one whose try was finished on another device knows that it may not.
QuizChallengeInfoAck listUnits(Call& call, const QuizChallengeInfoReq&) {
    const auto course = courseOf(call);
    const int size = unitSize(course);
    const QList<int> studied = course ? UserCards::of(call).heldIndexes(*course) : QList<int>();
    QuizChallengeInfoAck ack;
    ack.infos.edit();
    for (int number = 1; number <= unitCount(course); ++number) {
        const Unit unit = unitOf(call, number);
        const QuizChallengeInfo info{.testReviewUnitIndex = number,
                                     .rank = unit.plays > 0 ? rankOf(call, number, unit.best) : 0,
                                     .tryCount = unit.tries,
                                     .score = unit.best,
                                     .disable = !isReached(studied, size, number),
                                     .openTry = unit.isTryOpen};
        ack.infos.edit().append(std::make_shared<QuizChallengeInfo>(info));
    }
    return ack;
}

/// The unit's best scores, the highest first. An entry is known by its learner's public id, which its member shows
/// anyway: the database's own number for a learner tells others how many came before them, and goes to nobody.
QuizRankingAck_Bin ranking(Call& call, const QuizRankingReq& request) {
    requireUnit(request.testReviewUnitIndex);
    Society::meet(call);
    seedUnit(call, courseOf(call), request.testReviewUnitIndex);
    QList<QuizRankingItemPtr> items;
    for (const auto& [id, best] : call.db.rows<LearnerId, int>(
             "SELECT learner_id, best FROM unit_quizzes WHERE course = ? AND unit = ? AND plays > 0 "
             "ORDER BY best DESC, learner_id LIMIT ?",
             call.me().course, request.testReviewUnitIndex, RankingRows)) {
        const Learner& learner = *call.learner(id);
        items.append(std::make_shared<QuizRankingItem>(QuizRankingItem{
            .rankingGUID = learner.guid, .score = best, .memberItem = Learners::memberItem(call, learner)}));
    }
    return {.count = int(items.size()), .rankingData = PackedWriter().put(items).bytes()};
}

/// The challenge room of the current course lists its reviews' scores.
void addReviews(Call& call, ThPacket::InRoom::DialogRoomInfoAck& room) {
    const auto quizzes = call.db.rows<int, int, int>(
        "SELECT unit, best, tries FROM unit_quizzes WHERE learner_id = ? AND course = ? AND plays > 0 ORDER BY unit",
        call.me().id, call.me().course);
    for (const auto& [unit, score, tries] : quizzes) {
        const QuizChallengeInfo info{.testReviewUnitIndex = unit, .tryCount = tries, .score = score};
        room.quizInfos.edit().append(std::make_shared<QuizChallengeInfo>(info));
    }
}

/// The quiz rooms open once the learner has studied a unit's worth of the course; the classroom holds the quiz of a
/// unit that bars the next card, as a quest whose template follows the course's kind and the tries so far.
void openRooms(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& building) {
    const auto course = courseOf(call);
    const int studied = studiedOf(call, course);
    if (course && studied >= unitSize(course))
        building.buildingInfoExFlag = *building.buildingInfoExFlag | (1 << QuizAndExamRooms);
    const int unit = dueUnit(call, course, studied);
    if (unit == 0)
        return;
    const int tries = unitOf(call, unit).tries;
    const int first = isVocabulary(course) ? WordQuizStart : SentenceQuizStart;
    const int questIndex =
        first + (tries > 0 ? RetryWithKeysOffset : 0) + (int(call.me().course) - 1) * QuizQuestsACourse;
    building.quizQuestInfo = std::make_shared<QuestInfo>(
        QuestInfo{.questIndex = questIndex, .state = QuestState::InProgress, .newQuest = tries == 0});
}

void forgetCourse(Call& call, ThPacket::Contents::ContentsDeleteReq& reset) {
    call.db.run("DELETE FROM unit_quizzes WHERE learner_id = ? AND course = ?", call.me().id, reset.contentsType);
}

} // namespace

void serveUnitQuizzes(Router& router) {
    router.tables("UnitQuizzes", {Tables, OpenTries, SeededUnits, FreeTries, GamePlays});
    router.when(&addReviews);
    router.when(&openRooms);
    router.when(&forgetCourse);
    router.on(&startTry, Router::Grants);
    router.on(&takeResult, Router::Changes);
    router.on(&takeExamResult, Router::Changes);
    router.on(&listUnits);
    router.on(&ranking, Router::Changes);
}

} // namespace Server
