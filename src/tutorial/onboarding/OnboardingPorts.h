#pragma once

#include "avatar/creation/Popup_SelectAvatar.h"

/// The tutorial's step for choosing an avatar, when the tutorial's graph opens that popup instead of the onboarding's
/// own avatar page: the chosen parts wait in the survey's keeper until they are saved.
class TutorialAvatarStep : public AvatarTutorial {
public:
    bool isRunning() const override;
    /// The graph's "TotalStepCount".
    int totalStepCount() const override;
    void keepParts(const QList<int>& avatarPartsItems) override;
    void next() override;
    void back() override;

    /// Where the graph gives no count: as many as the onboarding's step bar shows.
    static constexpr int StepCount = 4;
};
