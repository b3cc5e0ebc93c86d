#pragma once

#include "model/TutorialController.h"

/// Keeps the guides' progress on the game's server.
class GuideRequests : public GuideServer {
public:
    void requestStatusList(const Callback<const QMap<QString, bool>&>& onAnswer) override;
    void reportComplete(const QString& guide) override;
};
