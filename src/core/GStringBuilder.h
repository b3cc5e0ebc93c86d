#pragma once

#include "core/Format.h"
#include "core/Singleton.h"

/// One shared text under construction. Main thread only; where one call makes the whole text, use format().
class GStringBuilder : public NonMonoSingletonBase<GStringBuilder> {
public:
    static QString& GlobalSb() { return Instance().m_text; }

    /// Begins a new text, to which the caller may append.
    static QString& AppendFormat(const QString& pattern, const auto&... args) {
        return GlobalSb() = format(pattern, args...);
    }
    static QString AppendFormatToString(const QString& pattern, const auto&... args) {
        return AppendFormat(pattern, args...);
    }

    static QString ToString(bool clearBuffer) { return clearBuffer ? std::exchange(GlobalSb(), {}) : GlobalSb(); }
    static void ClearStringBuilder() { GlobalSb().resize(0); }

private:
    QString m_text;
};
