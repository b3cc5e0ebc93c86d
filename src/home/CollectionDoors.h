#pragma once

#include "home/HomePorts.h"

/// Opens the card collection for home's card tab.
class CollectionDoors : public CollectionEntry {
public:
    void open() override;
    PopupBaseImpl* popup() const override;
    void showAgain() override;
};
