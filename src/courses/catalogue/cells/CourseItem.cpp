#include "courses/catalogue/cells/CourseItem.h"

#include "core/AppConfig.h"
#include "profile/NotificationsBadgeControl1.h"
#include "protocol/Common.h"

namespace {
constexpr int MostRoomsShown = 100;
}

// The longer detail is written for learners of English in Korea; everyone else unfolds the course's description.
CourseItem::CourseItem(CourseInfoPtr info, QObject* parent) : CourseListItem(std::move(info), parent) {
    if (AppConfig::learnsEnglishIn(CountryType::Korea))
        showDetailTexts();
}

void CourseItem::InitCourse(const ServiceContentsInfo& service, bool isHot) {
    m_isHot = isHot;
    m_isNew = Info->IsNew;
    m_friendRooms = *service.enableFriendRoomCount;
    m_isResettable = isResettableInCatalogue();
    if (service.obtainCardInfo)
        showGauges(*service.obtainCardInfo.ptr());
    showLearners(service.userCount);
    finish();
}

QString CourseItem::friendRoomsText() const {
    return NotificationsBadgeControl1::countText(m_friendRooms, MostRoomsShown);
}

void CourseItem::InitMyInfo(const ContentsInfo& record, bool isMe) {
    m_isChoosable = false;
    m_isResettable = isMe;
    showGauges(record.obtainCardInfo ? *record.obtainCardInfo.ptr() : ObtainCardInfo{});
    // A server that keeps no scores for a course sends none, and the cell says nothing of them.
    m_weeklyBestScore = record.weeklyBestScore.isSet() ? countText("3074", record.weeklyBestScore) : QString();
    m_bestCombo = record.bestComboCount.isSet() ? countText("3075", record.bestComboCount) : QString();
    finish();
}

void CourseItem::InitQuizQuiz(bool current) {
    m_isPinned = current;
    m_isDifficultyShown = AppConfig::Instance().CountryType == CountryType::Global;
    finish();
}

void CourseItem::initChoice(bool isHot) {
    m_isHot = isHot;
    m_isNew = Info->IsNew;
    showLearners(Info->playerCount);
    finish();
}

void CourseItem::finish() {
    emit filled();
    emit changed();
}
