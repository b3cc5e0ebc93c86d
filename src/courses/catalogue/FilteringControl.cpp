/*
 * Keeps two maps of shown and hidden names, one for courses and one for difficulties, and persists
 * them as JSON under keys that depend on whether the card collection or a course list is being
 * filtered. An Init call sets the list of courses, derives the difficulties, loads the stored
 * choices and brings them in step with what is on offer. The Change methods alter the maps in
 * memory; Save() writes them and runs the owner's callback, which may already happen during Init.
 */
#include "courses/catalogue/FilteringControl.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "tables/ContentsTable.h"
#include "tables/StreetTypeExtension.h"
#include "tables/StringTable.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace {

using Choices = FilteringControl::Choices;
using Key = UtilPlayerPrefs::Type;

bool usesCourseGroups() {
    return AppConfig::Instance().CountryType == CountryType::Global;
}

// This string is both the stored name of a choice and the value looked up in difficultyKeys(), so
// the two must build it alike; a mismatch would leave a course's difficulty unknown, and so shown.
QString difficultyKeyOf(const CourseInfo& course) {
    return usesCourseGroups() ? enumName(course.streetType) : QString::number(course.courseLevel);
}

// No courses given means every course in the table. The set drops repeats and sorts, so levels 3,
// 1, 3 come out as 1, 3.
QList<int> levelsOf(const QList<ContentsType>& courses) {
    std::set<int> levels;
    for (const CourseInfoPtr& course : ContentsTable::GetContentsInfoList()) {
        if (courses.isEmpty() || courses.contains(course->contentsType))
            levels.insert(course->courseLevel);
    }
    return {levels.begin(), levels.end()};
}

