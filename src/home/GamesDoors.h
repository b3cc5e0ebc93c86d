#pragma once

#include "home/HomePorts.h"

/// Home's way to the quiz games.
class GamesDoors : public GamesEntry {
public:
    void openQuizHub() override;
    void openBattle() override;
    bool isQuizHubOpen() const override;
    void openContest(const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& prepare) override;
};
