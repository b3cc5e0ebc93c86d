/*
 * Turns payback missions into cells for the view and serves them as a list model. A cell shows
 * either a weekly or a daily mission; its two Init methods set the flags and texts for their kind
 * and end in showProgress, which signals the change. The clicks work on weekly missions only and
 * lead to the submission popup or to a request for feedback. MissionList makes a cell for each
 * weekly mission and replaces them all on every fill.
 */
#include "events/payback/MissionItem.h"

#include <utility>

#include "core/BinaryDateTime.h"
#include "core/Format.h"
#include "engine/Routine.h"
#include "events/payback/Popup_Payback.h"
#include "events/payback/Popup_PaybackHistory.h"
#include "events/payback/Popup_PaybackInputURL.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "tables/StringTable.h"

using ThPacket::Promotion::PaybackMissionState;

namespace {

/// The screen that shows the cell: the event's screen or its history, through their lists, or the calendar.
const PopupBaseImpl* screenOf(const QObject* cell) {
    // Starts at the parent and climbs until an owner is a popup, so a cell in a list is found
    // through the list's own parent. Null when no owner is one.
    for (const QObject* owner = cell->parent(); owner; owner = owner->parent()) {
        if (const auto* screen = qobject_cast<const PopupBaseImpl*>(owner))
            return screen;
    }
    return nullptr;
}

} // namespace

QDate paybackDay(qint64 binaryDate) {
    return BinaryDateTime::fromBinary(binaryDate).date();
}

void MissionItem::Init(const std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>& info) {
    if (!info)
        return;
    m_WeeklyInfo = info;
    // Only one of the two infos is set at a time; the clicks and missionIndex tell the kind of
    // mission by m_WeeklyInfo.
    m_DailyInfo = nullptr;
    m_isDaily = false;
    const QDate deadline = paybackDay(info->deadlineTime);
    // Both ends count, which makes seven days: a deadline on the 14th gives a start on the 8th.
    const QDate start = deadline.addDays(-6);
    m_title = format(StringTable::GetString(info->titleStringKey), *info->weekNumber);
    m_deadline =
        format(StringTable::GetString("ui_text_payback_deadline"), deadline.year(), deadline.month(), deadline.day());
    m_startDate = format(StringTable::GetString("ui_text_payback_startDate"), start.year(), start.month(), start.day());

    using State = PaybackMissionState;
    const State state = info->missionState;
    m_state = int(state);
    // Compares by the enum's order, so the states from InProgress to InspectAfterFeedback have to
    // stay together there.
    const bool isOpen = state >= State::InProgress && state <= State::InspectAfterFeedback;
    m_showsDeadline = state != State::None;
    m_isNotReady = state == State::None;
    m_showsButtons = isOpen;
    m_showsFeedback = state == State::AdminFeedback;
    m_showsSubmit = isOpen;
    switch (state) {
    case State::InProgress: m_submitText = StringTable::GetString("feedback_btn"); break;
    case State::SubmitComplete:
    case State::AdminFeedback: m_submitText = StringTable::GetString(3097); break;
    case State::InspectAfterSubmit:
    case State::InspectAfterFeedback: m_submitText = StringTable::GetString("ui_text_payback_status_review"); break;
    // The remaining states keep the button's former text.
    default: break;
    }
    // The server decides this apart from the state, so the button can show and still not be
    // usable.
    m_canSubmit = info->enableSubmitButton;
    m_showsComplete = state == State::SubmitComplete || state == State::AdminFeedback;
    m_showsApproved = state == State::Success;
    // Has to come last, as it signals the change for all the fields set above.
    showProgress(info->progressValue, info->goalValue);
}

