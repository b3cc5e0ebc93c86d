#pragma once

#include "core/Language.h"
#include "protocol/Common.h"

#include <QMap>

#include <memory>
#include <optional>

class QJsonValue;

/// What the lessons and games need to know of a course.
struct CourseRow {
    bool isOfferedIn(CountryType country) const;

    ContentsType contentsType{};
    QString contentsTypeString; ///< The course's folder on the content network.
    StreetType streetType{};
    CardType cardType{};
    AnsweringType answeringType{};
    AnsweringDifficulty answeringDifficulty{};
    GameDifficulty gameDifficulty{};
    int quizCardCount = 0;
    int totalCardCount = 0;
    int chunkCount = 0;
    int wordCount = 0;
    QString StringKey;
    QString ShortStringKey;
    QString DescriptionKey;
    QString coverImageUrl;
    std::optional<QList<CountryType>> serviceCountryList; ///< Absent: offered everywhere.
    bool IsNew = false;
    bool premium = false;
    bool IsChallengeCourse = false;
    bool IsOnlyVoca = false;
};

/// A course as the catalogue shows it. There is one record for each course, shared by every list.
struct CourseInfo : CourseRow {
    struct Detail {
        /// Each sample sentence, coloured, with its translation into the learner's content language: one line each.
        QString detailSentencesString(LanguageType contentsLanguage) const;

        QString detailDescriptionKey;
        QString detailInfoKey;
        QStringList detailSentences;
        std::optional<QList<QMap<QString, QString>>> detailInterprets; ///< For each sentence, by language name.
    };

    /// One object of the server's course table.
    static CourseInfo fromJson(const QJsonValue& json);

    /// Copies the learner's values from the server's list of courses.
    void takeLearnerValues(const ServiceContentsInfo& info);

    QString challengeBackgroundUrl;
    int playerCount = 0;
    Detail detail;
    QStringList courseCategory;
    int courseLevel = 0;
    QString thumbnailUrl;

    int PopularSortValue = 0;
    int AccessSortValue = 0;
    int ProgressSortValue = 0;
    std::shared_ptr<::ObtainCardInfo> ObtainCardInfo; ///< Null until the learner starts the course.
    int EnableFriendRoomCount = 0;
};

using CourseInfoPtr = std::shared_ptr<CourseInfo>;
