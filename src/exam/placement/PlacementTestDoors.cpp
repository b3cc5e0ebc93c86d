#include "exam/placement/PlacementTestDoors.h"

#include "exam/placement/Popup_PlacementLearning.h"

namespace {

/// The start level of a learner who says they know some: the second of the remote list.
constexpr int SomeKnowledge = 1;

} // namespace

void PlacementTestDoors::open(const Callback<>& onFinished) {
    Popup_PlacementLearning::Create(Popup_PlacementLearning::StartLevelFor(SomeKnowledge))->OnFinished = onFinished;
}

bool PlacementTestDoors::isOpen() const {
    return Popup_PlacementLearning::Exists();
}
