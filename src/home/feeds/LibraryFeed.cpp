/*
 * The review room's row puts the resident in place and sets its two gauges from the course's study
 * stage. A click first runs the shared walk and hand-over through enter, and the lesson opens from
 * OnReview once that is done.
 */
#include "home/feeds/LibraryFeed.h"

#include "courses/Entries.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"

namespace {

// The gauge shows the cards obtained for this review against the whole course, while the badge
// counts those that remain for it.
void showReview(LearningGaugeControl& gauge, CardAttributeFlag review) {
    const ContentsType course = MyAccount::CurrentContentsType();
    gauge.Init(UserCardProcessor::GetObtainCardCount(course, review), ContentsTable::GetTotalCardCount(course));
    gauge.setBadgeCount(UserCardProcessor::GetRemainCardCount(course, review));
}

} // namespace

LibraryFeed::LibraryFeed(QObject* building) : BaseFeed(RoomType::ReviewRoom, building) {}

void LibraryFeed::Init() {
    setResident("Librarian");
    npc()->SetTrigger("NPC");

    const ContentsType course = MyAccount::CurrentContentsType();
    // Challenge and vocabulary-only courses hide the gauges, but the gauges are still filled
    // below.
    m_areGaugesShown = !UtilContents::IsChallenge(course) && !UtilContents::IsOnlyVoca(course);
    emit changed();

    m_firstReview.Init(0, 0);
    m_secondReview.Init(0, 0);
    // Both gauges start at 0 of 0. In Review2 only the second is filled, in Assessment both stay
    // at zero, and in any other stage the first shows Review1 and the second is set to -1 of -1.
    const CardAttributeFlag stage = MyAccount::CurrentContentsStudyProgressType();
    if (stage == CardAttributeFlag::Review2) {
        showReview(m_secondReview, stage);
    } else if (stage != CardAttributeFlag::Assessment) {
        showReview(m_firstReview, CardAttributeFlag::Review1);
        m_secondReview.Init(-1, -1);
    }
}

void LibraryFeed::OnClickReview() {
    enter({this, &LibraryFeed::OnReview});
}

void LibraryFeed::OnReview() {
    LessonEntry::get().openReviewRoom();
}
