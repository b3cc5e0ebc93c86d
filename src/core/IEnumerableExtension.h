#pragma once

#include <ranges>

/// For containers that may be missing: these take any kind of pointer, or an optional.
namespace IEnumerableExtension {

bool IsNullOrEmpty(const auto& enumerable) {
    return !enumerable || std::ranges::empty(*enumerable);
}

/// A lookup in a QHash or a QMap.
template <class Value>
Value GetValue(const auto& dic, const auto& key, const Value& defaultValue) {
    return dic ? dic->value(key, defaultValue) : defaultValue;
}

} // namespace IEnumerableExtension