void MissionItem::Init(const std::shared_ptr<ThPacket::Promotion::PaybackDailyMissionInfo>& info) {
    if (!info)
        return;
    m_DailyInfo = info;
    m_WeeklyInfo = nullptr;
    m_isDaily = true;
    m_isNotReady = false;
    m_title = StringTable::GetString(info->titleStringKey);
    m_deadline.clear();
    m_startDate.clear();
    // A cell may have shown a weekly mission before, so everything that belongs to one is hidden
    // again.
    m_showsDeadline = false;
    m_showsButtons = false;
    m_showsFeedback = false;
    m_showsSubmit = false;
    m_showsApproved = false;
    m_state = int(*info->missionState);
    // A daily mission is complete on Success, while a weekly one shows that state as approved
    // instead.
    m_showsComplete = info->missionState == PaybackMissionState::Success;
    showProgress(info->progressValue, info->goalValue);
}

void MissionItem::showProgress(int progress, int goal) {
    // The cast keeps the fraction: 2 of 5 gives 0.4, not 0. Going past the goal, as with 7 of 5,
    // fills the bar to 1 while the text still says 7 / 5. A goal of zero gives an empty bar and
    // avoids the division.
    m_progress = goal > 0 ? std::clamp(qreal(progress) / goal, 0.0, 1.0) : 0.0;
    m_progressText = format("{0} / {1}", progress, goal);
    emit changed();
}

int MissionItem::missionIndex() const {
    // A daily mission or an unfilled cell gives 0.
    return m_WeeklyInfo ? *m_WeeklyInfo->missionIndex : 0;
}

void MissionItem::OnClickSubmit() {
    if (!m_WeeklyInfo)
        return;
    // The history opens only from the main popup, so the main popup's answer holds for its cells too.
    const Popup_Payback* main = Popup_Payback::Instance();
    // Without the main popup or its answer, neither kind of personal information is asked for.
    const bool needsBank = main && main->Info && *main->Info->needBankPrivacyInfo;
    const bool needsContact = main && main->Info && *main->Info->needBasicPrivacyInfo;
    Popup_PaybackInputURL::Create(screenOf(this), m_WeeklyInfo->weekNumber, m_WeeklyInfo->missionIndex, needsBank,
                                  needsContact);
}

void MissionItem::OnClickFeedback() {
    if (!m_WeeklyInfo)
        return;
    Packet::Payback::PaybackPostingMissionFeedbackRequest(
        m_WeeklyInfo->missionIndex,
        {this, [](const std::shared_ptr<ThPacket::Promotion::PaybackPostingMissionFeedbackAck>& ack) {
             // A request that brings no answer opens nothing.
             if (ack)
                 Popup_PaybackFeedback::Create(ack->feedbackMessage);
         }});
}

void MissionList::fill(const QList<std::shared_ptr<ThPacket::Promotion::PaybackWeeklyMissionInfo>>& missions) {
    beginResetModel();
    // The old cells are set aside, not deleted, because the views may still hold them during the
    // reset.
    const QList<MissionItem*> old = std::exchange(m_cells, {});
    for (const auto& mission : missions) {
        auto* cell = new MissionItem(this);
        cell->Init(mission);
        m_cells.append(cell);
    }
    endResetModel();
    // Only once the views have let their rows go, so that no row is left showing a cell that is gone.
    letGoAtFrameEnd(old);
}

MissionItem* MissionList::find(int missionIndex) const {
    // Gives the first match, or null when there is none.
    const auto found = std::ranges::find_if(
        m_cells, [missionIndex](const MissionItem* cell) { return cell->missionIndex() == missionIndex; });
    return found == m_cells.end() ? nullptr : *found;
}

int MissionList::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_cells.size());
}

QVariant MissionList::data(const QModelIndex& index, int role) const {
    // The cell is served under the one role Qt::UserRole; other roles and rows past the end get an
    // empty value.
    if (role != Qt::UserRole || !index.isValid() || index.row() >= m_cells.size())
        return {};
    // Hands out the pointer itself, so the view reads the cell's properties directly and a change
    // within a cell needs no signal from the model.
    return QVariant::fromValue(m_cells[index.row()]);
}
