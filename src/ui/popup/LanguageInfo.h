#pragma once

#include "core/AppConfig.h"

#include <algorithm>
#include <array>

/// Steps through the languages that popups are written in, starting from the interface language.
struct LanguageInfo {
    static constexpr std::array USEABLE_LANGUAGE{LanguageType::English, LanguageType::Japanese, LanguageType::Korean};

    LanguageType origin = AppConfig::Instance().UILanguageType;
    LanguageType current = origin;

    /// After the last language, and after one that is not listed, comes the first.
    LanguageType NextLanguageType() {
        const auto found = std::ranges::find(USEABLE_LANGUAGE, current);
        const bool hasNext = USEABLE_LANGUAGE.end() - found > 1;
        current = hasNext ? *std::next(found) : USEABLE_LANGUAGE.front();
        return current;
    }
};
