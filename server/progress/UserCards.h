#pragma once

#include "protocol/Common.h"
#include "server/Call.h"
#include "tables/CourseInfo.h"

#include <limits>

namespace Server {

class Courses;

/// What is kept of a card that a learner has studied.
struct CardRecord {
    ContentsType course{};
    int index = 0;
    Flags<CardAttributeFlag> attributes;
    int basicStars = 0;
    int listeningStars = 0;
    bool passedSpeaking = false;
    QDateTime obtained;
    QDateTime lastStudied;
};

/// One learner's cards. Make one where a rule needs it:
///
///     const int studied = UserCards::of(call).count(course);
class UserCards {
public:
    /// A finished lesson on one card.
    struct Study {
        ContentsType course{};
        int index = 0;
        CardAttributeFlag stage = CardAttributeFlag::Study;
        int basicStars = 0;
        int listeningStars = 0;
        bool passedSpeaking = false;
    };

    /// A study is dated by the learner's own calendar, `utcOffsetHours` from UTC.
    UserCards(Database& db, LearnerId learner, int utcOffsetHours = 0)
        : m_db(db), m_learner(learner), m_utcOffsetHours(utcOffsetHours) {}
    /// The signed-in learner's.
    static UserCards of(Call& call) { return {call.db, call.me().id, call.me().utcOffsetHours}; }
    static void createTables(Database& db);

    std::optional<CardRecord> find(ContentsType course, int index) const;
    /// Of every course, in the order in which they were obtained.
    QList<CardRecord> all() const;
    /// The same as the collection lists them, without the cards that the content no longer has.
    QList<UserCardItemPtr> items(const Courses& courses) const;
    /// The course's cards that have the attribute, in ascending order, of those numbered up to `last`.
    QList<int> indexes(ContentsType course, CardAttributeFlag attribute = CardAttributeFlag::Study,
                       int last = std::numeric_limits<int>::max()) const;
    /// Only those that the course holds: cards past its end, left by an update that shortened it, are not shown in
    /// the collection, and so neither listed nor counted here.
    QList<int> heldIndexes(const CourseInfo& course, CardAttributeFlag attribute = CardAttributeFlag::Study) const {
        return indexes(course.contentsType, attribute, course.totalCardCount);
    }
    /// Of the cards that the course holds.
    int count(const CourseInfo& course, CardAttributeFlag attribute = CardAttributeFlag::Study) const;
    /// Whether any card of the course has the attribute.
    bool hasAny(ContentsType course, CardAttributeFlag attribute = CardAttributeFlag::Study) const;
    /// Of every course.
    int total() const;
    /// The counts of the four stages, of the cards that the course holds.
    ObtainCardInfoPtr summary(const CourseInfo& course) const;
    /// The lowest index, from 1, that has not passed the stage. It lies beyond the course once all have.
    int next(ContentsType course, CardAttributeFlag stage = CardAttributeFlag::Study) const;

    /// Adds the card if it is new, and marks the stage as passed; stars and a passed speaking step are never lost.
    /// True if the card had not passed that stage before.
    bool record(const Study& study);
    /// Does nothing for a card that the learner lacks.
    void setAttribute(ContentsType course, int index, CardAttributeFlag attribute, bool isOn);
    /// The cards that were studied, on or after the day of their first review, on a day of the learner's from `first`
    /// to `last`.
    int reviewedWithin(QDate first, QDate last) const;
    /// Forgets every card of the course.
    void reset(ContentsType course);

private:
    void save(const CardRecord& card);

    Database& m_db;
    LearnerId m_learner;
    int m_utcOffsetHours = 0;
};

} // namespace Server
