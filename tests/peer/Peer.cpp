// Another learner's game, in a process of its own: a journey starts it and tells it what to touch.

#include "support/JourneyPeer.h"

#include <gtest/gtest.h>

TEST(Peer, PlaysAsTheJourneyTellsIt) {
    PeerGame::serve();
}
