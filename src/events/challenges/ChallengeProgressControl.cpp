/*
 * Puts challenge grades, dates and progress into the texts, icon numbers and bar values that the
 * challenge views show. ChallengeProgressControl::Init picks the next medal from the table's
 * thresholds and uses the grade functions to name and draw it.
 */
#include "events/challenges/ChallengeProgressControl.h"

#include "core/Format.h"
#include "core/StringExtension.h"
#include "core/WallClock.h"
#include "protocol/Challenge.h"
#include "protocol/Enum.h"
#include "tables/StringTable.h"
#include "tables/progress/ChallengeTable.h"

QString ChallengeGradeName(MedalType grade) {
    // Max stands for no medal here.
    if (grade == MedalType::Max)
        return StringTable::GetString("challenge_grade_none");
    return StringTable::GetString("challenge_grade_" + enumName(grade).toLower());
}

int ChallengeGradeIcon(MedalType grade) {
    // Rests on the enum's order, gold first and Max last; reordering it would change the icons.
    return int(grade) + 1;
}

int ChallengeRemainingDays(int seconds) {
    // Rounds up, so 86,401 s are 2 days, and 0 comes only when no time is left.
    return seconds <= 0 ? 0 : (seconds + ChallengeDay - 1) / ChallengeDay;
}

QDate ChallengeToday() {
    return WallClock::toServiceTime(WallClock::utcNow()).date();
}

QString ChallengeDateType() {
    const QDate today = ChallengeToday();
    return format("{0}{1:D2}", today.year(), today.month());
}

QString ChallengeTitle(ChallengeType type, int month) {
    const auto row = ChallengeTable::GetChallengeInfo(type);
    // Too long for one line, the title breaks after the month rather than inside the challenge's name.
    return format("[{0}] {1}", StringTable::GetString("ui_text_challenge_calander_" + QString::number(month)),
                  row ? StringExtension::KeepWhole(StringTable::GetString(row->TitleString)) : QString());
}

void ChallengeProgressControl::Init(const ThPacket::Challenge::ChallengeInfo& info) {
    const auto row = ChallengeTable::GetChallengeInfo(info.challengeType);
    // A challenge that the table does not know leaves the bar as it was, without a signal.
    if (!row)
        return;
    const int progress = info.progressValue;
    if (progress >= row->GoldCompleteValue) {
        m_fill = 1;
        m_fromGrade = ChallengeGradeIcon(MedalType::Silver);
        m_toGrade = ChallengeGradeIcon(MedalType::Gold);
        m_remaining = StringTable::GetString("ui_text_challenge_mygrade_desc_complete");
        emit changed();
        return;
    }
    // Silver is the case between the two tests below. With thresholds of 10, 20 and 30, a progress
    // of 15 aims at silver's 20: the bar is 0.75 full and 5 remain.
    MedalType next = MedalType::Silver;
    int target = row->SilverCompleteValue;
    if (progress >= row->SilverCompleteValue) {
        next = MedalType::Gold;
        target = row->GoldCompleteValue;
    } else if (progress < row->BronzeCompleteValue) {
        next = MedalType::Bronze;
        target = row->BronzeCompleteValue;
    }
    // The grade below the next one: bronze's is no medal.
    m_fromGrade = ChallengeGradeIcon(next) + 1;
    m_toGrade = ChallengeGradeIcon(next);
    // A target of 0 would divide by zero, so it counts as reached.
    m_fill = target > 0 ? std::clamp(double(progress) / target, 0.0, 1.0) : 1;
    m_remaining =
        format(StringTable::GetString("ui_text_challenge_mygrade_desc"), ChallengeGradeName(next), target - progress);
    emit changed();
}
