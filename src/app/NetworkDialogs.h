#pragma once

#include "net/PacketFeedback.h"

/// Shows the traffic with the server by the shared spinner, toast and message box.
class NetworkDialogs : public PacketFeedback {
public:
    void openSpinner(double delay) override;
    void removeSpinner() override;
    void removeToast() override;
    void openReconnectBox(Callback<> resend) override;
    void OnWebException(const HttpResponse& failure, const QString& url) override;
};
