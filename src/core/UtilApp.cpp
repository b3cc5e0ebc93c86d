/*
 * Answers small questions about the build, flag words, hexadecimal text, offsets and learning
 * time. What depends on the build is read from AppConfig at each call; the rest works from its
 * arguments, apart from the random offset. The bit functions go through Util's bitsets.
 */
#include "core/UtilApp.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Rounding.h"
#include "core/Util.h"

#include <array>

namespace UtilApp {

bool CanConnect() {
    return AppConfig::Instance().ConnectType != PacketConst::ConnectType::NotConnect;
}

bool CanAnalyticLog() {
    return AppConfig::Instance().ConnectType == PacketConst::ConnectType::Real;
}

QString packageName() {
    return "example.lumora." + AppConfig::editionFolder(AppConfig::Instance().AppType).toLower();
}

bool GetBitArray(qint32 flag, int index) {
    // An index outside 0 to 31 makes the bitset throw std::out_of_range, here and in
    // SetBitArray().
    return Util::ConvertIntToBitArray(flag).test(index);
}

qint32 SetBitArray(qint32 flag, int index, bool value) {
    return Util::ConvertBitArrayToInt(Util::ConvertIntToBitArray(flag).set(index, value));
}

bool IsItem(qint32 accessoryType, qint32 accessory) {
    // If both masks have the sign bit, the result is negative and the answer false, whatever else
    // they share.
    return (accessoryType & accessory) > 0;
}

bool IsMinutes(int time) {
    return time < 60;
}

QString IntToHex(qint32 decValue) {
    return formatValue(decValue, "X");
}

qint32 HexToInt(const QString& hexValue) {
    // Read as unsigned so that all 32 bits fit: "FFFFFFFF" gives -1.
    return static_cast<qint32>(hexValue.toUInt(nullptr, 16));
}

QPoint GetRandomPosByDirection(int directionIndex, int minX, int maxX, int minY, int maxY) {
    constexpr auto Directions =
        std::to_array<QPoint>({{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}});
    // The remainder keeps the sign of the index: 9 wraps to 1, but -3 stays negative and takes the
    // signs (1, 1) below.
    const int index = directionIndex % static_cast<int>(Directions.size());
    const QPoint sign = index < 0 ? QPoint(1, 1) : Directions[index];
    // A sign of 0 pins the axis to 0. A sign of -1 mirrors the range and so swaps its ends: 10 to
    // 20 is passed as -10 to -20.
    const int x = Random::range(sign.x() * minX, sign.x() * maxX);
    const int y = Random::range(sign.y() * minY, sign.y() * maxY);
    return {x, y};
}

} // namespace UtilApp

int CalcUtil::GetDailyGoalLearningReward(int learningTime) {
    constexpr int LeastSeconds = 300;
    constexpr int MostSeconds = 3600;
    if (learningTime < LeastSeconds)
        return 0;
    // Whole minutes count, and time beyond the hour adds nothing. Five minutes give 1 + 0.625 + 2
    // = 3.625 before rounding, thirty give 10 + 3.75 + 2 = 15.75.
    const int minutes = std::min(learningTime, MostSeconds) / 60;
    const int thirds = std::max(minutes / 3, 1);
    return roundToInt(thirds + minutes * 0.125 + 2);
}

int CalcUtil::CountedLessonSeconds(int totalTime) {
    constexpr int MillisecondsASecond = 1000;
    constexpr int MostSeconds = 300;
    // Rounded in 64 bits, where the longest time that the message can carry does not overflow.
    return int(std::clamp((qint64{totalTime} + MillisecondsASecond / 2) / MillisecondsASecond, qint64{0},
                          qint64{MostSeconds}));
}
