#pragma once

#include "battle/BattleInfo.h"
#include "battle/BattleItems.h"
#include "battle/UI_ArtBattle.h"
#include "engine/GenericMonoSingleton.h"
#include "protocol/Battle.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

#include <QPointer>
#include <QVariantList>
#include <optional>

/// The battle scene's lobby: the three ways into a battle, the items to carry, and the polls that find an opponent or
/// an invitation. Nothing is pushed: while it is idle it asks for invitations every 3 s, and while it searches for an
/// opponent every 2 s, never both.
class BattleManager : public QObject, public GenericMonoSingleton<BattleManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UI_ArtBattle* arena READ arena CONSTANT)
    Q_PROPERTY(BattleUIItemSlotControl* equipped READ lobbySlots CONSTANT)
    Q_PROPERTY(bool lobbyShown MEMBER m_lobbyShown NOTIFY changed)
    Q_PROPERTY(bool searchingShown MEMBER m_searchingShown NOTIFY changed)
    Q_PROPERTY(bool cancelShown MEMBER m_cancelShown NOTIFY changed)
    Q_PROPERTY(bool closeShown MEMBER m_closeShown NOTIFY changed)
    Q_PROPERTY(int winningStreak READ winningStreak NOTIFY changed)
    Q_PROPERTY(bool isTraining READ isTraining NOTIFY changed)
    /// The battle goods: product, itemIndex, name, icon, price, priceType, owned.
    Q_PROPERTY(QVariantList goods READ goods NOTIFY goodsChanged)
public:
    /// Seconds between two polls.
    static constexpr double LobbyPollInterval = 2.0;
    static constexpr double FriendPollInterval = 3.0;
    /// Seconds that a friend search waits to be paired before it ends: the server pairs the two as the yes arrives.
    static constexpr double FriendSearchPatience = 10.0;

    BattleManager();
    ~BattleManager() override;

    /// Enters the lobby, or comes back to it after a battle.
    void Init(bool immediatelySearch);
    /// Which poll runs; at most one.
    void setPolls(bool lobby, bool friends);
    bool lobbyPolls() const { return m_updateLobby; }

    void Search();
    /// The searching look without a search, while a training battle loads.
    void PlayOnlyDirection(const QString& robotName);
    void Cancel();
    void hidePanels();
    void OnFriendBattle();
    /// The friend just invited, whose name a refusal falls back on when the server has none for them, and the box that
    /// waits for their answer, which a pause answers as its cancel.
    void invited(const QString& nickname, Popup_UGUI_MessageBox* waiting) {
        m_invitedNickname = nickname;
        m_waitingBox = waiting;
    }
    void refreshGoods();
    /// Tells the server that the learner has left the battle, with a training's notice or a match's; `taken` runs once
    /// the server has taken it.
    void noteBattleLeft(const Callback<>& taken = {});

    Q_INVOKABLE void OnClickPVE();
    Q_INVOKABLE void OnClickFriends();
    Q_INVOKABLE void OnClickRandom();
    Q_INVOKABLE void OnClickCancelSearch();
    Q_INVOKABLE void OnClickExit();
    Q_INVOKABLE void OnClickGoods(int product);
    /// Takes an owned item into the next battle, or leaves it behind.
    Q_INVOKABLE void OnClickEquip(int itemIndex);

    BattleInfo& info() { return m_info; }
    UI_ArtBattle* arena() { return &m_arena; }
    BattleUIItemSlotControl* lobbySlots() { return &m_slots; }
    int winningStreak() const { return m_info.winningStreak; }
    bool isTraining() const { return m_info.isTraining; }

signals:
    void changed();
    void goodsChanged();
    void pollsChanged();

private:
    Routine frames();
    void UpdateLobbySyncPacket();
    void UpdateFriendSyncPacket();
    void OnResponseBattleLobbyEnter(const ThPacket::Battle::BattleLobbyEnterAck& ack);
    void LobbySyncReqCallback(const ThPacket::Battle::BattleLobbySyncUpdateAck& ack);
    void FindedOtherUser();
    void onMatched(const ThPacket::Battle::BattleLobbyMatchingInfoAck& ack);
    void FriendSyncReqCallback(const ThPacket::Battle::BattleFriendSyncUpdateAck& ack);
    void OnYesFriendRequest();
    void OnNoFriendRequest();
    void cancelOnPause();
    Routine giveUpFriendSearch();
    void sendCancel(bool isAnswered);
    void lock(bool locked);
    void showSearching(bool shown);
    QVariantList goods() const;

    BattleInfo m_info;
    UI_ArtBattle m_arena{this};
    BattleUIItemSlotControl m_slots{this};
    std::optional<InputBlock> m_block;
    bool m_updateLobby = false;
    bool m_updateFriend = true;
    double m_UpdateTime = 0;
    bool m_lobbyShown = false;
    bool m_searchingShown = false;
    bool m_cancelShown = false;
    bool m_closeShown = true;
    bool m_battleStarted = false;
    bool m_answeredInvitation = false;
    /// The box that asks about the invitation shown last, while it is open.
    QPointer<Popup_UGUI_MessageBox> m_invitationBox;
    QString m_invitedNickname;
    QPointer<Popup_UGUI_MessageBox> m_waitingBox;
    Routine m_friendSearch;
};
