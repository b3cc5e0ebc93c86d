#pragma once

#include <QString>

/// Purchases for real money. No store is connected, so each ends in a box that says so.
namespace InAppController {

void Purchase(const QString& productId);

} // namespace InAppController
