#pragma once

#include "core/Singleton.h"
#include "tables/CourseInfo.h"
#include "tables/readers/SAXParser.h"

/// The courses, as the server lists them at sign-in. It only grows: a course that it holds is never replaced.
class ContentsTable : public SAXParser, public NonMonoSingletonBase<ContentsTable> {
public:
    using ContentsInfo = CourseRow;

    /// Adds the courses of the server's table, by group and then by number. False if the text is not a JSON array.
    static bool addFromJson(const QByteArray& courseJson);
    static void AddContentsInfo(CourseInfo info);

    static QList<CourseInfoPtr> GetContentsInfoList();
    /// Null for a course that the table does not hold.
    static CourseInfoPtr GetContentsInfo(ContentsType contentsType);
    /// The groups with a course that is offered in that country.
    static QList<StreetType> GetStreetTypes(CountryType countryType);
    static QList<ContentsType> GetContentsTypesByStreetType(StreetType type);

    // These answer with a default for an unknown course.
    static StreetType GetContentsTypeToStreetType(ContentsType contentsType);
    static CardType GetCardType(ContentsType contentsType);
    static AnsweringType GetAnsweringType(ContentsType contentsType);
    static int GetQuizCardCount(ContentsType contentsType);
    static int GetTotalCardCount(ContentsType contentsType);
    static QString GetStringKey(ContentsType contentsType);
    static QString GetShortStringKey(ContentsType contentsType);
    static QString GetDescriptionKey(ContentsType contentsType);
    static QString GetCoverImageUrl(ContentsType contentsType);
    static QString GetContentsTypeString(ContentsType contentsType);

    template <class T>
    static T valueOf(ContentsType contentsType, T CourseRow::* member, T fallback = {}) {
        const CourseInfoPtr course = GetContentsInfo(contentsType);
        return course ? (*course).*member : fallback;
    }

private:
    void Read_Internal(XmlReader& reader) override;
    void add(CourseInfo info);

    QList<CourseInfoPtr> m_courses;
};

namespace CourseInfoExtention {

inline CourseInfoPtr GetCourseInfo(ContentsType contentsType) {
    return ContentsTable::GetContentsInfo(contentsType);
}

} // namespace CourseInfoExtention
