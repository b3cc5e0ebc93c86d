#pragma once

#include "social/info/MyInfoGuestbook.h"
#include "social/info/MyInfoPage.h"
#include "ui/popup/PopupBase.h"

/// One learner's profile. The learner's own has an info and a guestbook tab; another's opens on the guestbook. Two
/// stay open at most: a third takes the place of the newer of the two.
class Popup_UGUI_MyInfo : public PopupBaseImpl, public NonSingletonPopupBase<Popup_UGUI_MyInfo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMe READ isMe NOTIFY changed)
    Q_PROPERTY(TabType tab MEMBER m_CurrentTabType NOTIFY changed)
    Q_PROPERTY(MyInfoPage* infoPage READ infoPage CONSTANT)
    Q_PROPERTY(MyInfoGuestbook* guestbook READ guestbook CONSTANT)
public:
    enum class TabType { Info, Guestbook, Study, Chat, None };
    Q_ENUM(TabType)

    static void Create(const MemberItemPtr& member, TabType tab);
    static void Create(const QByteArray& userGUID, TabType tab);
    static void Create(const UserInfoDataPtr& userInfo, TabType tab);
    static bool ContainsGUID(const QByteArray& guid);
    /// Oldest first.
    static QList<Popup_UGUI_MyInfo*> GetMyInfoPopup();
    static void Delete();

    void Init(const UserInfoDataPtr& userInfo, TabType tab);
    Q_INVOKABLE void OnToggleTab(TabType tab);

    const UserInfoDataPtr& UserInfo() const { return m_userInfo; }
    QByteArray UserGUID() const { return m_userInfo ? m_userInfo->UserGUID : QByteArray(); }
    bool isMe() const { return m_userInfo && m_userInfo->IsMe; }
    MyInfoPage* infoPage() { return &m_infoPage; }
    MyInfoGuestbook* guestbook() { return &m_guestbook; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    UserInfoDataPtr m_userInfo;
    MyInfoPage m_infoPage{this};
    MyInfoGuestbook m_guestbook{this};
    TabType m_CurrentTabType = TabType::None;
};
