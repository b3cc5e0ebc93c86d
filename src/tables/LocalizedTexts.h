#pragma once

#include "core/UtilString.h"

/// The text helpers that need the string table.
namespace UtilString {

/// The age of something written `time` minutes ago, in its largest unit. A month is 30 days.
QString TimeAgo(int time);

/// `time` seconds as "3 days left": in English, or with `korean` in the interface language.
QString RemainTime(int time, bool korean);

/// The address that shares a message and a link through the LINE messenger.
QString GetLineLink(const QString& message, const QString& url);

} // namespace UtilString