void store(Key key, const Choices& choices) {
    QJsonObject json;
    for (const auto& [name, isShown] : choices.asKeyValueRange())
        json.insert(name, isShown);
    UtilPlayerPrefs::SetStringWithAccount(key, QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

// Inserting the present value, or true when there is none, leaves earlier choices alone and shows
// new names.
void addMissing(Choices& choices, const QStringList& names) {
    for (const QString& name : names)
        choices.insert(name, choices.value(name, true));
}

/// With nothing readable stored, all of `names` are shown, and that is stored.
Choices load(Key key, const QStringList& names) {
    // Absent or malformed text parses to an empty object, so it ends in the defaults below; a
    // value that is not a boolean counts as shown.
    const QJsonObject json = QJsonDocument::fromJson(UtilPlayerPrefs::GetStringWithAccount(key).toUtf8()).object();
    Choices choices;
    for (const QString& name : json.keys())
        choices.insert(name, json.value(name).toBool(true));
    if (choices.isEmpty()) {
        addMissing(choices, names);
        store(key, choices);
    }
    return choices;
}

// Names without an entry are skipped, so the empty name that value(index) yields for an index out
// of range, -1 included, adds no stray choice.
void change(Choices& choices, const QStringList& names, bool value) {
    for (const QString& name : names) {
        if (choices.contains(name))
            choices[name] = value;
    }
}

} // namespace

void FilteringControl::InitCourse(Callback<> onSave, const QList<ContentsType>& offered) {
    m_OnSave = std::move(onSave);
    const bool isKorea = AppConfig::Instance().CountryType == CountryType::Korea;
    CourseList = isKorea ? UserCardProcessor::GetContentsTypeAll() : offered;
    GetFilterData(Type::Course);
}

void FilteringControl::InitMyCard(Callback<> onSave, ContentsType& lastSeenCourse) {
    m_OnSave = std::move(onSave);
    CourseList = UserCardProcessor::GetContentsTypeAll();
    GetFilterData(Type::MyCard);
    // The reference is updated along with the narrowing, so the learner's later choices stand
    // until the current course changes again.
    if (lastSeenCourse != MyAccount::CurrentContentsType()) {
        lastSeenCourse = MyAccount::CurrentContentsType();
        SetContentsType(lastSeenCourse);
    }
}

void FilteringControl::GetFilterData(Type type) {
    m_Type = type;
    // Both lists must be set before load(), because difficultyKeys() reads one of them to supply
    // the defaults.
    DifficultyList = levelsOf(CourseList);
    DifficultyList_Old = ContentsTable::GetStreetTypes(AppConfig::Instance().CountryType);
    if (type == Type::MyCard) {
        CourseFilter = load(Key::MyCardCourseFilterData, courseKeys());
        DifficultyFilter = load(Key::MyCardDifficultyFilterData, difficultyKeys());
    } else {
        DifficultyFilter = load(Key::CourseDifficultyFilterData, difficultyKeys());
    }
    keepInStep();
}

/// Courses come and go with the learner's cards; a difficulty, once known, is never forgotten.
void FilteringControl::keepInStep() {
    // The copies tell whether anything changed; if not, nothing is saved and the owner is not
    // called. With A hidden and B shown in store, and B and C on offer, the course map becomes B
    // shown, C shown.
    const std::pair before{CourseFilter, DifficultyFilter};
    if (m_Type == Type::MyCard) {
        const QStringList courses = courseKeys();
        addMissing(CourseFilter, courses);
        CourseFilter.removeIf([&courses](Choices::iterator choice) { return !courses.contains(choice.key()); });
    }
    addMissing(DifficultyFilter, difficultyKeys());
    if (CourseFilter != before.first || DifficultyFilter != before.second)
        Save();
}

void FilteringControl::ChangeCoureseFilter(int index, bool value) {
    change(CourseFilter, {courseKeys().value(index)}, value);
}

void FilteringControl::ChangeCoureseFilterAll(bool value) {
    change(CourseFilter, courseKeys(), value);
}

void FilteringControl::ChangeDifficultyFilter(int index, bool value) {
    change(DifficultyFilter, {difficultyKeys().value(index)}, value);
}

void FilteringControl::ChangeDifficultyFilterAll(bool value) {
    change(DifficultyFilter, difficultyKeys(), value);
}

void FilteringControl::SetContentsType(ContentsType contentsType) {
    // Clearing goes over the stored names, not those on offer, so difficulties remembered from
    // earlier lists are hidden too. A course outside CourseList leaves everything hidden.
    change(CourseFilter, CourseFilter.keys(), false);
    change(DifficultyFilter, DifficultyFilter.keys(), false);
    if (CourseList.contains(contentsType)) {
        change(CourseFilter, {enumName(contentsType)}, true);
        if (const CourseInfoPtr course = ContentsTable::GetContentsInfo(contentsType))
            ChangeDifficultyFilter(int(difficultyKeys().indexOf(difficultyKeyOf(*course))), true);
    }
    Save();
}

void FilteringControl::Save() {
    if (m_Type == Type::MyCard) {
        store(Key::MyCardCourseFilterData, CourseFilter);
        store(Key::MyCardDifficultyFilterData, DifficultyFilter);
    } else {
        store(Key::CourseDifficultyFilterData, DifficultyFilter);
    }
    // The callback comes last, so the owner finds the choices already stored.
    m_OnSave();
}

QStringList FilteringControl::courseKeys() const {
    QStringList keys;
    for (const ContentsType course : CourseList)
        keys.append(enumName(course));
    return keys;
}

QStringList FilteringControl::courseNames() const {
    QStringList names;
    for (const ContentsType course : CourseList) {
        const QString key = ContentsTable::GetStringKey(course);
        names.append(key.isEmpty() ? enumName(course) : StringTable::GetString(key));
    }
    return names;
}

int FilteringControl::difficultyIndexOf(ContentsType contentsType) const {
    const CourseInfoPtr course = ContentsTable::GetContentsInfo(contentsType);
    return course ? int(difficultyKeys().indexOf(difficultyKeyOf(*course))) : -1;
}

// Keys and names walk the same list in the same order, so one index serves both.
QStringList FilteringControl::difficultyKeys() const {
    QStringList keys;
    if (usesCourseGroups()) {
        for (const StreetType group : DifficultyList_Old)
            keys.append(enumName(group));
    } else {
        for (const int level : DifficultyList)
            keys.append(QString::number(level));
    }
    return keys;
}

QStringList FilteringControl::difficultyNames() const {
    QStringList names;
    if (usesCourseGroups()) {
        for (const StreetType group : DifficultyList_Old)
            names.append(StreetTypeExtension::ToName(group));
    } else {
        for (const int level : DifficultyList)
            names.append(format(StringTable::GetString("catalogue_level"), level));
    }
    return names;
}

bool FilteringControl::showsDifficultyOf(const CourseInfo& course) const {
    return DifficultyFilter.value(difficultyKeyOf(course), true);
}
