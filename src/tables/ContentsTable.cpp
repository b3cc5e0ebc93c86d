/*
 * Builds one ordered list of shared course records from the server's JSON or from an XML table,
 * and answers lookups by contentsType from it. Both loaders end in add, which keeps the first
 * record for a contentsType and drops later ones. The getters search the singleton's list in its
 * stored order, so loading order shows in the lists they return. Single values go through valueOf,
 * which puts in a fallback when the course is not held. JSON adds to what is there, while XML
 * starts from an empty list.
 */
#include "tables/ContentsTable.h"

#include "tables/readers/Rows.h"
#include "tables/readers/XmlReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int DefaultQuizCardCount = 18;
constexpr int DefaultTotalCardCount = 324;

/// The enumerator of that name if it lies below `end`, and otherwise the first one.
template <class Enum>
Enum namedBelow(const QString& name, Enum end) {
    const std::optional<Enum> value = TableValue::enumeratorNamed<Enum>(name);
    // The bound is exclusive: `end` itself becomes Enum{}, the enumerator of value 0, just as an
    // unknown name does.
    return value && *value < end ? *value : Enum{};
}

} // namespace

bool ContentsTable::addFromJson(const QByteArray& courseJson) {
    const QJsonDocument json = QJsonDocument::fromJson(courseJson);
    // Text that does not parse gives a null document and ends here too, with the table unchanged.
    // An empty array passes and adds nothing.
    if (!json.isArray())
        return false;
    QList<CourseInfo> courses;
    for (const QJsonValue course : json.array())
        courses.append(CourseInfo::fromJson(course));
    // Street and contents types (2, 5), (1, 9), (1, 3) become (1, 3), (1, 9), (2, 5). The sort
    // covers this batch alone: courses from a second call go behind those already held.
    std::ranges::stable_sort(courses, {},
                             [](const CourseInfo& each) { return std::pair(each.streetType, each.contentsType); });
    for (CourseInfo& course : courses)
        AddContentsInfo(std::move(course));
    return true;
}

void ContentsTable::AddContentsInfo(CourseInfo info) {
    Instance().add(std::move(info));
}

QList<CourseInfoPtr> ContentsTable::GetContentsInfoList() {
    // The list is a copy, but its pointers lead to the table's own records, so a change to a
    // record is seen by its other holders.
    return Instance().m_courses;
}

CourseInfoPtr ContentsTable::GetContentsInfo(ContentsType contentsType) {
    return firstRow(Instance().m_courses, &CourseInfo::contentsType, contentsType);
}

QList<StreetType> ContentsTable::GetStreetTypes(CountryType countryType) {
    QList<StreetType> groups;
    for (const CourseInfoPtr& course : GetContentsInfoList()) {
        // Groups come out in the order of their first offered course: courses in groups 1, 1, 2
        // give 1, 2.
        if (course->isOfferedIn(countryType) && !groups.contains(course->streetType))
            groups.append(course->streetType);
    }
    return groups;
}

QList<ContentsType> ContentsTable::GetContentsTypesByStreetType(StreetType type) {
    QList<ContentsType> courses;
    for (const CourseInfoPtr& course : rowsWhere(Instance().m_courses, &CourseInfo::streetType, type))
        courses.append(course->contentsType);
    return courses;
}

StreetType ContentsTable::GetContentsTypeToStreetType(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::streetType);
}

CardType ContentsTable::GetCardType(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::cardType);
}

AnsweringType ContentsTable::GetAnsweringType(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::answeringType);
}

int ContentsTable::GetQuizCardCount(ContentsType contentsType) {
    // The fallback is for a course that is not held. A held course whose count is 0 answers 0.
    return valueOf(contentsType, &CourseRow::quizCardCount, DefaultQuizCardCount);
}

int ContentsTable::GetTotalCardCount(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::totalCardCount, DefaultTotalCardCount);
}

QString ContentsTable::GetStringKey(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::StringKey);
}

QString ContentsTable::GetShortStringKey(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::ShortStringKey);
}

QString ContentsTable::GetDescriptionKey(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::DescriptionKey);
}

QString ContentsTable::GetCoverImageUrl(ContentsType contentsType) {
    return valueOf(contentsType, &CourseRow::coverImageUrl);
}

QString ContentsTable::GetContentsTypeString(ContentsType contentsType) {
    // The XML reader does not fill this text or the cover address, so both are empty for courses
    // from that source.
    return valueOf(contentsType, &CourseRow::contentsTypeString);
}

void ContentsTable::add(CourseInfo info) {
    if (!firstRow(m_courses, &CourseInfo::contentsType, info.contentsType))
        m_courses.append(std::make_shared<CourseInfo>(std::move(info)));
}

// Replaces the whole list; records that callers still hold stay alive through their shared
// pointers.
void ContentsTable::Read_Internal(XmlReader& reader) {
    m_courses.clear();
    while (reader.skipToRow(u"ContentsTable", u"Contents")) {
        CourseInfo row;
        row.contentsType = namedBelow(reader.requiredText(u"ContentsType").trimmed(), ContentsType::Max);
        reader.readChildren({
            {u"StreetType", [&] { row.streetType = namedBelow(reader.readContent(), StreetType::Max); }},
            {u"CardType",
             [&] {
                 // A text that names no card type counts as Image, not as the enumerator of value
                 // 0.
                 row.cardType =
                     TableValue::enumeratorNamed<CardType>(reader.readContent().trimmed()).value_or(CardType::Image);
             }},
            reader.content(u"AnsweringType", row.answeringType),
            reader.content(u"AnsweringDifficulty", row.answeringDifficulty),
            reader.content(u"GameDifficulty", row.gameDifficulty),
            reader.content(u"CardCount", row.totalCardCount),
            reader.content(u"QuizCardCount", row.quizCardCount),
            reader.content(u"ChunkCount", row.chunkCount),
            reader.content(u"WordCount", row.wordCount),
            reader.content(u"StringKey", row.StringKey),
            reader.content(u"ShortStringKey", row.ShortStringKey),
            reader.content(u"DescriptionKey", row.DescriptionKey),
            reader.content(u"IsNew", row.IsNew),
            reader.ignored(u"Memo"),
        });
        if (row.contentsType != ContentsType::None)
            add(std::move(row));
    }
}
