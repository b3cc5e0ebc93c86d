#pragma once

#include "core/Callback.h"

/// The callback that takes an operation's answer.
template <class Ack>
using Answer = Callback<std::shared_ptr<Ack>>;
