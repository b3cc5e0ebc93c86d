#include "net/PacketSender.h"

#include "core/AppConfig.h"
#include "engine/Engine.h"
#include "net/NormalPacket.h"
#include "net/PacketFeedback.h"

#include <QSet>

namespace {

constexpr double BlockingSendDelay = 0.1;
constexpr double AsyncSpinnerDelay = 0.5;
constexpr int MostResends = 5;
/// Seconds between the tries of an asynchronous call that its screen waits on.
constexpr double ResendPause = 1.0;

class Sender : public QObject, public GenericMonoSingleton<Sender> {
public:
    static constexpr bool KeepAcrossScenes = true;

    bool spinner = false;

    Sender() {
        connect(&NormalPacket::Instance(), &NormalPacket::settled, this, [this](const QByteArray& requestId) {
            m_IsWaitForPacket = false;
            m_awaited.remove(requestId);
        });
        connect(&NormalPacket::Instance(), &NormalPacket::resending, this, [this](const Exchange& exchange) {
            if (!exchange.busyOnRetry)
                return;
            m_awaited.insert(exchange.requestId);
            spinWhileWaiting();
        });
    }

    void sendAsync(Exchange exchange) {
        const bool showsSpinner = std::exchange(spinner, true);
        exchange.busyOnRetry = exchange.busyOnRetry && showsSpinner;
        // Offline no answer ever comes to take the spinner away.
        if (exchange.ack && AppConfig::Instance().ConnectType != PacketConst::ConnectType::NotConnect) {
            m_IsWaitForPacket = true;
            if (showsSpinner)
                m_awaited.insert(exchange.requestId);
        }
        if (showsSpinner)
            spinWhileWaiting();
        NormalPacket::Instance().SendAsyncPacket(exchange);
    }

    void sendAsyncOrFail(Exchange exchange, Callback<Callback<>> failed) {
        const bool showsSpinner = spinner;
        // The tries of this request so far, whichever copy of the exchange makes them.
        const auto tries = std::make_shared<int>(1);
        exchange.failed = [this, showsSpinner, tries, failed](const Exchange& same) {
            if (*tries < MostResends + 1) {
                ++*tries;
                resendSoon(same);
                return;
            }
            *tries = 1; // The attempt that the caller starts counts as the first.
            // Once the sender has gone with the engine, a late tap sends nothing.
            failed(Callback<>(this, [this, showsSpinner, same] {
                spinner = showsSpinner;
                sendAsync(same);
            }));
        };
        sendAsync(exchange);
    }

    Routine send(Exchange exchange) {
        if (std::exchange(spinner, true))
            PacketFeedback::get().openSpinner(0);
        co_await Engine::moments().prescribedWait("blocking_send", BlockingSendDelay);
        sendAtOnce(exchange);
        PacketFeedback::get().removeSpinner();
    }

    bool sendAtOnce(const Exchange& exchange) {
        const NormalPacket::Outcome outcome = NormalPacket::Instance().SendPacket(exchange);
        if (outcome == NormalPacket::Outcome::Unreachable || outcome == NormalPacket::Outcome::Unreadable) {
            tryAgain(exchange);
            return false;
        }
        // A call that the server has refused with an error status is not sent again: it would be refused again,
        // and each refusal opens the box that closes the game, so the learner would face a pile of them. The one
        // box that the refusal has opened is the whole answer.
        m_retryCount = 0;
        if (outcome == NormalPacket::Outcome::Answered)
            exchange.complete();
        return true;
    }

private:
    /// The spinner stays until the next answer of any call comes, as it always has, and in any case until every call
    /// that asked for it has its own: an answer to a call sent without it does not let a second tap through early.
    /// A blocking call still takes it away as it ends.
    Routine spinWhileWaiting() {
        if (isWaiting()) {
            PacketFeedback::get().openSpinner(AsyncSpinnerDelay);
            co_await until([this] { return !isWaiting(); });
        }
        PacketFeedback::get().removeSpinner();
    }

    void tryAgain(const Exchange& exchange) {
        const auto resend = [this, exchange] {
            PacketFeedback::get().removeToast();
            send(exchange);
        };
        if (m_retryCount < MostResends && AppConfig::Instance().ConnectType != PacketConst::ConnectType::LocalHost) {
            ++m_retryCount;
            resend();
        } else {
            m_retryCount = 1; // The attempt that OK starts counts as the first resend.
            // The box is this call's answer. The toast that its failure has raised says that the game tries again by
            // itself, as it does for the calls in the background; this one waits for OK.
            PacketFeedback::get().removeToast();
            PacketFeedback::get().openReconnectBox({this, resend});
        }
    }

    /// After a short pause, which gives a server that has just failed a moment; without the spinner, as the screen
    /// that waits shows what it waits for.
    Routine resendSoon(Exchange exchange) {
        // A sign-out during the pause drops it as it drops the calls that wait for their retry.
        const int session = NormalPacket::Instance().session();
        co_await seconds(ResendPause);
        if (session != NormalPacket::Instance().session())
            co_return;
        spinner = false;
        sendAsync(exchange);
    }

    bool isWaiting() const { return m_IsWaitForPacket || !m_awaited.isEmpty(); }

    bool m_IsWaitForPacket = false;
    /// The request ids of the asynchronous calls, sent with the spinner, whose answers have not come.
    QSet<QByteArray> m_awaited;
    int m_retryCount = 0;
};

} // namespace

void PacketSender::SetSpinner(bool isShown) {
    if (Engine::exists())
        Sender::Instance().spinner = isShown;
}

bool PacketSender::Spinner() {
    return Sender::Exists() && Sender::Instance().spinner;
}

void PacketSender::detail::sendAsync(const Exchange& exchange) {
    if (Engine::exists())
        Sender::Instance().sendAsync(exchange);
}

void PacketSender::detail::send(const Exchange& exchange) {
    if (Engine::exists())
        Sender::Instance().send(exchange);
}

void PacketSender::detail::sendAsyncOrFail(Exchange exchange, Callback<Callback<>> failed) {
    if (Engine::exists())
        Sender::Instance().sendAsyncOrFail(std::move(exchange), std::move(failed));
}

bool PacketSender::detail::sendAtOnce(const Exchange& exchange) {
    return Engine::exists() && Sender::Instance().sendAtOnce(exchange);
}
