#pragma once

#include "net/PacketFeedback.h"

#include <QMetaObject>

/// Shows the traffic with the server by the shared spinner, toast and message box.
class NetworkDialogs : public PacketFeedback {
public:
    void openSpinner(double delay) override;
    void removeSpinner() override;
    void removeToast() override;
    void openReconnectBox(Callback<> resend) override;
    void OnWebException(const HttpResponse& failure, const QString& url) override;

    ~NetworkDialogs() override;

private:
    bool signInAgain(const QString& url);

    /// From a lapsed session's first refusal until the game has signed in again and gone on from the start scene.
    bool m_isSigningInAgain = false;
    QMetaObject::Connection m_signedIn;
};
