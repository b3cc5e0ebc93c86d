#pragma once

#include "core/UtilString.h"

/// The text helpers that need the string table.
namespace UtilString {

/// The age of something written `time` minutes ago, in its largest unit. A month is 30 days.
QString TimeAgo(int time);

/// `time` seconds as "3 days left": in English, or with `korean` in the interface language.
QString RemainTime(int time, bool korean);

/// A countdown in the interface language: "2 d 5 h" while days are left, then "5 h", and "20 min" in the last hour.
/// The last minute reads "1 min" until the time is up.
QString CountdownText(qint64 seconds);

/// The address that shares a message and a link through the LINE messenger.
QString GetLineLink(const QString& message, const QString& url);

} // namespace UtilString
