#pragma once

#include "protocol/Etc.h"

namespace Server {

/// The opening of a treasure chest of a kind other than the attendance's, announced by the treasure-chest operation:
/// the domain that pays that kind listens for it and fills the items, whose ruby and gold-key entries carry the new
/// balances.
struct ChestOpening {
    TreasureChestType type{};
    QList<UserItemInfoPtr> items;
};

} // namespace Server
