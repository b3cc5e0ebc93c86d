#pragma once

#include "core/Callback.h"
#include "tables/CourseInfo.h"

#include <QMap>
#include <QObject>

/// Which courses and difficulties a list shows. The choices are stored for each learner.
///
/// A difficulty is a course group in the global country, and a level everywhere else.
class FilteringControl : public QObject {
public:
    using Choices = QMap<QString, bool>;

    /// For a list of courses, which is filtered by difficulty only. In Korea the courses on offer are the learner's
    /// own.
    void InitCourse(Callback<> onSave, const QList<ContentsType>& offered = {});
    /// For the card collection, which narrows to the current course whenever that is not the one it last saw.
    void InitMyCard(Callback<> onSave, ContentsType& lastSeenCourse);

    void ChangeCoureseFilter(int index, bool value);
    void ChangeCoureseFilterAll(bool value);
    void ChangeDifficultyFilter(int index, bool value);
    void ChangeDifficultyFilterAll(bool value);
    /// Shows that course and its difficulty alone, and saves.
    void SetContentsType(ContentsType contentsType);
    /// Stores the choices and tells the owner.
    void Save();

    /// The difficulties on offer, as DifficultyFilter knows them and as the learner does.
    QStringList difficultyKeys() const;
    QStringList difficultyNames() const;
    bool showsDifficultyOf(const CourseInfo& course) const;
    /// The courses on offer, as CourseFilter knows them and as the learner does.
    QStringList courseKeys() const;
    QStringList courseNames() const;
    /// The position of a course's difficulty among difficultyKeys(), or -1.
    int difficultyIndexOf(ContentsType contentsType) const;

    Choices CourseFilter;
    Choices DifficultyFilter;
    QList<ContentsType> CourseList;
    QList<int> DifficultyList;
    QList<StreetType> DifficultyList_Old;

private:
    enum class Type { MyCard, Course };

    void GetFilterData(Type type);
    void keepInStep();

    Callback<> m_OnSave;
    Type m_Type = Type::Course;
};
