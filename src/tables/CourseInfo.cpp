/*
 * Converts one JSON object of the server's course table into a CourseInfo, and answers a few
 * questions on the result. fromJson fills the shared CourseRow part through readRow, the texts of
 * the detail page through readDetail, and the rest itself. The learner's values are not part of
 * that object: they keep their defaults until takeLearnerValues copies them in from a separate
 * list.
 */
#include "tables/CourseInfo.h"

#include "core/Format.h"
#include "tables/readers/JsonValues.h"

#include <QJsonArray>

namespace {

// A missing key is not an error: the lookup gives an undefined value, which converts to an empty
// text, 0 or false. Several keys differ from the member they fill, such as courseGroupType for
// streetType and cardCount for totalCardCount.
void readRow(const QJsonValue& json, CourseRow& row) {
    row.contentsType = Json::enumerator<ContentsType>(json[u"contentsType"]);
    row.contentsTypeString = json[u"contentsTypeString"].toString();
    row.streetType = Json::enumerator<StreetType>(json[u"courseGroupType"]);
    row.cardType = Json::enumerator<CardType>(json[u"cardType"]);
    row.answeringType = Json::enumerator<AnsweringType>(json[u"answeringType"]);
    row.answeringDifficulty = Json::enumerator<AnsweringDifficulty>(json[u"answeringDifficulty"]);
    row.gameDifficulty = Json::enumerator<GameDifficulty>(json[u"gameDifficulty"]);
    row.quizCardCount = json[u"quizCardCount"].toInt();
    row.totalCardCount = json[u"cardCount"].toInt();
    row.chunkCount = json[u"chunkCount"].toInt();
    row.wordCount = json[u"wordCount"].toInt();
    row.StringKey = json[u"courseStringKey"].toString();
    row.ShortStringKey = json[u"shortCourseStringKey"].toString();
    row.DescriptionKey = json[u"courseDescriptionKey"].toString();
    row.coverImageUrl = json[u"coverImageUrl"].toString();
    row.IsNew = json[u"isNew"].toBool();
    row.premium = json[u"premium"].toBool();
    row.IsChallengeCourse = json[u"isChallengeCourse"].toBool();
    row.IsOnlyVoca = json[u"isOnlyVoca"].toBool();
    if (const QJsonValue countries = json[u"serviceCountryList"]; countries.isArray()) {
        // Created before the loop so that an empty array leaves an empty list, which means offered
        // nowhere, unlike an absent one.
        row.serviceCountryList.emplace();
        for (const QJsonValue country : countries.toArray())
            row.serviceCountryList->append(static_cast<CountryType>(country.toInt()));
    }
}

CourseInfo::Detail readDetail(const QJsonValue& json) {
    CourseInfo::Detail detail;
    detail.detailDescriptionKey = json[u"detailDescriptionKey"].toString();
    detail.detailInfoKey = json[u"detailInfoKey"].toString();
    detail.detailSentences = Json::texts(json[u"detailSentences"]);
    if (const QJsonValue interprets = json[u"detailInterprets"]; interprets.isArray()) {
        detail.detailInterprets.emplace();
        for (const QJsonValue translations : interprets.toArray())
            detail.detailInterprets->append(Json::textMap(translations));
    }
    return detail;
}

} // namespace

bool CourseRow::isOfferedIn(CountryType country) const {
    return !serviceCountryList || serviceCountryList->contains(country);
}

// Pairs sentences and translations by position, led by the sentences. With two sentences and one
// translation map, the second line ends after the coloured sentence and a space, because value()
// gives an empty map and then an empty text. Without any translation list the result is empty,
// even if there are sentences.
QString CourseInfo::Detail::detailSentencesString(LanguageType contentsLanguage) const {
    if (!detailInterprets)
        return {};
    QString text;
    for (qsizetype i = 0; i < detailSentences.size(); ++i) {
        const QString translation = detailInterprets->value(i).value(Language::name(contentsLanguage));
        text += format("<color=#D5804E>{0}</color> {1}\n", detailSentences[i], translation);
    }
    return text;
}

CourseInfo CourseInfo::fromJson(const QJsonValue& json) {
    CourseInfo course;
    readRow(json, course);
    course.challengeBackgroundUrl = json[u"challengeBackgroundUrl"].toString();
    course.playerCount = json[u"playerCount"].toInt();
    course.detail = readDetail(json);
    course.courseCategory = Json::texts(json[u"courseCategory"]);
    course.courseLevel = json[u"courseLevel"].toInt();
    course.thumbnailUrl = json[u"thumbnailUrl"].toString();
    return course;
}

// Overwrites the five values together without merging, and leaves what fromJson read untouched.
// Where the record is shared, its other holders see the new values at once.
void CourseInfo::takeLearnerValues(const ServiceContentsInfo& info) {
    PopularSortValue = info.popularSortValue;
    AccessSortValue = info.accessSortValue;
    ProgressSortValue = info.progressSortValue;
    ObtainCardInfo = info.obtainCardInfo;
    EnableFriendRoomCount = info.enableFriendRoomCount;
}
