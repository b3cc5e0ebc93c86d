#pragma once

#include "core/Singleton.h"

/// A developer's lesson on one card, which leaves no trace on the server.
struct LearningTest : NonMonoSingletonBase<LearningTest> {
    static bool IsTest() { return Exists(); }
};
