/*
 * Keeps one row for each card of a learner's course, with the stages passed as bits of one word
 * beside the best stars. A finished lesson enters through record, which reads the row, merges the
 * study into it and writes it back through save. Lists, counts and the next card to study are
 * queried from those bits, with nothing cached between calls. A second table holds the days on
 * which reviewed cards were studied: record adds to it, reviewedWithin counts from it, and reset
 * clears it together with the cards.
 */
#include "server/progress/UserCards.h"

#include "core/WallClock.h"
#include "server/accounts/Learner.h"
#include "server/content/Courses.h"

namespace Server {
namespace {

// The column order matters: readCards unpacks SELECT * by position, and save inserts its values
// without naming columns. The UNIQUE constraint is what makes save update a known card instead of
// adding a second row.
constexpr Sql Tables = R"(
    CREATE TABLE user_cards (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        attributes INTEGER NOT NULL DEFAULT 1,
        basic_stars INTEGER NOT NULL DEFAULT 0,
        listening_stars INTEGER NOT NULL DEFAULT 0,
        passed_speaking INTEGER NOT NULL DEFAULT 0,
        obtained INTEGER NOT NULL DEFAULT 0,
        last_studied INTEGER NOT NULL DEFAULT 0,
        UNIQUE (learner_id, course, card)
    );
)";

/// The days on which each card was studied once it had passed its first review, by the learner's own calendar: a
/// report counts the cards reviewed in each of its periods, though a card keeps only its last study.
constexpr Sql ReviewDays = R"(
    CREATE TABLE card_review_days (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        day INTEGER NOT NULL, -- a Julian day
        PRIMARY KEY (learner_id, course, card, day)
    );
    CREATE INDEX card_review_days_by_day ON card_review_days (learner_id, day);
)";

/// Of the studies before, only each reviewed card's last is known.
void reviewDaysSoFar(Database& db) {
    constexpr qint64 SecondsADay = 24 * 60 * 60;
    // Shifts the time by the learner's offset (none counts as UTC), cuts it to whole days since
    // 1970 and adds that date's Julian day. At offset 9, second 54000 becomes 86400, which is day
    // 1, though it is still day 0 in UTC. Cards with no study time are left out, or they would be
    // dated to 1970.
    db.run(R"(INSERT INTO card_review_days
                SELECT c.learner_id, c.course, c.card, (c.last_studied + 3600 * coalesce(l.utc_offset_hours, 0)) / ?1 + ?2
                FROM user_cards c JOIN learners l ON l.id = c.learner_id
                WHERE (c.attributes >> ?3) & 1 AND c.last_studied > 0)",
           SecondsADay, QDate(1970, 1, 1).toJulianDay(), CardAttributeFlag::Review1);
}

// The types in the loop follow the table's columns one for one, so a query passed here must select
// all of them in that order. The owner is read just to keep the positions right.
QList<CardRecord> readCards(Database& db, Sql sql, const auto&... parameters) {
    QList<CardRecord> cards;
    for (const auto& [owner, course, index, attributes, basic, listening, spoke, obtained, studied] :
         db.rows<LearnerId, ContentsType, int, quint32, int, int, bool, QDateTime, QDateTime>(sql, parameters...))
        cards.append({course, index, {attributes}, basic, listening, spoke, obtained, studied});
    return cards;
}

} // namespace

void UserCards::createTables(Database& db) {
    db.migrate("UserCards", {Tables, ReviewDays, &reviewDaysSoFar});
}

std::optional<CardRecord> UserCards::find(ContentsType course, int index) const {
    const QList<CardRecord> found = readCards(
        m_db, "SELECT * FROM user_cards WHERE learner_id = ? AND course = ? AND card = ?", m_learner, course, index);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QList<CardRecord> UserCards::all() const {
    // The rowid grows with each new card and save never replaces a row, so this is the order of
    // obtaining.
    return readCards(m_db, "SELECT * FROM user_cards WHERE learner_id = ? ORDER BY rowid", m_learner);
}

QList<UserCardItemPtr> UserCards::items(const Courses& courses) const {
    QList<UserCardItemPtr> items;
    for (const CardRecord& card : all()) {
        // A card without content is skipped but stays in the table, so this list can be shorter
        // than total().
        if (const BasicCardInfoPtr info = courses.cardInfo(card.course, card.index)) {
            items.append(std::make_shared<UserCardItem>(UserCardItem{.baseCardInfo = info,
                                                                     .cardAttributFlag = qint32(card.attributes.word),
                                                                     .basicStars = quint8(card.basicStars),
                                                                     .listeningStars = quint8(card.listeningStars),
                                                                     .passedSpeaking = card.passedSpeaking}));
        }
    }
    return items;
}

QList<int> UserCards::indexes(ContentsType course, CardAttributeFlag attribute, int last) const {
    // The attribute is a bit's position, not a mask: a word of 5 (binary 101) has the attributes 0
    // and 2. The ascending order is relied on by next.
    return m_db.column<int>("SELECT card FROM user_cards WHERE learner_id = ? AND course = ? AND card <= ? AND "
                            "(attributes >> ?) & 1 ORDER BY card",
                            m_learner, course, last, attribute);
}

bool UserCards::hasAny(ContentsType course, CardAttributeFlag attribute) const {
    // Unlike count, this has no upper limit on the card's number, so a card past the course's end
    // is enough for true.
    return m_db.exists("SELECT 1 FROM user_cards WHERE learner_id = ? AND course = ? AND (attributes >> ?) & 1 LIMIT 1",
                       m_learner, course, attribute);
}

int UserCards::count(const CourseInfo& course, CardAttributeFlag attribute) const {
    // Uses the same limit as heldIndexes, so the two agree. A count gives a row even when nothing
    // matches, which is why the value is taken without a test.
    return *m_db.value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ? AND course = ? AND card <= ? AND "
                            "(attributes >> ?) & 1",
                            m_learner, course.contentsType, course.totalCardCount, attribute);
}

