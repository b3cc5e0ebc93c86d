#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The files built into the program: whatever lies in a folder's resources/, by its path below that.
namespace Resources {

bool exists(const QString& path);
std::optional<QByteArray> read(const QString& path);
/// The bytes of a file built in without compression, where the program holds them for as long as it runs: no copy is
/// made. None for a compressed one.
std::optional<QByteArray> lasting(const QString& path);

} // namespace Resources
