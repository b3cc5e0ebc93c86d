#pragma once

#include "core/Callback.h"

#include <QString>

/// Purchases for real money. No store is connected, so each ends in a box that says so.
namespace InAppController {

/// Connects to the platform's store, which fills in the products' texts. None is connected here: the products keep
/// the titles and prices of their table, which is ready at once for the screens that wait for the store's texts.
void Connect();

/// `onSuccess` is for a purchase that goes through, and is dropped with its owner.
void Purchase(const QString& productId, const Callback<>& onSuccess = {});

} // namespace InAppController
