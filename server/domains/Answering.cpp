// A lesson from its first answer to its result, and the combo that runs through it.

#include "core/AppConfig.h"
#include "core/UtilApp.h"
#include "protocol/InRoom.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/content/Courses.h"
#include "server/lessons/OpenLesson.h"
#include "server/progress/DailyGoal.h"
#include "server/progress/Experience.h"
#include "server/progress/QuestProgress.h"
#include "server/progress/UserCards.h"
#include "server/progress/WeeklyGames.h"
#include "server/rooms/FriendRooms.h"
#include "tables/ItemTable.h"
#include "tables/progress/CardTierTable.h"

namespace Server {
namespace {

using namespace ThPacket::Answering;
using namespace ThPacket::InRoom;
using Stage = CardAttributeFlag;

constexpr Sql Tables = R"(
    CREATE TABLE step_scores (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        step INTEGER NOT NULL,
        total INTEGER NOT NULL,
        lessons INTEGER NOT NULL,
        PRIMARY KEY (learner_id, step)
    );
)";

constexpr int NewCardBit = 1;
constexpr int TestDueBit = 3;

MidCheckingAck checkAnswer(Call& call, const MidCheckingReq& answer) {
    OpenLesson lesson = OpenLesson::load(call);
    if (!lesson.isAbout(answer.contentsType, answer.cardIndex) || !lesson.result.isEmpty()) {
        OpenLesson::clearAnswers(call);
        lesson = {.course = answer.contentsType,
                  .card = answer.cardIndex,
                  .combo = call.me().comboCount,
                  .isSelfReview = lesson.isSelfReview,
                  .sawTranslation = lesson.sawTranslation};
    }
    if (OpenLesson::addAnswer(call, answer)) {
        const int combo = Scoring::nextCombo(lesson.combo, answer);
        lesson.brokenCombo = combo < lesson.combo ? lesson.combo : 0;
        lesson.combo = combo;
    }
    lesson.save(call);
    return {};
}

void startReview(Call& call, const ReviewStartNtf& notice) {
    OpenLesson::drop(call);
    OpenLesson{.isSelfReview = notice.selfReview}.save(call);
}

void noteTranslationSeen(Call& call, const AnsweringChangeDifficultyNtf&) {
    OpenLesson lesson = OpenLesson::load(call);
    lesson.sawTranslation = true;
    lesson.save(call);
}

/// A lesson left unfinished ends at home. A finished one stays until the next lesson replaces it, so that home
/// writes nothing after a lesson and a result sent again from there still finds its answer.
void leaveLessonForHome(Call& call, ThPacket::StudyBuilding::BuildingInfoAck&) {
    if (OpenLesson::load(call).result.isEmpty())
        OpenLesson::drop(call);
}

// The result

/// The first stage that some card of the course has yet to pass.
Stage classroomStage(const UserCards& cards, const CourseInfo& course) {
    for (const Stage stage : {Stage::Study, Stage::Review1, Stage::Review2}) {
        if (cards.count(course, stage) < course.totalCardCount)
            return stage;
    }
    return Stage::Assessment;
}

/// Outside the classroom it is the questions that tell which stage was played.
Stage playedStage(const Scoring::Answers& answers, bool isSelfReview) {
    const auto asked = [&](StudyStepType step, std::optional<AnswerLevel> level = {}) {
        return std::ranges::any_of(answers, [&](const MidCheckingReq& answer) {
            return answer.stepType == step && (!level || answer.answerLevel == *level);
        });
    };
    if (asked(StudyStepType::Sentence, AnswerLevel::Level3))
        return Stage::Review2;

    const bool wordsQualify =
        !isSelfReview || !AppConfig::isKoreanEdition() || asked(StudyStepType::Voca, AnswerLevel::Level2);
    const bool sentencesQualify =
        asked(StudyStepType::Sentence, AnswerLevel::Level2) && asked(StudyStepType::Listening);
    return wordsQualify && sentencesQualify ? Stage::Review1 : Stage::Study;
}

/// What a card that has newly passed a stage sets off.
qint32 newCardFlags(const UserCards& cards, const CourseInfo& course, RoomType room, Stage stage) {
    if (stage != Stage::Study)
        return UtilApp::SetBitArray(0, NewCardBit, room == RoomType::Classroom);

    const int studied = cards.count(course);
    const bool endsUnit = course.quizCardCount > 0 && studied % course.quizCardCount == 0;
    const qint32 flags = UtilApp::SetBitArray(0, NewCardBit, true);
    return UtilApp::SetBitArray(flags, TestDueBit, endsUnit);
}

/// The tier that a learner with so many cards is working on; 0 until the first is complete.
int tierFor(qsizetype cardCount) {
    int tier = 0;
    for (auto row = CardTierTable::GetCardTier(1); row && cardCount >= row->CardCount;) {
        row = CardTierTable::GetCardTier(row->index + 1);
        if (std::exchange(tier, row->index) == row->index)
            break;
    }
    return tier;
}

void addToAverages(Call& call, const Scoring::Result& result) {
    for (const auto& [step, score] : result.stepScores.asKeyValueRange()) {
        call.db.run("INSERT INTO step_scores VALUES (?, ?, ?, 1)"
                    " ON CONFLICT DO UPDATE SET total = total + excluded.total, lessons = lessons + 1",
                    call.me().id, step, score);
    }
}

/// Of the other learners, by step. While there are none, the learner's own lessons so far are the measure.
QMap<StudyStepType, quint8> averages(Call& call) {
    constexpr Sql OthersFirst = "SELECT step, sum(total) / sum(lessons), learner_id = ? AS is_own FROM step_scores"
                                " GROUP BY step, is_own ORDER BY is_own DESC";
    QMap<StudyStepType, quint8> averages;
    for (const auto& [step, average, isOwn] : call.db.rows<StudyStepType, quint8, bool>(OthersFirst, call.me().id))
        averages[step] = average;
    return averages;
}

AnsweringResultAck answerWith(Call& call, const Scoring::Result& result) {
    const Learner& me = call.me();
    const QMap<StudyStepType, quint8> average = averages(call);
    return {.success = true,
            .takeAnsweringScore = qint16(result.score),
            .userExp = me.exp,
            .takeUserExp = qint16(result.exp),
            .answerComboCount = me.comboCount,
            .userInfoExFlag = DailyGoal::withToday(call, me.flags.word),
            .takeSpeakingBonusScore = quint8(result.speakingBonus),
            .getStarMedal = quint8(result.basicStars),
            .getListeningMedal = quint8(result.listeningStars),
            .takeDifficultyBonusScore = quint8(result.difficultyBonus),
            .takeComboBonusScore = quint8(result.comboBonus),
            .cardTierIndex = quint8(me.tierIndex),
            .avgSentenceScore = average.value(StudyStepType::Sentence),
            .avgListeningScore = average.value(StudyStepType::Listening),
            .avgSpeakingScore = average.value(StudyStepType::Speaking),
            .avgVocaScore = average.value(StudyStepType::Voca)};
}

/// A card counts as missed until a lesson on it goes without a wrong answer. Speaking is not held against it.
bool wasMissed(const Scoring::Answers& answers) {
    return std::ranges::any_of(answers, [](const MidCheckingReq& answer) {
        return !*answer.correctAnswer && answer.stepType != StudyStepType::Speaking;
    });
}

/// What the learner's quests count of a lesson. A lesson whose friend room went meanwhile was no turn.
void announceQuestProgress(Call& call, RoomType room, bool takesTurn, const Scoring::Result& result) {
    using Kind = QuestCompleteType;
    std::vector<QuestProgress> done{{Kind::Daily_Exp, result.exp}};
    if (result.stepScores.contains(StudyStepType::Speaking))
        done.insert(done.end(), {{Kind::Daily_SpeakingCount}, {Kind::Achieve_Learning_NativeSpeaker}});
    if (room == RoomType::ReviewRoom)
        done.insert(done.end(),
                    {{Kind::Daily_ReviewCard1}, {Kind::Achieve_Learning_ReviewKing}, {Kind::Guide_ReviewRoomVisit}});
    if (takesTurn)
        done.insert(done.end(), {{Kind::Daily_FriendTurnCount}, {Kind::Achieve_Social_FriendRoomTurn}});
    for (QuestProgress& progress : done)
        call.announce(progress);
}

AnsweringResultAck complete(Call& call, const AnsweringResultReq& request, const OpenLesson& lesson,
                            const CourseInfo& course, bool takesTurn) {
    const Scoring::Answers answers = OpenLesson::answers(call);
    const Scoring::Result result =
        Scoring::score({answers, request.roomType, lesson.combo, lesson.sawTranslation, lesson.takeScores(call)});
    UserCards cards = UserCards::of(call);
    const Stage stage = request.roomType == RoomType::Classroom ? classroomStage(cards, course)
                                                                : playedStage(answers, lesson.isSelfReview);
    const bool isNew = cards.record({.course = lesson.course,
                                     .index = lesson.card,
                                     .stage = stage,
                                     .basicStars = result.basicStars,
                                     .listeningStars = result.listeningStars,
                                     .passedSpeaking = result.stepScores.contains(StudyStepType::Speaking)});
    cards.setAttribute(lesson.course, lesson.card, CardAttributeFlag::Wrong, wasMissed(answers));

    call.me().comboCount = lesson.combo;
    call.me().tierIndex = std::max(call.me().tierIndex, tierFor(cards.total()));
    const bool levelUp = Experience::add(call, result.exp);
    const int goalKeys = DailyGoal::addTime(call, CalcUtil::CountedLessonSeconds(request.totalTime));
    addToAverages(call, result);

    announceQuestProgress(call, request.roomType, takesTurn, result);

    AnsweringResultAck ack = answerWith(call, result);
    ack.dailyGoalGoldKey = goalKeys;
    ack.levelUp = levelUp;
    ack.scoreUpdatedInfoFlag = isNew ? newCardFlags(cards, course, request.roomType, stage) : 0;
    call.announce(ack);
    return ack;
}

enum class Turn { Mine, NotMine, RoomGone };

/// A lesson in a friend room is a turn only in a room of the learner's own, while it is the learner's turn there. A
/// room that has gone meanwhile, as with the friend's account, takes no turn, but the lesson counts as any other. So
/// does one under a room id that never was: it earns no more than a lesson outside the rooms would.
Turn turnIn(Call& call, const QByteArray& roomGuid) {
    const std::optional<FriendRooms::Standing> room = FriendRooms::standing(call, roomGuid);
    if (!room)
        return Turn::RoomGone;
    return room->owner == call.me().id && room->state == StudyState::Answering ? Turn::Mine : Turn::NotMine;
}

AnsweringResultAck finish(Call& call, const AnsweringResultReq& request) {
    OpenLesson lesson = OpenLesson::load(call);
    const auto course = Courses::of(call).find(request.contentsType);
    if (!course || !Courses::holds(*course, lesson.card) || !lesson.isAbout(request.contentsType, request.cardIndex)) {
        return {.success = false};
    }

    AnsweringResultAck ack;
    if (!lesson.result.isEmpty() && ThPacket::deserialize(lesson.result, ack))
        return ack;
    const bool inFriendRoom = request.roomType == RoomType::FriendRoom;
    const Turn turn = inFriendRoom ? turnIn(call, request.roomGUID) : Turn::Mine;
    if (turn == Turn::NotMine)
        return {.success = false};
    const bool takesTurn = inFriendRoom && turn == Turn::Mine;

    ack = complete(call, request, lesson, *course, takesTurn);
    lesson.result = ThPacket::serialize(ack);
    lesson.sawTranslation = lesson.isSelfReview = false;
    lesson.brokenCombo = 0;
    lesson.save(call);
    if (takesTurn)
        FriendRooms::finishTurn(call, request.roomGUID);
    return ack;
}

// Reviving the combo

/// The offer tells the combo's place in the week's combo ranking, which the rankings show. Nobody has a subscription
/// here, so no revival is free.
RevivalComboInfoAck offerRevival(Call& call, const RevivalComboInfoReq&) {
    const int combo = OpenLesson::load(call).brokenCombo;
    ComboPlace place{.combo = combo};
    call.announce(place);
    return {.rank = place.rank, .needGoldKey = Scoring::revivalPrice(combo), .applyPremiumFree = false};
}

/// Takes the revival's price in keys or a revival item, or refuses the call and takes nothing. Keys or an item that
/// went meanwhile on another device are refused as forbidden, which the game tells its learner.
void payForRevival(Call& call, ComboRevivalType type, int combo) {
    if (type == ComboRevivalType::GoldKey)
        return payKeys(call.me(), Scoring::revivalPrice(combo));
    if (type != ComboRevivalType::Item)
        throw Refusal{};
    const auto spend = [&](const ItemInfoPtr& item) { return Items::spend(call.db, call.me().id, item->Index); };
    if (!std::ranges::any_of(ItemTable::GetItems(ItemCategory::Etc, ItemKind::ComboRevival), spend))
        throw Refusal{Status::Forbidden};
}

/// A request that comes again finds nothing broken, and costs nothing.
RevivalComboCountAck revive(Call& call, const RevivalComboCountReq& request) {
    OpenLesson lesson = OpenLesson::load(call);
    if (lesson.brokenCombo > 0) {
        payForRevival(call, request.type, lesson.brokenCombo);
        lesson.combo = std::exchange(lesson.brokenCombo, 0);
        lesson.save(call);
    }
    return {.comboCount = lesson.combo, .goldKey = call.me().goldKeys};
}

} // namespace

void serveAnswering(Router& router) {
    router.tables("Answering", {Tables});
    OpenLesson::createTables(router);
    router.on(&checkAnswer, Router::Changes);
    router.on(&OpenLesson::addScore, Router::Changes);
    router.on(&startReview, Router::Changes);
    router.on(&noteTranslationSeen, Router::Changes);
    router.when(&leaveLessonForHome);
    router.on(&finish, Router::Grants);
    // The week's combo ranking is seeded as it is first read.
    router.on(&offerRevival, Router::Changes);
    router.on(&revive, Router::Grants);
    router.ignore<RetryAnsweringInClassroomNtf>();
    router.ignore<RevivalComboCompleteNtf>();
}

} // namespace Server
