#pragma once

#include "events/challenges/ChallengeProgressControl.h"
#include "events/challenges/NewChallengerListItem.h"
#include "social/friends/Popup_UGUI_FriendsInvite.h"
#include "social/friends/UserListItem.h"
#include "ui/ObjectRows.h"
#include "ui/popup/PopupBase.h"

/// Invites others to a challenge: inside the game people recommended and friends, and outside it a short link with
/// the learner's invite code by KakaoTalk, LINE or text message.
class Popup_NewChallengeInvite : public PopupBaseImpl, public SingletonPopupBase<Popup_NewChallengeInvite> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ObjectRows* rows READ rowList CONSTANT)
    Q_PROPERTY(bool emptyShown MEMBER m_isEmptyShown NOTIFY changed)
    Q_PROPERTY(bool showsKakaoTalk READ showsKakaoTalk CONSTANT)
public:
    /// A divider, or a member of the section `type`.
    struct Item {
        DividerType type{};
        MemberItemPtr info; ///< Null for a divider.
    };

    /// Asks for who can be invited and opens once the answer has come.
    static void Create(ChallengeType type);

    void Init(ChallengeType type, const std::shared_ptr<ThPacket::Challenge::ChallengeFriendInvitePageInfoAck>& info);
    Q_INVOKABLE void OnClickInviteKakaoTalk();
    Q_INVOKABLE void OnClickInviteLine();
    Q_INVOKABLE void OnClickInviteSMS();
    /// Takes the row's entry out of the list, with its section's divider when it was the last of it.
    void removeEntry(NewChallengerListItem* row);

    QList<Item> Data;
    const QList<NewChallengerListItem*>& rows() const { return m_rows; }
    ObjectRows* rowList() { return &m_shown; }
    bool emptyShown() const { return m_isEmptyShown; }
    static bool showsKakaoTalk();

signals:
    void changed();

private:
    void reload();
    /// Each tap sends the link made for it, its own way; a link that could not be made is told.
    void CreateLink(Popup_UGUI_FriendsInvite::Way way);

    ChallengeType m_Type{};
    std::shared_ptr<ThPacket::Challenge::ChallengeFriendInvitePageInfoAck> m_ResponseInfo;
    QList<NewChallengerListItem*> m_rows; ///< One for each entry of Data.
    ObjectRows m_shown{this};
    bool m_isEmptyShown = false;
};
