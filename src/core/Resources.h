#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The files built into the program: whatever lies in a folder's resources/, by its path below that.
namespace Resources {

bool exists(const QString& path);
std::optional<QByteArray> read(const QString& path);

} // namespace Resources
