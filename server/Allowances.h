#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <mutex>

namespace Server {

/// What an address may do only so often.
enum class Allowance {
    NewAccounts,   ///< Guests and e-mail accounts.
    FailedSignIns, ///< Wrong passwords, and temporary passwords mailed.
    ShortLinks,
};

/// How much of each allowance every address has left. Each refills at a steady rate up to its whole; an address that
/// has used it up is refused with 429 until some has come back.
class Allowances {
public:
    explicit Allowances(bool isUnlimited = false) : m_isUnlimited(isUnlimited) {}

    /// Takes one from the address, if it has any left: requests at once cannot both take the last one. Safe on any
    /// thread, as is giveBack().
    bool take(Allowance kind, const QString& address);
    /// Returns one that was taken, up to the whole.
    void giveBack(Allowance kind, const QString& address);

private:
    using Clock = std::chrono::steady_clock;
    struct Bucket {
        double left = 0;
        Clock::time_point filledAt;
    };

    Bucket& bucket(Allowance kind, const QString& address);

    const bool m_isUnlimited;
    std::mutex m_mutex;
    std::map<std::pair<Allowance, QString>, Bucket> m_buckets;
};

} // namespace Server
