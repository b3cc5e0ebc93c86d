/*
 * Works out how far the learner has come in a course by comparing UserCardProcessor's card count
 * for each stage with the course's total. The stage found decides which answer levels are open.
 * The review rooms ask UserCardProcessor too, and a preference for each room lists, as JSON, the
 * courses in which its opening has been shown. CheckFirstOpen reads and extends that list, and
 * DeleteFirstOpen shortens it.
 */
#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "tables/ContentsTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace MyAccount {
namespace {

using enum CardAttributeFlag;

/// A review room opens when every card has passed the stage before it.
struct ReviewRoom {
    CardAttributeFlag stage;
    CardAttributeFlag stageBefore;
    /// The learner's preference that lists the courses in which they have seen it open.
    UtilPlayerPrefs::Type shownKey;
};

// Each row's stageBefore is the stage of the row above it, so the rooms open as a chain that
// starts from Study.
constexpr ReviewRoom ReviewRooms[] = {
    {Review1, Study, UtilPlayerPrefs::Type::FirstOpenReview1},
    {Review2, Review1, UtilPlayerPrefs::Type::FirstOpenReview2},
    {Assessment, Review2, UtilPlayerPrefs::Type::FirstOpenAssessment},
    {Max, Assessment, UtilPlayerPrefs::Type::FirstOpenMax},
};

const ReviewRoom* reviewRoom(CardAttributeFlag stage) {
    const auto* room = std::ranges::find(ReviewRooms, stage, &ReviewRoom::stage);
    return room == std::end(ReviewRooms) ? nullptr : room;
}

// Absent or broken text parses to an empty array, so it reads as shown in no course.
QList<ContentsType> shownCourses(const ReviewRoom& room) {
    QList<ContentsType> courses;
    for (const auto& number :
         QJsonDocument::fromJson(UtilPlayerPrefs::GetStringWithAccount(room.shownKey).toUtf8()).array())
        courses.append(static_cast<ContentsType>(number.toInt()));
    return courses;
}

void setShownCourses(const ReviewRoom& room, const QList<ContentsType>& courses) {
    QJsonArray numbers;
    for (const ContentsType course : courses)
        numbers.append(static_cast<int>(course));
    UtilPlayerPrefs::SetStringWithAccount(room.shownKey,
                                          QString::fromUtf8(QJsonDocument(numbers).toJson(QJsonDocument::Compact)));
}

bool isPastFirstReview() {
    // Goes by the order of the enumerators, so Study and Review1 have to rank below Review2, and
    // Assessment above it.
    return CurrentContentsStudyProgressType() >= Review2;
}

} // namespace

bool IsVoca() {
    return ContentsTable::GetAnsweringType(CurrentContentsType()) == AnsweringType::VOCA;
}

::CardType CardType() {
    return ContentsTable::GetCardType(CurrentContentsType());
}

CardAttributeFlag CurrentContentsStudyProgressType() {
    return CurrentContentsStudyProgressType1(CurrentContentsType());
}

CardAttributeFlag CurrentContentsStudyProgressType1(ContentsType contentsType) {
    const int total = ContentsTable::GetTotalCardCount(contentsType);
    // With 100 cards in all, counts of 100 for Study and 60 for Review1 give Review1. A total of 0
    // gives Assessment, as no count is below it.
    for (const CardAttributeFlag stage : {Study, Review1, Review2}) {
        if (UserCardProcessor::GetObtainCardCount(contentsType, stage) < total)
            return stage;
    }
    return Assessment;
}

CardAttributeFlag CurrentReviewStudyProgressType() {
    return CurrentContentsStudyProgressType() == Review2 ? Review2 : Review1;
}

bool IsOpenVocaStudy(AnswerLevel level) {
    if (level == AnswerLevel::Level2)
        return AppConfig::isKoreanEdition() && isPastFirstReview();
    return level == AnswerLevel::Level1;
}

bool IsOpenListeningStudy(AnswerLevel level) {
    return level == AnswerLevel::Level1 || (level == AnswerLevel::Level2 && isPastFirstReview());
}

bool IsOpenSentenceStudy(AnswerLevel level) {
    if (level == AnswerLevel::Level3)
        return isPastFirstReview();
    return level == AnswerLevel::Level1 || level == AnswerLevel::Level2;
}

bool IsOpenSpeakingStudy(AnswerLevel level) {
    // Asks more than the other kinds do: every card has to have passed Assessment, not just the
    // first review.
    if (level == AnswerLevel::Level2)
        return UserCardProcessor::IsObtaindAll(CurrentContentsType(), Assessment);
    return level == AnswerLevel::Level1;
}

ObtainCardInfoPtr ObtainCardInfo() {
    const auto count = [](CardAttributeFlag stage) {
        return static_cast<qint16>(UserCardProcessor::GetObtainCardCount(CurrentContentsType(), stage));
    };
    // The :: is needed because the function of the same name hides the type inside this namespace.
    auto info = std::make_shared<::ObtainCardInfo>();
    info->studyCardCount = count(Study);
    info->review1CardCount = count(Review1);
    info->review2CardCount = count(Review2);
    info->assessmentCardCount = count(Assessment);
    return info;
}

bool CheckFirstOpen(CardAttributeFlag flag, bool isSave) {
    const ReviewRoom* room = reviewRoom(flag);
    if (!room || !UserCardProcessor::IsObtaindAll(CurrentContentsType(), room->stageBefore))
        return false;
    QList<ContentsType> shown = shownCourses(*room);
    if (shown.contains(CurrentContentsType()))
        return false;
    // Noted only after the checks, so the call that saves still returns true, and the next one for
    // this course returns false.
    if (isSave)
        setShownCourses(*room, shown << CurrentContentsType());
    return true;
}

bool CheckFirstOpen() {
    // Asks without saving, so asking does not use up the news of a room.
    return std::ranges::any_of(ReviewRooms, [](const ReviewRoom& room) { return CheckFirstOpen(room.stage, false); });
}

void DeleteFirstOpen(CardAttributeFlag flag) {
    if (const ReviewRoom* room = reviewRoom(flag)) {
        QList<ContentsType> shown = shownCourses(*room);
        // Other courses in the list stay marked as shown.
        shown.removeAll(CurrentContentsType());
        setShownCourses(*room, shown);
    }
}

void DeleteReviewRoomFirstUnlock(CardAttributeFlag flag) {
    DeleteFirstOpen(flag);
}

// Covers each room in the table, but for the current course only.
void DeleteAllFirstOpen() {
    for (const ReviewRoom& room : ReviewRooms)
        DeleteFirstOpen(room.stage);
}

} // namespace MyAccount
