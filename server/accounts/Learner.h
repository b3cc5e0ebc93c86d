#pragma once

#include "protocol/Common.h"
#include "server/accounts/Session.h"

namespace Server {

class Call;

/// A word of flags whose bits an enumeration numbers.
template <class Bit>
struct Flags {
    quint32 word = 0;

    bool has(Bit bit) const { return (word & mask(bit)) != 0; }
    void set(Bit bit, bool isOn = true) { word = isOn ? word | mask(bit) : word & ~mask(bit); }
    bool operator==(const Flags&) const = default;

private:
    static quint32 mask(Bit bit) { return quint32(bit) < 32 ? 1U << quint32(bit) : 0; }
};

/// What every domain shares of an account. What only one domain needs goes in that domain's own tables.
struct Learner {
    LearnerId id = 0;
    QByteArray guid; ///< Begins with the time of creation.
    QString nickname;
    QString countryCode;
    QString mention; ///< The status message.
    int yearOfBirth = 0;
    int photoVersion = 0;
    int avatarVfxIndex = 0;

    int rubies = 0; ///< "Coin" in the messages.
    int goldKeys = 0;
    int exp = 0;
    int tierIndex = 0;
    int vipPoints = 0;
    int comboCount = 0;

    Flags<UserInfoExFlag> flags;
    Flags<UserOptionFlag> options;
    ContentsType course{};
    CountryType country{};
    LanguageType contentsLanguage{};
    std::optional<LanguageType> uiLanguage; ///< Until one is chosen, the device's own holds.
    int utcOffsetHours = 0;
    int abilityTestLevel = 0;
    int dailyGoalSeconds = 0;
    int dailyGoalCards = 0;
    qint64 lastSignIn = 0; ///< Seconds since 1970.

    /// The day that it is for this learner.
    QDate today() const;
    /// The learner's day of a moment.
    QDate dayOf(const QDateTime& time) const;
    /// The day that a moment falls on for a learner so many hours ahead of UTC.
    static QDate dayOf(const QDateTime& time, int utcOffsetHours);
    /// The day of the service's calendar, which daily rewards count by: a learner who changes time zones gets no
    /// day back.
    static QDate rewardDay();

    bool operator==(const Learner&) const = default;
};

/// Takes the price from a balance, or gives false and takes nothing.
[[nodiscard]] bool pay(int& balance, int price);
/// Takes a price in gold keys, or refuses the call as forbidden and takes nothing: too few keys, which the game finds
/// only when they were spent on another device, are a refusal that it tells the learner.
void payKeys(Learner& learner, int price);

/// Announced for a new account, so that a domain can give it what it starts with.
struct LearnerCreated {
    Learner& learner;
};

namespace Learners {

Learner& create(Call& call, CountryType country);
/// The language that a new account's cards are explained in.
LanguageType startingContentsLanguage(CountryType country);

/// The public profile. It is announced, so that other domains can complete it.
MemberItemPtr memberItem(Call& call, const Learner& learner);
/// The public profiles of those ids that name someone, in their order.
QList<MemberItemPtr> membersOf(Call& call, const QList<LearnerId>& ids);

/// Who has this nickname, in whatever case.
std::optional<LearnerId> findByNickname(Database& db, const QString& nickname);

// Domains go through Call::me() and Call::learner() instead of these.
void createTables(Database& db);
std::optional<Learner> load(Database& db, LearnerId id);
void save(Database& db, const Learner& learner);

} // namespace Learners
} // namespace Server
