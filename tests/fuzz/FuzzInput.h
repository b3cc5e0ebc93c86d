#pragma once

// What the fuzz targets share. Each target is one file that defines LLVMFuzzerTestOneInput, and may define
// LLVMFuzzerInitialize for what it needs once.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace Fuzz {

/// The input without a copy, so that the address sanitizer sees a read past its end.
inline QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

/// An input whose first byte picks one of several readers, or whose first two do (low byte first) when there are
/// more than 256; the rest is for that reader.
struct Choice {
    size_t index;
    QByteArray rest;
};

inline std::optional<Choice> choose(const uint8_t* data, size_t size, size_t count) {
    const size_t width = count > 256 ? 2 : 1;
    if (size < width || count == 0)
        return std::nullopt;
    const size_t pick = width == 2 ? data[0] | size_t{data[1]} << 8 : data[0];
    return Choice{pick % count, bytes(data + width, size - width)};
}

/// Drops every log line: readers log the faults that a fuzzer feeds them all the time.
void silenceLogs();

/// A fault of the reader that no input may cause. Aborts, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char* what);

} // namespace Fuzz