int UserCards::total() const {
    return *m_db.value<int>("SELECT count(*) FROM user_cards WHERE learner_id = ?", m_learner);
}

ObtainCardInfoPtr UserCards::summary(const CourseInfo& course) const {
    // The stages are counted independently: a card with both the Study and Review1 bits is in both
    // numbers.
    const auto countOf = [&](CardAttributeFlag attribute) { return qint16(count(course, attribute)); };
    auto info = std::make_shared<ObtainCardInfo>();
    info->studyCardCount = countOf(CardAttributeFlag::Study);
    info->review1CardCount = countOf(CardAttributeFlag::Review1);
    info->review2CardCount = countOf(CardAttributeFlag::Review2);
    info->assessmentCardCount = countOf(CardAttributeFlag::Assessment);
    return info;
}

// Walks the passed cards in ascending order and stops counting up at the first gap. With 1, 2 and
// 4 passed, index becomes 2, then 3, and 4 no longer matches, so 3 is returned. None passed gives
// 1; cards 1 to 10 all passed give 11.
int UserCards::next(ContentsType course, CardAttributeFlag stage) const {
    int index = 1;
    for (const int passed : indexes(course, stage)) {
        if (passed == index)
            ++index;
    }
    return index;
}

bool UserCards::record(const Study& study) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(WallClock::unixSeconds(), Qt::UTC);
    // A new card is dated now; a known one brings its own date of obtaining along.
    CardRecord card = find(study.course, study.index)
                          .value_or(CardRecord{.course = study.course, .index = study.index, .obtained = now});
    // Must be read before the next line sets the bit, or no pass would ever count as the first.
    const bool isFirstPass = !card.attributes.has(study.stage);
    card.attributes.set(study.stage);
    card.basicStars = std::max(card.basicStars, study.basicStars);
    card.listeningStars = std::max(card.listeningStars, study.listeningStars);
    card.passedSpeaking = card.passedSpeaking || study.passedSpeaking;
    card.lastStudied = now;
    save(card);
    // Tested after the stage was set, so the very study that passes the first review is already
    // counted on its day. Later studies count too, whatever their stage; a second one on the same
    // day is ignored by the primary key.
    if (card.attributes.has(CardAttributeFlag::Review1)) {
        const QDate day = Learner::dayOf(now, m_utcOffsetHours);
        m_db.run("INSERT OR IGNORE INTO card_review_days VALUES (?, ?, ?, ?)", m_learner, card.course, card.index,
                 day.toJulianDay());
    }
    return isFirstPass;
}

// Changes the stage bit alone: the time of the last study stays, and switching Review1 on or off
// neither adds nor removes review days.
void UserCards::setAttribute(ContentsType course, int index, CardAttributeFlag attribute, bool isOn) {
    if (auto card = find(course, index)) {
        card->attributes.set(attribute, isOn);
        save(*card);
    }
}

int UserCards::reviewedWithin(QDate first, QDate last) const {
    // A card reviewed on three days of the range counts once, hence the DISTINCT. Both end days
    // are included.
    return *m_db.value<int>("SELECT count(*) FROM (SELECT DISTINCT course, card FROM card_review_days "
                            "WHERE learner_id = ? AND day BETWEEN ? AND ?)",
                            m_learner, first.toJulianDay(), last.toJulianDay());
}

void UserCards::reset(ContentsType course) {
    m_db.run("DELETE FROM user_cards WHERE learner_id = ? AND course = ?", m_learner, course);
    // The review days do not refer to user_cards, so deleting the cards would leave them behind
    // and reviewedWithin would go on counting them.
    m_db.run("DELETE FROM card_review_days WHERE learner_id = ? AND course = ?", m_learner, course);
}

// Writes a whole record, so callers start from what find gave them. The update leaves out the date
// of obtaining, which therefore stays as first inserted.
void UserCards::save(const CardRecord& card) {
    // An update keeps the row, and with it the card's place in the order.
    m_db.run(R"(INSERT INTO user_cards VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)
                ON CONFLICT DO UPDATE SET attributes = ?4, basic_stars = ?5, listening_stars = ?6,
                                          passed_speaking = ?7, last_studied = ?9)",
             m_learner, card.course, card.index, card.attributes.word, card.basicStars, card.listeningStars,
             card.passedSpeaking, card.obtained, card.lastStudied);
}

} // namespace Server
