#pragma once

/// What watching an ad earns.
enum class ADRewardType { Ruby = 0, BonusAttendance = 2, Zentor = 3, Zqm = 4 };
