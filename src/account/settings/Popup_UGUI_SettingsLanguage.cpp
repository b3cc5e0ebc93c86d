/*
 * Offers language names, remembers the one picked and applies it only once the learner accepts.
 * Names go to the screen and come back as text, and their place in the constant list ties them to
 * a LanguageType. The type given to Init decides what accepting does: a new interface language
 * reads the tables again and rebuilds home, while a new contents language leads through a fresh
 * sign-in.
 */
#include "account/settings/Popup_UGUI_SettingsLanguage.h"

#include "account/settings/SettingsCommon.h"
#include "content/HTTPDownloader.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "operations/Contents.h"
#include "operations/User.h"
#include "services/links/PushNotificationManager.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

constexpr int LanguageCount = std::ssize(Constant::CONTNENT_LANGUAGES);

} // namespace

QString Popup_UGUI_SettingsLanguage::displayName(LanguageType language) {
    return Constant::CONTNENT_LANGUAGES[Constant::contentLanguageIndex(language)].toString();
}

void Popup_UGUI_SettingsLanguage::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_UGUI_SettingsLanguage::Init(Type type, LanguageType selected) {
    m_Type = type;
    m_Selected = selected;
    m_names.clear();
    for (int index = 0; index < LanguageCount; ++index) {
        const LanguageType language = Constant::contentLanguageAt(index);
        // For contents the language equal to AppType is left out, so a position in m_names may
        // differ from the one in the constant list.
        if (type == Type::UI || language != AppConfig::Instance().AppType)
            m_names.append(displayName(language));
    }
    emit filled();
    emit selectionChanged();
}

// Looks the name up in the whole constant list, not in m_names; a name that matches nothing leaves
// the selection as it was.
void Popup_UGUI_SettingsLanguage::OnSelectLanguage(const QString& name) {
    for (int index = 0; index < LanguageCount; ++index) {
        if (Constant::CONTNENT_LANGUAGES[index] == name)
            m_Selected = Constant::contentLanguageAt(index);
    }
    emit selectionChanged();
}

void Popup_UGUI_SettingsLanguage::OnClickAccept() {
    close();
    if (m_Type == Type::UI)
        ApplyUILanguage(m_Selected);
    else
        applyContentsLanguage(m_Selected);
}

void Popup_UGUI_SettingsLanguage::ApplyUILanguage(LanguageType languageType) {
    if (languageType == AppConfig::Instance().UILanguageType)
        return;
    UtilPlayerPrefs::SetUILanguageType(languageType);
    // Set before the tables are read and home is rebuilt, so that whatever asks for the language
    // in those steps finds the new one.
    AppConfig::Instance().UILanguageType = languageType;
    Packet::User::ChangeUILanguageNtf(languageType);
    PushNotificationManager::RenewLearningTimeReminder();
    TableManager::ReadAllTables(true);
    PopupBaseManager::ClearAll();
    Settings::ReloadBuilding();
}

void Popup_UGUI_SettingsLanguage::applyContentsLanguage(LanguageType languageType) {
    if (languageType == Settings::contentsLanguage())
        return;
    HTTPDownloader::Instance().ClearCards();
    Packet::Contents::ChangeContentsLanguageNtf(languageType);
    Settings::signInAgain();
}
