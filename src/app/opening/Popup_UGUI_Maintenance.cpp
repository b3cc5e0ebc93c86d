/*
 * Shows the maintenance notice with its urgency and text, announces both to the QML side by one
 * signal, and quits on request.
 */
#include "app/opening/Popup_UGUI_Maintenance.h"

#include "engine/Device.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_Maintenance::Create(bool urgent, const QString& time) {
    PopupCreator::CreatePopup<Popup_UGUI_Maintenance>()->Init(urgent, time);
}

void Popup_UGUI_Maintenance::Init(bool urgent, const QString& time) {
    m_isUrgent = urgent;
    m_time = time;
    emit changed();
}

void Popup_UGUI_Maintenance::OnClickQuit() {
    Device::Instance().quit();
}
