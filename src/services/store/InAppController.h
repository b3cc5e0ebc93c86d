#pragma once

#include "core/Callback.h"

#include <QString>

/// Purchases for real money. No store is connected, so each ends in a box that says so.
namespace InAppController {

/// `onSuccess` is for a purchase that goes through, and is dropped with its owner.
void Purchase(const QString& productId, const Callback<>& onSuccess = {});

} // namespace InAppController
