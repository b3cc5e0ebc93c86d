/*
 * Stores the day of each kind's last run; IsAlreadyRun writes today only when Check finds the
 * interval passed.
 */
#include "model/OnceDayManager.h"

#include "core/WallClock.h"
#include "engine/Preferences.h"
#include "protocol/Enum.h"

namespace OnceDayManager {
namespace {

// Read when no run is stored: 10000 less at most 366 leaves 9634, so intervals up to that pass.
constexpr int NeverRun = 10000;

QString keyOf(Type type) {
    return "OnceDay_" + enumName(type);
}

} // namespace

bool IsAlreadyRun(Type type, int intervalDays) {
    if (!Check(type, intervalDays))
        return true;
    Preferences::SetInt(keyOf(type), WallClock::today().dayOfYear());
    return false;
}

bool Check(Type type, int intervalDays) {
    return std::abs(Preferences::GetInt(keyOf(type), NeverRun) - WallClock::today().dayOfYear()) >= intervalDays;
}

void ResetType(Type type) {
    Preferences::DeleteKey(keyOf(type));
}

} // namespace OnceDayManager
