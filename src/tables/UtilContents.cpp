/*
 * Looks up what screens show and ask about a course, mostly by passing a field of its row to
 * ContentsTable::valueOf() with a default. Texts take two steps: the course table gives a key, and
 * the string table gives the text for that key. An empty key is replaced by a general one before
 * the second step. The grammar courses and the unlisted course are fixed here and do not depend on
 * the loaded table.
 */
#include "tables/UtilContents.h"

#include "core/UtilApp.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"

namespace {

constexpr int DefaultQuizCount = 12;
// The order matters at the front: the first entry is also what GetContentsTypeFromString() falls
// back to.
constexpr std::array GrammarCourses{ContentsType{1}, ContentsType{7}, ContentsType{10}, ContentsType{13}};
constexpr ContentsType UnlistedCourse{6};

} // namespace

QString UtilContents::GetContentsName(ContentsType contentsType) {
    const QString key = ContentsTable::GetStringKey(contentsType);
    return StringTable::GetString(key.isEmpty() ? "comingsoon" : key);
}

QString UtilContents::GetContentsShortName(ContentsType contentsType) {
    const QString key = ContentsTable::GetShortStringKey(contentsType);
    return StringTable::GetString(key.isEmpty() ? "content_title_short_grammar" : key);
}

QString UtilContents::ToDescription(ContentsType contentsType) {
    const QString key = ContentsTable::GetDescriptionKey(contentsType);
    return StringTable::GetString(key.isEmpty() ? "content_desc_grammar" : key);
}

QString UtilContents::GetStoryButtonText() {
    return StringTable::GetString("button_story_story");
}

// The number is itself the key: the lookup turns it into the text "3769".
QString UtilContents::GetExplanationButtonText() {
    return StringTable::GetString(3769);
}

QString UtilContents::GetBackgroundSearchTexture(ContentsType contentsType) {
    return "Building_" + ContentsTable::GetContentsTypeString(contentsType);
}

int UtilContents::ToQuizCount(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::quizCardCount, DefaultQuizCount);
}

StreetType UtilContents::ToStreet(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::streetType, StreetType::Beginner);
}

AnsweringDifficulty UtilContents::GetDifficulty(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::answeringDifficulty, AnsweringDifficulty::Normal);
}

GameDifficulty UtilContents::GetGameDifficulty(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::gameDifficulty, GameDifficulty::Normal);
}

// Goes by how the course is answered, whereas IsOnlyVoca() asks the course's row.
bool UtilContents::IsVoca(ContentsType contentsType) {
    return ContentsTable::GetAnsweringType(contentsType) == AnsweringType::VOCA;
}

bool UtilContents::IsChallenge(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::IsChallengeCourse);
}

bool UtilContents::IsOnlyVoca(ContentsType contentsType) {
    return ContentsTable::valueOf(contentsType, &CourseRow::IsOnlyVoca);
}

bool UtilContents::IsGrammar(ContentsType contentsType) {
    return std::ranges::count(GrammarCourses, contentsType) > 0;
}

ContentsType UtilContents::GetContentsTypeFromString(const QString& text) {
    for (const ContentsType course : enumValues<ContentsType>()) {
        // The match is exact. An empty text is kept from matching a course whose identifier is
        // empty as well, and so ends at the fallback, ContentsType{1}.
        if (!text.isEmpty() && ContentsTable::GetContentsTypeString(course) == text)
            return course;
    }
    return GrammarCourses.front();
}

QList<ContentsType> UtilContents::GetContentsList() {
    QList<ContentsType> courses = enumValues<ContentsType>();
    // None and Max only mark the ends of the enumeration, and the unlisted course is left out with
    // them. The list is a local copy, so removing from it affects no other caller.
    for (const ContentsType marker : {ContentsType::None, UnlistedCourse, ContentsType::Max})
        courses.removeOne(marker);
    return courses;
}

QString UtilContents::GetAppName() {
    // Sections count from 0, so "com.example.talk" gives "talk", and a name with fewer than three
    // parts gives an empty text.
    return UtilApp::packageName().section('.', 2, 2);
}
