/*
 * Limits how often an address may do something, with a token bucket for each pair of kind and
 * address. Taking and giving back both lock, then fetch the bucket, which is first credited for
 * the time since its last use, so no timer is needed. When unlimited, both return before touching
 * the lock or the map.
 */
#include "server/Allowances.h"

#include <algorithm>
#include <iterator>

namespace Server {
namespace {

struct Rate {
    double whole;     ///< What an address starts with.
    double perMinute; ///< What comes back.
};

Rate rateOf(Allowance kind) {
    switch (kind) {
    case Allowance::NewAccounts: return {.whole = 10, .perMinute = 5};
    case Allowance::FailedSignIns: return {.whole = 10, .perMinute = 10};
    case Allowance::ShortLinks: return {.whole = 30, .perMinute = 30};
    }
    return {};
}

/// Addresses whose buckets are full again are forgotten once there are this many.
constexpr size_t MostBuckets = 10'000;

} // namespace

bool Allowances::take(Allowance kind, const QString& address) {
    if (m_isUnlimited)
        return true;
    const std::scoped_lock lock(m_mutex);
    Bucket& taken = bucket(kind, address);
    // Refills add fractions, so 0.9 left still refuses.
    if (taken.left < 1)
        return false;
    taken.left -= 1;
    return true;
}

void Allowances::giveBack(Allowance kind, const QString& address) {
    if (m_isUnlimited)
        return;
    const std::scoped_lock lock(m_mutex);
    Bucket& given = bucket(kind, address);
    // Refilling may already have made the bucket whole; the cap keeps it there.
    given.left = std::min(rateOf(kind).whole, given.left + 1);
}

/// With the lock held: the bucket, refilled for the time that has passed.
Allowances::Bucket& Allowances::bucket(Allowance kind, const QString& address) {
    const auto now = Clock::now();
    const auto refill = [now](Allowance of, Bucket& bucket) {
        const Rate rate = rateOf(of);
        const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.filledAt).count();
        // An empty NewAccounts bucket has 0.2 * 5 = 1 after 12 seconds.
        bucket.left = std::min(rate.whole, bucket.left + minutes * rate.perMinute);
        // Without this, the next call would credit the same minutes again.
        bucket.filledAt = now;
    };
    // Runs before the lookup, so the reference returned is never to an entry erased here.
    // Forgetting a full bucket loses nothing, as a new one starts whole.
    if (m_buckets.size() >= MostBuckets) {
        for (auto entry = m_buckets.begin(); entry != m_buckets.end();) {
            refill(entry->first.first, entry->second);
            entry = entry->second.left >= rateOf(entry->first.first).whole ? m_buckets.erase(entry) : std::next(entry);
        }
    }
    const auto [found, isNew] = m_buckets.try_emplace({kind, address}, Bucket{rateOf(kind).whole, now});
    if (!isNew)
        refill(kind, found->second);
    return found->second;
}

} // namespace Server
