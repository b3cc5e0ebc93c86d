#pragma once

#include "courses/Entries.h"

/// Opens the placement test from the catalogue, at the start level of a learner who knows some.
class PlacementTestDoors : public LevelTestEntry {
public:
    void open(const Callback<>& onFinished) override;
    bool isOpen() const override;
};
