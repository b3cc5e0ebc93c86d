#include "account/settings/Popup_UGUI_Settings.h"

#include "ui/popup/PopupCreator.h"

void Popup_UGUI_Settings::open(int index) {
    PopupCreator::CreatePopup<Popup_UGUI_Settings>()->Init(index);
}

void Popup_UGUI_Settings::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_UGUI_Settings::OnClickTab(int index) {
    const QList<SettingPage*> pages{&m_mainPage, &m_supportPage, &m_accountPage};
    SettingPage* page = pages.value(index);
    if (!page || index == m_CurrentIndex)
        return;

    // The account page can end the session, and the hours could then no longer be sent.
    if (index == AccountTab)
        m_mainPage.saveQuietHours();

    m_CurrentIndex = index;
    if (!page->IsInit)
        page->Init();
    emit changed();
}

void Popup_UGUI_Settings::OnDestroy() {
    m_mainPage.saveQuietHours();
}
