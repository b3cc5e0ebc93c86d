#pragma once

#include "social/chat/MyInfoChatList.h"
#include "social/info/MyInfoGuestbook.h"
#include "social/info/MyInfoPage.h"
#include "social/info/MyInfoStudy.h"
#include "ui/popup/PopupBase.h"

/// One learner's profile. The learner's own has an info, a guestbook, a study and a chat tab; another's has the
/// guestbook, where it opens, and the study tab. Two stay open at most: a third takes the place of the newer of the
/// two.
class Popup_UGUI_MyInfo : public PopupBaseImpl, public NonSingletonPopupBase<Popup_UGUI_MyInfo> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isMe READ isMe NOTIFY changed)
    Q_PROPERTY(TabType tab MEMBER m_CurrentTabType NOTIFY changed)
    Q_PROPERTY(MyInfoPage* infoPage READ infoPage CONSTANT)
    Q_PROPERTY(MyInfoGuestbook* guestbook READ guestbook CONSTANT)
    Q_PROPERTY(MyInfoStudy* study READ study CONSTANT)
    Q_PROPERTY(MyInfoChatList* chatList READ chatList CONSTANT)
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
    MyInfoStudy* study() { return &m_study; }
    MyInfoChatList* chatList() { return &m_chatList; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void prepareSpare() override;
    void OnDestroy() override;
    /// While profiles are open only the newest one's avatar moves; once the last goes, every avatar moves again.
    static void keepOthersStill();

    UserInfoDataPtr m_userInfo;
    MyInfoPage m_infoPage{this};
    MyInfoGuestbook m_guestbook{this};
    MyInfoStudy m_study{this};
    MyInfoChatList m_chatList{this};
    TabType m_CurrentTabType = TabType::None;
};
