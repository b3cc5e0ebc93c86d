/*
 * Turns a kind of fault into what the test server is told to do, and plays a case under one kind
 * or all of them, clearing the singletons after each play.
 */
#include "faults/Faults.h"

#include "core/Singleton.h"

#include <gtest/gtest.h>

namespace {

// Rubbish must stay the last kind, and faultName's list in the enum's order.
constexpr int Kinds = int(FaultKind::Rubbish) + 1;

} // namespace

TestServer::Fault faultOf(FaultKind kind) {
    constexpr int LongerThanPatience = 3000;
    TestServer::Fault fault{.times = TestServer::Always};
    switch (kind) {
    case FaultKind::Refused: fault.refuses = true; break;
    case FaultKind::TimedOut: fault.delayMs = LongerThanPatience; break;
    case FaultKind::Error: fault.status = 500; break;
    case FaultKind::CutShort: fault.cutsOff = true; break;
    case FaultKind::Rubbish: fault.body = "<html>\x01\xff rubbish"; break;
    }
    return fault;
}

const char* faultName(FaultKind kind) {
    constexpr const char* names[Kinds] = {"refused", "timed out", "error status", "cut short", "rubbish"};
    return names[int(kind)];
}

void playEachFault(int row, const std::function<void(FaultKind kind)>& play) {
    const bool isLong = qEnvironmentVariableIntValue("LUMORA_LONG") != 0;
    for (int kind = 0; kind < Kinds; ++kind) {
        // Row 7 of a short run plays only kind 7 % 5 = 2, Error.
        if (!isLong && kind != row % Kinds)
            continue;
        SCOPED_TRACE(faultName(FaultKind(kind)));
        play(FaultKind(kind));
        Singletons::destroyAll();
    }
}
