/*
 * The popup holds its three pages as members and hands QML pointers to them, while one index says
 * which tab is showing. A tap on a tab and a call of Init take the same path through OnClickTab,
 * so both choose a tab in the same way.
 */
#pragma once

#include "account/settings/pages/SettingAccountPage.h"
#include "account/settings/pages/SettingCSPage.h"
#include "account/settings/pages/SettingMainPage.h"
#include "ui/popup/PopupBase.h"

/// The settings: options, support and account, each behind a tab.
class Popup_UGUI_Settings : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Settings> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(SettingMainPage* mainPage READ mainPage CONSTANT)
    Q_PROPERTY(SettingCSPage* supportPage READ supportPage CONSTANT)
    Q_PROPERTY(SettingAccountPage* accountPage READ accountPage CONSTANT)
public:
    enum Tab { OptionsTab, SupportTab, AccountTab };
    Q_ENUM(Tab)

    static void open(int index = OptionsTab);

    void Init(int index) { OnClickTab(index); }
    Q_INVOKABLE void OnClickTab(int index);

    SettingMainPage* mainPage() { return &m_mainPage; }
    SettingCSPage* supportPage() { return &m_supportPage; }
    SettingAccountPage* accountPage() { return &m_accountPage; }

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;

    // Held by value, so the pointers given to QML are good only while this popup lives.
    SettingMainPage m_mainPage;
    SettingCSPage m_supportPage;
    SettingAccountPage m_accountPage;
    // No entry of Tab is -1, so this means that no tab has been chosen yet.
    int m_CurrentIndex = -1;
};
