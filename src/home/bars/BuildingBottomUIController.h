#pragma once

#include "engine/Routine.h"
#include "home/LabEventControl.h"
#include "profile/NotificationsBadgeControl1.h"

class BuildingManager;
class PopupBaseImpl;

/// Home's five tabs and its floating buttons, with their badges.
class BuildingBottomUIController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home has it")
    Q_PROPERTY(Tab tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(bool tabsEnabled MEMBER m_areTabsEnabled NOTIFY changed)
    Q_PROPERTY(NotificationsBadgeControl1* courseBadge READ courseBadge CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* friendsBadge READ friendsBadge CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* mailBadge READ mailBadge CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* questBadge READ questBadge CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* floatingBadge READ floatingBadge CONSTANT)
    Q_PROPERTY(LabEventControl* lab READ lab CONSTANT)
public:
    enum class Tab { Home, Course, Cards, Friends, Group };
    Q_ENUM(Tab)

    explicit BuildingBottomUIController(BuildingManager& home);

    void Refresh();
    void SetStreetBadge();
    void SetMailBadge(int count);
    void SetQuestBadge();
    void SetFriendsBadge();
    void SetRaycasts(bool value);

    /// Whether closing the popup leaves the learner on the home tab.
    bool IsHome(const PopupBaseImpl* popup) const;
    /// The previous tab's popup stays until the new one has come to the front.
    Q_INVOKABLE void OnToggle(BuildingBottomUIController::Tab tab);
    /// Shows the tab as chosen without opening what it leads to, for a guide that opens that itself.
    void showTabChosen(Tab tab) { setTab(tab); }

    Q_INVOKABLE void OnClickMail();
    Q_INVOKABLE void OnClickRanking();
    Q_INVOKABLE void OnClickBoard();
    Q_INVOKABLE void OnClickQuest();
    Q_INVOKABLE void OnClickShop();
    Q_INVOKABLE void OnClickSettings();
    Q_INVOKABLE void OnClickFAQ();

    NotificationsBadgeControl1* courseBadge() { return &m_courseBadge; }
    NotificationsBadgeControl1* friendsBadge() { return &m_friendsBadge; }
    NotificationsBadgeControl1* mailBadge() { return &m_mailBadge; }
    NotificationsBadgeControl1* questBadge() { return &m_questBadge; }
    NotificationsBadgeControl1* floatingBadge() { return &m_floatingBadge; }
    LabEventControl* lab() const;

signals:
    void changed();

private:
    void SetFloatingBadge();
    void setTab(Tab tab);
    void followTabPopup();
    Routine WaitForPoppup(Tab previous);

    BuildingManager& m_home;
    Tab m_tab = Tab::Home;
    /// How often a tab has been tapped.
    quint64 m_toggles = 0;
    bool m_hasTabPopupOpened = false;
    bool m_areTabsEnabled = true;
    NotificationsBadgeControl1 m_courseBadge;
    NotificationsBadgeControl1 m_friendsBadge;
    NotificationsBadgeControl1 m_mailBadge;
    NotificationsBadgeControl1 m_questBadge;
    NotificationsBadgeControl1 m_floatingBadge;
};
