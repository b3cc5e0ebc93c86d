#pragma once

#include "core/Random.h"

#include <QPoint>
#include <QString>

/// Small rules used all over the game. More of them: protocol/UtilAppProtocol.h (the store, rooms) and
/// engine/UtilAppEngine.h (colours, the screen).
namespace UtilApp {

/// False in offline mode.
bool CanConnect();
/// Only the live service is measured.
bool CanAnalyticLog();

/// The edition's id in the app stores.
QString packageName();

/// Bit `index`, 0 to 31, of a flag word; and the word with that bit changed.
bool GetBitArray(qint32 flag, int index);
[[nodiscard]] qint32 SetBitArray(qint32 flag, int index, bool value);
/// Whether two masks share a bit below the sign bit and do not share that one.
bool IsItem(qint32 accessoryType, qint32 accessory);

/// Whether a count of minutes is less than an hour.
bool IsMinutes(int time);

QString IntToHex(qint32 decValue);
/// 0 for text that is not hexadecimal.
qint32 HexToInt(const QString& hexValue);

/// A random offset in one of eight directions, from 0 (up) clockwise; y points up.
QPoint GetRandomPosByDirection(int directionIndex, int minX, int maxX, int minY, int maxY);

template <class List>
void ShuffleList(List& list) {
    Random::shuffle(list);
}

} // namespace UtilApp

namespace CalcUtil {

/// The reward for a day's learning time in seconds: nothing below five minutes, and the most at an hour.
int GetDailyGoalLearningReward(int learningTime);
/// The seconds that a lesson of so many milliseconds adds to the day's learning time: rounded, and at most five
/// minutes, so that a lesson left open does not count as study.
int CountedLessonSeconds(int totalTime);

} // namespace CalcUtil
