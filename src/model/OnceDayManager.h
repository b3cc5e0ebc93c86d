#pragma once

#include <QObject>

/// Lets an offer reach the device's learners at most once in so many days. Days are compared by their number in the
/// year.
namespace OnceDayManager {
Q_NAMESPACE

/// The preferences know a kind by its name: never rename one.
enum class Type { QuickPopupFriendsRoom, ComboRevival, Lab, UserFeedback, RecommendCourse };
Q_ENUM_NS(Type)

/// False records today as a run, so ask only when about to act.
bool IsAlreadyRun(Type type, int intervalDays);
/// Whether the interval has passed. Records nothing.
bool Check(Type type, int intervalDays);
void ResetType(Type type);

} // namespace OnceDayManager
