#pragma once

#include "core/Callback.h"
#include "core/Port.h"

struct HttpResponse;

/// What the learner sees of the traffic with the server.
class PacketFeedback : public Port<PacketFeedback> {
public:
    /// Holds off touches at once, and shows the busy sign after `delay` seconds.
    virtual void openSpinner(double /*delay*/) {}
    virtual void removeSpinner() {}
    virtual void removeToast() {}
    virtual void openReconnectBox(Callback<> /*resend*/) {}
    /// Told of every failed attempt.
    virtual void OnWebException(const HttpResponse& /*failure*/, const QString& /*url*/) {}
};
