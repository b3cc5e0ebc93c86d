#pragma once

#include "core/Language.h"
#include "protocol/Common.h"
#include "server/Call.h"
#include "tables/Card.h"
#include "tables/CourseInfo.h"

#include <optional>

namespace Server {

/// The catalogue of the server's edition, read from the content folder. Make one where a rule needs it:
///
///     ack.cardInfo = Courses::of(call).cardInfo(request.contentsType, request.cardIndex);
class Courses {
public:
    /// Meanings are in `language` where the cards have it, and otherwise in English. Throws if the table is unreadable.
    Courses(ContentLocation content, LanguageType edition, LanguageType language = LanguageType::English);
    /// With the signed-in learner's content language, or else English.
    static Courses of(Call& call);

    /// In the order of their numbers; the first is the one that a new learner starts with.
    const QList<CourseInfo>& all() const& { return m_courses; }
    /// A catalogue made for one use hands its courses over, so that a loop over `Courses::of(call).all()` does not
    /// outlive them.
    QList<CourseInfo> all() && { return std::move(m_courses); }
    std::optional<CourseInfo> find(ContentsType type) const;

    /// The course table as the client reads it.
    QString tableJson(Database& db) const;
    /// How many learners are in the course or have cards of it.
    static int learnerCount(Database& db, ContentsType type);

    /// Whether the course has a card of that number; cards are numbered from 1.
    bool holds(ContentsType type, int index) const;
    static bool holds(const CourseInfo& course, int index) { return index >= 1 && index <= course.totalCardCount; }
    /// Nothing if the course has no such card.
    std::optional<Card> card(ContentsType type, int index) const;
    /// Null if the course has no such card.
    BasicCardInfoPtr cardInfo(ContentsType type, int index) const;
    /// In the order asked for, without those that do not exist.
    QList<BasicCardInfoPtr> cardInfos(ContentsType type, const QList<int>& indexes) const;

    /// The conversation that ends a unit (from 1) of a challenge course; empty if there is none.
    QList<Card::Dialog> unitConversation(ContentsType type, int unit) const;
    QList<Card::Dialog> finalConversation(ContentsType type) const;

private:
    QByteArray read(const QString& path) const;
    QString cardPath(const CourseInfo& course, int index) const;
    QList<Card::Dialog> conversation(ContentsType type, int cardIndex) const;

    ContentLocation m_content;
    QString m_editionFolder;
    LanguageType m_language;
    QByteArray m_table;
    QList<CourseInfo> m_courses;
};

} // namespace Server
