#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Http.h"
#include "engine/Routine.h"
#include "net/Exchange.h"

#include <QHash>

#include <deque>
#include <map>
#include <optional>
#include <set>

/// Carries exchanges over HTTP. Asynchronous ones are delivered one a frame, in the order in which they finished, and
/// those that failed on the way are sent again, one every five seconds, or before the next blocking one; but not one
/// that sets something which a newer call has set since. They go again in the order in which they were first sent: one
/// that fails again keeps its place for three tries, and those behind it wait. One that fails while the same request
/// waits takes that one's answer, unless it books something each time; a setting so takes a plain one's place, and the
/// plain one takes its answer. A poll so hears only that the answer has come, whose news the waiting one brings. While
/// nothing waits it asks for no frames.
class NormalPacket : public QObject, public GenericMonoSingleton<NormalPacket> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    enum class Outcome {
        Answered,
        Unreachable, ///< Worth another try.
        Refused,     ///< By an HTTP error status.
        Unreadable,  ///< Reported, and worth another try too.
    };

    static QString GetUri(const Exchange& exchange);
    /// The address of an operation's calls.
    static QString GetUri(Operator operation);

    /// Blocks until the answer has been read or the failure reported. The caller runs `success`. The calls that wait
    /// for their retry are sent first, so that the server hears the learner's calls in the order that they were made.
    Outcome SendPacket(const Exchange& exchange);
    /// Runs `success` in a later frame, if the exchange has an answer and gets it.
    void SendAsyncPacket(const Exchange& exchange);
    /// For a sign-out: forgets the calls that wait for their retry, and those still on the way are not tried again if
    /// they fail. They were the learner's who has gone, and would reach the server in the next learner's session.
    /// Those kept apart for a learner who is away stay.
    void DropRetries();
    /// For a sign-in by itself that failed: the calls that wait for their retry may be the next learner's, or not.
    /// They wait, unsent, until ResumeRetries() sends them on for the same learner or DropRetries() lets them go.
    void HoldRetries();
    void ResumeRetries();
    /// For an account that the game signed in by itself in the place of the learner whose own sign-in failed: the
    /// held calls are kept apart, unsent, while the calls of the account that has come go as usual; so are those of the
    /// away learner's that fail later on their way. TakeBackSetAside() sends them on once their learner is back, and
    /// DropSetAside() lets them go; a sign-out, which is the standing-in account's, keeps them.
    /// Whatever was kept apart before is let go.
    void SetAsideRetries();
    void TakeBackSetAside();
    void DropSetAside();
    /// Counts the sign-outs: a call made before one is not to be sent again after it.
    int session() const { return m_session; }
    /// How many asynchronous calls have gone to the server, resent ones included, and not come back yet. A blocking
    /// call is not counted, nor one that waits in the retry queue for its next try, nor one sent before the last
    /// sign-out.
    int callsOnTheWay() const { return int(m_onTheWay.size()); }
    /// Whether a call that failed waits for its next try, or is on its way again; not while the waiting ones are held,
    /// as nothing is tried then.
    bool isRetrying() const { return !m_isHeld && (!m_retryPacketQueue.empty() || !m_retriesOnTheWay.empty()); }

signals:
    /// An asynchronous exchange, named by its request id, was answered or has failed; whoever waits for it may stop.
    void settled(const QByteArray& requestId);
    /// An asynchronous call has come back from the server, answered or not.
    void ended();
    /// An asynchronous call that failed is being sent again from the retry queue.
    void resending(const Exchange& exchange);

private:
    struct RecvAsyncPacket {
        Exchange exchange;
        HttpResponse response;
        bool isReadable = false;
        /// The session in which it was sent. One sent before a sign-out, even one that came back just before it, is not
        /// sent again, nor does its caller hear of its failure.
        int session = 0;
        /// Nothing more will come of the call: it is not to be sent again.
        bool isLast = true;
        /// A copy of a failure that has been reported with the waiting call whose answer this one took.
        bool isReported = false;
    };

    /// A call waiting for its retry, with when it was first sent.
    struct Waiting {
        Exchange exchange;
        quint64 order = 0;
    };

    void sendAsync(const Exchange& exchange, quint64 order);
    void sendWaitingFirst();
    void noteSetting(const Exchange& exchange);
    bool isSuperseded(const Exchange& exchange) const;
    static bool isSuperseded(const Exchange& exchange,
                             const std::map<std::pair<Operator, QByteArray>, QByteArray>& newestSettings);
    void receive(RecvAsyncPacket packet, quint64 order);
    /// The call of the same request, not a booking, that waits for its retry; null when there is none.
    Waiting* queuedAlike(const Exchange& exchange);
    void queueRetry(const Exchange& exchange, quint64 order);
    static void insertByOrder(std::deque<Waiting>& queue, Waiting waiting);
    /// Notes another failure of the call; true once it has failed often enough while others were answered.
    bool hasFailedWhileOthersWent(quint64 order);
    bool isEarlierOnTheWay(quint64 order) const;
    void deliver(const RecvAsyncPacket& packet);
    Routine deliverAll();
    Routine retryAll();

    std::deque<RecvAsyncPacket> m_recvPacketQueue;
    std::deque<Waiting> m_retryPacketQueue; ///< In the order in which they were first sent.
    /// When each asynchronous call still on the way was first sent.
    std::set<quint64> m_onTheWay;
    /// The same, of those among them that are on their way again.
    std::set<quint64> m_retriesOnTheWay;
    /// How often a call waiting for its retry has failed with other calls answered meanwhile, the first failure
    /// included, and how many calls had been answered at its last.
    struct Failures {
        int tries = 0;
        quint64 answeredBefore = 0;
    };
    /// Of each call waiting for its retry, by when it was first sent.
    QHash<quint64, Failures> m_failures;
    quint64 m_answered = 0; ///< Counts the calls that the server has answered.
    quint64 m_sent = 0;     ///< Counts the asynchronous calls, each once however often it is sent.
    Routine m_delivery;
    Routine m_retries;
    /// The request id of the newest call sent that sets each thing, by its operator and subject.
    std::map<std::pair<Operator, QByteArray>, QByteArray> m_newestSettings;
    /// The calls that failed while the same request waited for its retry, by that one's request id: they hear its
    /// answer, or the refusal that they are there for, and go with it if it is dropped.
    QHash<QByteArray, std::vector<Exchange>> m_sharers;
    int m_session = 0; ///< Counts the sign-outs, so that a call made before one is not queued after it.
    bool m_isHeld = false;
    /// The calls kept apart for a learner who is away, with those that took their answers and the newest of the things
    /// that they set; and the session of theirs whose calls still on the way join them if they fail.
    struct SetAside {
        std::deque<Waiting> waiting;
        QHash<QByteArray, std::vector<Exchange>> sharers;
        std::map<std::pair<Operator, QByteArray>, QByteArray> newestSettings;
        std::optional<int> session;
    };
    SetAside m_setAside;
};
