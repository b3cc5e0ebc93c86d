#pragma once

#include "support/TestServer.h"

#include <functional>

/// The ways in which a request fails here.
enum class FaultKind { Refused, TimedOut, Error, CutShort, Rubbish };

/// The fault of that kind, met by every try of the request until the server is healed.
TestServer::Fault faultOf(FaultKind kind);

/// How the kind is named in a test's trace and its recorded properties.
const char* faultName(FaultKind kind);

/// Plays the case at `row` of a table once for each kind of fault that it tries, with nothing left over in between:
/// the short form one kind, in turn down the table, the long form (`LUMORA_LONG`) all five.
void playEachFault(int row, const std::function<void(FaultKind kind)>& play);
