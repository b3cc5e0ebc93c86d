#pragma once

#include <QString>

#include <concepts>
#include <ostream>

// Makes Qt's texts readable in failure messages.

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

template <std::same_as<QString> Text>
std::ostream& operator<<(std::ostream& out, const Text& text) {
    return out << text.toStdString();
}
