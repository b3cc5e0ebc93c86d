/*
 * Opens an attendance event from its button and turns the server's answer into the cells, banner
 * and detail link of a popup. The button's control asks once and shares the answer with every
 * popup it creates later. The popup keeps the answer too, because the detail link is read from it
 * on the click.
 */
#include "events/attendance/Popup_UGUI_AttendanceEvent.h"

#include "content/TexturePathExtension.h"
#include "engine/Device.h"
#include "operations/Etc.h"
#include "protocol/Etc.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupCreator.h"

void AttendanceEventControl::Init(bool on) {
    m_shown = on;
    emit changed();
}

void AttendanceEventControl::OnClickAttendance() {
    if (m_Info) {
        Popup_UGUI_AttendanceEvent::Create(m_Info);
        return;
    }
    Packet::Etc::AttendanceEventInfoReq(
        {this, [this](const std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck>& ack) {
             // An empty answer hides the button and leaves nothing kept, so a later click would
             // ask again.
             m_Info = ack;
             Init(ack != nullptr);
             if (ack)
                 Popup_UGUI_AttendanceEvent::Create(ack);
         }});
}

Popup_UGUI_AttendanceEvent::Popup_UGUI_AttendanceEvent() {
    AllowCancelClose = true;
}

Popup_UGUI_AttendanceEvent*
Popup_UGUI_AttendanceEvent::Create(const std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck>& info) {
    // There may be no popup to fill; the caller then gets null.
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_AttendanceEvent>();
    if (popup)
        popup->Init(info);
    return popup;
}

void Popup_UGUI_AttendanceEvent::Init(const std::shared_ptr<ThPacket::Etc::AttendanceEventInfoAck>& info) {
    m_Info = info;
    // With no answer, nothing is filled or announced.
    if (!info)
        return;
    const int completed = info->completeCount;
    m_days.clear();
    // Bounded by both the list and the popup: 9 entries give 7 cells, 5 give 5.
    for (qsizetype i = 0; i < std::min<qsizetype>(info->itemList->size(), Days); ++i) {
        const BasicItemInfoPtr& entry = info->itemList->at(i);
        // An item the table doesn't know still gets its cell, marked as not known and without an
        // icon path, so the days keep their places.
        const ItemInfoPtr item = ItemTable::GetItem(entry->itemIndex);
        // Days count from 1. With 3 completed, days 1 and 2 are done and day 3 is today; with 0,
        // no cell is marked.
        const int day = int(i) + 1;
        // Cash items get no icon path and are left to their emoji.
        const bool isCash = item && item->ItemCategory() == ItemCategory::Cash;
        m_days.append(QVariantMap{
            {"day", day},
            {"known", item != nullptr},
            {"emoji", ItemTable::IsRuby(entry->itemIndex)      ? "💎"
                      : ItemTable::IsGoldKey(entry->itemIndex) ? "🔑"
                                                               : "🎁"},
            {"iconPath", item && !isCash ? TexturePathExtension::IconPath(*item) : QString()},
            {"amount", "x" + QString::number(*entry->itemCount)},
            {"done", day < completed},
            {"today", day == completed},
        });
    }
    // The banner is kept by its address, in the downloader's cache.
    m_banner = info->bannerImageUrl;
    m_hasDetail = !info->detailInfoUrl->isEmpty();
    emit changed();
    AnalyticsManager::Instance().logUserAction("Attendance_Event", {{"Attendance Count", completed}}, false);
}

void Popup_UGUI_AttendanceEvent::OnClickDetail() {
    if (m_Info && !m_Info->detailInfoUrl->isEmpty())
        Device::Instance().openUrl(m_Info->detailInfoUrl);
}
