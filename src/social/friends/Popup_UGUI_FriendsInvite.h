#pragma once

#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

class RewardItem;

/// Invites people who do not play yet: how many have joined, the rewards for bringing more, and an invitation with
/// the learner's code and a short link, by text message or by messenger.
class Popup_UGUI_FriendsInvite : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsInvite> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int totalCount MEMBER m_TotalCount NOTIFY changed)
    Q_PROPERTY(QVariantList rewards READ rewards NOTIFY changed)
    Q_PROPERTY(bool showsKakaoTalk READ showsKakaoTalk CONSTANT)
public:
    /// How an invitation is handed over.
    enum class Way { Sms, KakaoTalk, Line };
    Q_ENUM(Way)

    /// Asks how many have joined, then opens the popup.
    static void Create();
    void Init(int totalCount, int friendTotalLevel);

    Q_INVOKABLE void OnClickInviteSMS() { CreateLink(Way::Sms); }
    Q_INVOKABLE void OnClickInviteKakaoTalk() { CreateLink(Way::KakaoTalk); }
    Q_INVOKABLE void OnClickInviteLine() { CreateLink(Way::Line); }
    void OnClickGuide() override;

    /// The invitation's text: a greeting, the message with the learner's nickname and code, and the link.
    static QString InvitationText(const QString& link, const QString& code);
    /// The learner's own recommender code, which an invitation carries.
    static QString InviteCode();
    /// The message with the learner's nickname and code, as a messenger shows it beside the link.
    static QString InviteMessage(const QString& code);
    /// Makes a link of its own for one invitation and hands the invitation over `way`: on a phone by its text
    /// messages or LINE, elsewhere, and always for KakaoTalk, on the clipboard. `sent` follows; a link that could not
    /// be made is told instead.
    static void Invite(Way way, const QObject* owner, const Callback<>& sent = {});
    QVariantList rewards() const;
    bool showsKakaoTalk() const;

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, true, true); }
    /// Each tap makes its own link and hands over its own invitation, once; a link that fails ends that tap.
    void CreateLink(Way way) { Invite(way, this); }
    static void handOver(Way way, const QString& link, const QString& code);

    int m_TotalCount = -1;
    int m_FriendTotalLevel = 0;
    QList<RewardItem*> m_rewards;
};
