/*
 * Simulates the answers of the quiz opponents and derives a round's time limit and a participant's
 * grade from the weekly score. An opponent's figures come from a constructor or, for a robot, from
 * the bot table, and the getters draw a slightly random value from them on every call.
 * WaitForSubmit chains these draws into one reaction delay and then repeated attempts, and reports
 * the opponent's seat once an attempt is right. Index is read only at that moment, so the seat
 * must be set by then.
 */
#include "games/quizquiz/QuizQuizMemberInfo.h"

#include "core/Format.h"
#include "core/Random.h"
#include "protocol/Common.h"
#include "tables/StringTable.h"
#include "tables/quiz/QuizQuizTables.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Falls in the band from 1700 to 2299, so a robot has grade 2 and a limit of 7 seconds for typing
// and unscrambling.
constexpr int RobotElo = 2000;
constexpr float ReactionSpread = 0.15f;
constexpr float AnswerPower = 1.6f;
constexpr float HighestRate = 0.5f;
constexpr float RateSpread = 0.1f;

// The position in this array is the robot's row, the same number that picks its name and its
// figures.
const std::array<QList<int>, 12> RobotItems{{
    {10000003, 10010010, 10020018, 10030001, 10040001, 10060001, 10400006, 10070004},
    {10000001, 10010009, 10020017, 10030001, 10040008, 10060001, 10400007},
    {10000001, 10010003, 10020012, 10030005, 10040008, 10060006, 10070008, 10080005, 10100004, 10400002},
    {10000003, 10010006, 10020024, 10030001, 10040005, 10060002, 10070006},
    {10000004, 10010004, 10020012, 10030005, 10040005, 10060001, 10080004},
    {10000001, 10010001, 10020019, 10030001, 10040005, 10060001, 10070004, 10080014},
    {10000003, 10010006, 10020010, 10030008, 10040005, 10060004, 10400006},
    {10000004, 10010001, 10020021, 10030006, 10040009, 10060002, 10070007, 10080007, 10400008},
    {10000005, 10010001, 10020018, 10030006, 10040009, 10060002, 10070007, 10080021, 10400008},
    {10000005, 10010003, 10020013, 10030003, 10040008, 10060006, 10080005},
    {10000005, 10010004, 10020004, 10030004, 10040001, 10060001, 10070002},
    {10000001, 10010005, 10020003, 10030001, 10040009, 10060002, 10070009, 10400009},
}};
const QList<int> OtherRobotItems{10000001, 10010004, 10020005, 10030001, 10040001, 10060001};

} // namespace

QuizQuizMemberInfo::QuizQuizMemberInfo(MemberItemPtr member, int elo, float reactionTime, float typing, int ability)
    : Member(std::move(member)), EloScore(elo), ReactionTime(reactionTime), Typing(typing), Ability(ability) {}

QuizQuizMemberInfo::QuizQuizMemberInfo(MemberItemPtr member, int elo, bool isBot)
    : Member(std::move(member)), EloScore(elo), IsBot(isBot) {}

int QuizQuizMemberInfo::GetRemainTime(QuizInputType type) const {
    // Kinds other than typing and unscrambling get a fixed limit, whatever the score.
    if (type != QuizInputType::Typing_Voca && type != QuizInputType::Unscramble)
        return 6;
    if (EloScore < 1100)
        return 9;
    if (EloScore < 1700)
        return 8;
    if (EloScore < 2300)
        return 7;
    // Only the top band tells the two kinds apart: from 2300 up, unscrambling loses one more
    // second.
    return type == QuizInputType::Typing_Voca ? 7 : 6;
}

float QuizQuizMemberInfo::GetReactionTime() const {
    // ReactionTime is in milliseconds; a figure of 1000 gives about 1.05 to 1.2 seconds.
    return ReactionTime * (1.05f + Random::rangeFloat(0, ReactionSpread)) * 0.001f;
}

float QuizQuizMemberInfo::GetTypingTime(int exampleCount) const {
    // Typing counts letters or chunks per minute: 120 at the factor 1.05 is 126, so 6 letters take
    // about 2.9 seconds.
    const float perMinute = Typing * (1.05f + Random::rangeFloat(0, ReactionSpread));
    if (perMinute <= 0)
        return std::numeric_limits<float>::infinity();
    return float(exampleCount) / (perMinute / 60);
}

float QuizQuizMemberInfo::GetCorrectRate() const {
    // An ability of 30 gives 0.2 to 0.3 and one of 70 is capped at 0.5. Below 10 the result can be
    // negative, which the caller must clamp.
    return std::min(HighestRate, float(Ability) * 0.01f - Random::rangeFloat(0, RateSpread));
}

// The member is taken as a shared pointer by value, so the coroutine keeps it alive while it is
// suspended.
Routine QuizQuizMemberInfo::WaitForSubmit(const QObject* /*owner*/, std::shared_ptr<const QuizQuizMemberInfo> member,
                                          int exampleCount, std::function<void(int)> callback) {
    co_await seconds(member->GetReactionTime());
    while (true) {
        const float typing = member->GetTypingTime(exampleCount);
        // Without a typing speed there is no attempt to wait for, so the callback is never
        // reached.
        if (!std::isfinite(typing)) {
            co_await seconds(Wait::Never);
            co_return;
        }
        co_await seconds(typing);
        // The power makes right answers rarer: even the highest rate of 0.5 passes only about one
        // attempt in three. A failed attempt costs another typing time but no new reaction delay.
        if (std::pow(std::max(member->GetCorrectRate(), 0.0f), AnswerPower) >= Random::value()) {
            callback(member->Index);
            co_return;
        }
    }
}

std::shared_ptr<QuizQuizMemberInfo> QuizQuizMemberInfo::GetMemberInfo(int row) {
    auto member = std::make_shared<MemberItem>();
    auto robot = std::make_shared<QuizQuizMemberInfo>(member, RobotElo, true);
    member->nickname = StringTable::GetString(format("quizquiz_bot_name_{0}", row));
    member->equipItems = GetEquipItems(row);
    // Without a table entry the figures stay 0, and a typing speed of 0 means that this robot
    // never answers.
    if (const auto info = QuizQuizBotInfo::GetBotInfo(row)) {
        robot->Ability = info->ability;
        robot->ReactionTime = float(info->reactionTime);
        robot->Typing = float(info->typing);
    }
    return robot;
}

QList<int> QuizQuizMemberInfo::GetEquipItems(int row) {
    return row >= 0 && row < int(RobotItems.size()) ? RobotItems.at(size_t(row)) : OtherRobotItems;
}

int QuizQuizMemberInfo::TotalScore() const {
    return std::accumulate(Scores.begin(), Scores.end(), 0);
}

int QuizQuizMemberInfo::gradeOf(int weeklyScore) {
    // Each bound belongs to the grade above it: 1099 is grade 0 and 1100 is grade 1.
    if (weeklyScore < 1100)
        return 0;
    if (weeklyScore < 1700)
        return 1;
    if (weeklyScore < 2300)
        return 2;
    if (weeklyScore < 3500)
        return 3;
    return 4;
}

int QuizQuizMemberInfo::Grade() const {
    return gradeOf(EloScore);
}
