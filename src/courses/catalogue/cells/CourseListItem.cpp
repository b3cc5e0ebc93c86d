/*
 * Gathers what a cell shows of one course and carries out its taps. The constructor sets only the
 * summary and the selection; Init, or a subclass calling the protected helpers, fills in the rest
 * and then has to emit changed, since the filling helpers stay silent. The gauges come from the
 * learner's card counts or, for a challenge course, from the studied cards and three conversation
 * steps that open in turn. Moving and resetting are passed on to CourseActions.
 */
#include "courses/catalogue/cells/CourseListItem.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/list/Popup_CourseList.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "model/MyAccount.h"
#include "profile/Portrait.h"
#include "protocol/Login.h"
#include "tables/StreetTypeExtension.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/theme/ColorManager.h"

namespace {

constexpr int Locked = -1;
constexpr int FullStep = 100;

/// Gives whether the step is finished, which opens the next.
bool showConversationStep(LearningGaugeControl& gauge, bool isOpen, int progress, int grade) {
    gauge.Init(isOpen ? progress : Locked, FullStep);
    // Grades are shifted down by one to give the medal: grade 3 gives 2, while grades 1 and 0 both
    // give 0.
    if (progress == FullStep)
        gauge.SetMedal(std::max(grade - 1, 0));
    return progress == FullStep;
}

} // namespace

// Info is the first member declared, so it is set before summary() and isCurrent() read it here.
CourseListItem::CourseListItem(CourseInfoPtr info, QObject* parent)
    : QObject(parent), Info(std::move(info)), m_description(summary()), m_isSelected(isCurrent()) {}

void CourseListItem::Init() {
    showDetailTexts();
    showLearners(Info->playerCount);
    m_isResettable = isResettableInCatalogue();
    // isStarted() also proves that ObtainCardInfo is there to dereference. An unstarted course
    // keeps an empty gauge list and no friend rooms.
    if (isStarted()) {
        showGauges(*Info->ObtainCardInfo);
        m_friendRooms = isChallenge() ? 0 : Info->EnableFriendRoomCount;
    }
    emit changed();
}

void CourseListItem::showGauges(const ObtainCardInfo& cards) {
    auto& [study, second, third, fourth] = m_stages;
    const int total = Info->totalCardCount;
    study.Init(cards.studyCardCount, total);
    if (!isChallenge()) {
        second.Init(cards.review1CardCount, total);
        third.Init(cards.review2CardCount, total);
        fourth.Init(cards.assessmentCardCount, total);
    } else if (const auto steps = cards.dialogRoomProgressInfo.ptr()) {
        // The first step opens once all cards are studied. With 50 of 50 studied and progress of
        // 100, 40 and 0, the second gauge is full, the third shows 40 and the fourth stays locked
        // at -1.
        bool isOpen = *cards.studyCardCount == total;
        isOpen = showConversationStep(second, isOpen, steps->step1Progress, steps->step1Grade);
        isOpen = showConversationStep(third, isOpen, steps->step2Progress, steps->step2Grade);
        showConversationStep(fourth, isOpen, steps->step3Progress, steps->step3Grade);
    }
    m_gauges = ObjectList(m_stages);
    // Such a course keeps the study gauge alone.
    if (Info->IsOnlyVoca)
        m_gauges.resize(1);
}

void CourseListItem::showDetailTexts() {
    const CourseInfo::Detail& detail = Info->detail;
    // Without a description key the summary stays, and the sentences and the information line are
    // not looked up either.
    if (detail.detailDescriptionKey.isEmpty())
        return;
    m_description = StringTable::GetString(detail.detailDescriptionKey);
    if (const auto account = MyAccount::AccountData())
        m_sentences = detail.detailSentencesString(account->contentsLanguageType).trimmed();
    if (!detail.detailInfoKey.isEmpty())
        m_information = StringTable::GetString(detail.detailInfoKey);
}

// A challenge course unfolds its detail too, where the preview page would show the same texts as a bare web page.
void CourseListItem::OnClickDetail() {
    toggleDetail();
}

void CourseListItem::toggleDetail() {
    const bool isOpening = !m_isDetailOpen;
    // Sent before this detail opens, so that the list can fold the open one without folding this
    // one.
    if (isOpening)
        emit detailOpening();
    OnToggleDetail(isOpening);
}

void CourseListItem::OnToggleDetail(bool value) {
    // Views are told only of a real change, so folding an already folded item does nothing.
    if (std::exchange(m_isDetailOpen, value) != value)
        emit changed();
}

void CourseListItem::OnClickDelete() {
    CourseActions::offerReset(Info->contentsType);
}

void CourseListItem::OnClickMove() {
    if (!isCurrent()) {
        CourseActions::switchTo(Info->contentsType);
        return;
    }
    Popup_Course_InProgress::Delete();
    Popup_CourseList::Delete();
}

void CourseListItem::setSelected(bool isSelected) {
    m_isSelected = isSelected;
    emit changed();
}

bool CourseListItem::isCurrent() const {
    return Info->contentsType == MyAccount::CurrentContentsType();
}

bool CourseListItem::isStarted() const {
    return Info->ObtainCardInfo && *Info->ObtainCardInfo->studyCardCount != 0;
}

bool CourseListItem::isResettableInCatalogue() const {
    return isStarted() && !ProfilePopups::get().hasStudyTab();
}

QString CourseListItem::name() const {
    return UtilContents::GetContentsName(Info->contentsType);
}

QString CourseListItem::summary() const {
    return UtilContents::ToDescription(Info->contentsType);
}

QString CourseListItem::difficulty() const {
    if (AppConfig::Instance().CountryType == CountryType::Global)
        return StreetTypeExtension::ToName(Info->streetType);
    return format(StringTable::GetString("catalogue_level"), Info->courseLevel);
}

QColor CourseListItem::difficultyColor() const {
    return ColorManager::GetDifficultColor(Info->streetType);
}

QString CourseListItem::countText(const QString& key, int count) {
    QString number = formatValue(count, "N0");
    // The number comes with commas between the thousands; German uses points, so 12,345 becomes
    // 12.345.
    if (AppConfig::Instance().UILanguageType == LanguageType::German_DE)
        number.replace(',', '.');
    return format(StringTable::GetString(key), number);
}

CourseListItem_InProgress::CourseListItem_InProgress(CourseInfoPtr info, bool moveCourse, bool isMe, QObject* parent)
    : CourseListItem(std::move(info), parent), m_movesOnTap(moveCourse) {
    Init();
    // Init() applies the catalogue's rule for resetting, so this row's own rule has to be set
    // after it.
    m_isResettable = isMe && !moveCourse;
}

void CourseListItem_InProgress::OnClickCourse() {
    if (m_movesOnTap)
        OnClickMove();
    else
        toggleDetail();
}
