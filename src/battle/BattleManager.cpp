#include "battle/BattleManager.h"

#include "battle/BattleGameManager.h"
#include "battle/Popup_UGUI_BattleInvite.h"
#include "battle/Popup_UGUI_BattleShopConfirm.h"
#include "battle/Popup_UGUI_BattleTraining.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "core/UtilApp.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/InSight.h"
#include "engine/UtilAppEngine.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Battle.h"
#include "tables/StringTable.h"
#include "tables/shop/ShopTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundController.h"

namespace {

using namespace ThPacket::Battle;
using BackKey = AndroidBackButton::Type;

QString text(const QString& key) {
    return StringTable::GetString(key);
}

} // namespace

BattleManager::BattleManager() {
    connect(&Engine::instance(), &Engine::paused, this, &BattleManager::cancelOnPause);
    frames();
}

BattleManager::~BattleManager() {
    if (m_searchingShown && !m_battleStarted)
        sendCancel(false);
    Device::Instance().setKeepScreenAwake(false);
    Packet::Battle::BattleLobbyExitNtf();
}

void BattleManager::lock(bool locked) {
    if (locked)
        m_block.emplace();
    else
        m_block.reset();
}

void BattleManager::setPolls(bool lobby, bool friends) {
    m_updateLobby = lobby;
    m_updateFriend = friends && !lobby;
    emit pollsChanged();
}

// Entering the lobby.

void BattleManager::Init(bool immediatelySearch) {
    m_closeShown = true;
    AndroidBackButton::RemoveAction(BackKey::BuildingToChannel);
    AndroidBackButton::PushCloseInfo(BackKey::BuildingToChannel, {this, &BattleManager::OnClickExit});
    setPolls(false, true);
    m_battleStarted = false;
    m_friendSearch.stop();
    BattleGameManager& game = BattleGameManager::Instance();
    game.Stop();
    SoundController::Instance().PlaySoundBGM(BGMType::BattleLobby);
    m_arena.InitBattle();

    m_lobbyShown = true;
    showSearching(false);
    m_cancelShown = false;
    m_slots.Init();
    game.myHud()->buffs()->Clear();
    game.otherHud()->buffs()->Clear();
    game.myHud()->setGreetingEditable(true);
    refreshGoods();
    emit changed();

    lock(true);
    Packet::Battle::BattleLobbyEnterReq({this, [this, immediatelySearch](const auto& ack) {
                                             lock(false);
                                             if (!ack)
                                                 return;
                                             OnResponseBattleLobbyEnter(*ack);
                                             if (immediatelySearch)
                                                 Search();
                                         }});
}

void BattleManager::OnResponseBattleLobbyEnter(const BattleLobbyEnterAck& ack) {
    m_info.me.memberInfo = MyAccount::Member();
    // Whoever has written no greeting says the game's own.
    m_info.me.greetingMessage = ack.greetingMessage->isEmpty() ? StringTable::GetString(3200) : *ack.greetingMessage;
    m_info.winningStreak = ack.winningStreak;
    m_info.unlockRobotLevel = std::max(1, int(ack.unlockRobotLevel));
    BattleGameManager& game = BattleGameManager::Instance();
    game.myHud()->Init(m_info.me);
    game.otherHud()->HideParticle();
    emit changed();
}

// Polling.

Routine BattleManager::frames() {
    double last = GameClock::now();
    while (true) {
        // Sleeps until the next poll is due, or until what is polled changes, so that a still lobby makes no frames.
        const bool polls = m_updateLobby || m_updateFriend;
        const double interval = m_updateLobby ? LobbyPollInterval : FriendPollInterval;
        co_await emitted(this, &BattleManager::pollsChanged,
                         polls ? std::max(interval - m_UpdateTime, 0.0) : Wait::Never);
        // Away, the lobby asks nothing, and so friends no longer see the learner there to invite (an invitation of its
        // own is taken back on the pause); the time away makes a poll due in the first frame back.
        co_await inSight();
        const double now = GameClock::now();
        const double waited = now - last;
        last = now;
        if (!polls || !UtilApp::CanConnect())
            continue;
        m_UpdateTime += waited;
        if (m_updateLobby && m_UpdateTime >= LobbyPollInterval) {
            UpdateLobbySyncPacket();
            m_UpdateTime = 0;
        }
        if (m_updateFriend && m_UpdateTime >= FriendPollInterval) {
            UpdateFriendSyncPacket();
            m_UpdateTime = 0;
        }
    }
}

void BattleManager::UpdateLobbySyncPacket() {
    Packet::Battle::BattleLobbySyncUpdateReq({this, [this](const auto& ack) {
                                                  if (ack)
                                                      LobbySyncReqCallback(*ack);
                                              }});
}

void BattleManager::UpdateFriendSyncPacket() {
    Packet::Battle::BattleFriendSyncUpdateReq({this, [this](const auto& ack) {
                                                   if (ack)
                                                       FriendSyncReqCallback(*ack);
                                               }});
}

void BattleManager::LobbySyncReqCallback(const BattleLobbySyncUpdateAck& ack) {
    if (m_battleStarted || !m_updateLobby)
        return;
    if (ack.myState == MyBattleLobbyState::MemberFinded)
        FindedOtherUser();
}

void BattleManager::FindedOtherUser() {
    m_cancelShown = false;
    emit changed();
    Packet::Battle::BattleLobbyMatchingInfoReq({this, [this](const auto& ack) {
                                                    if (ack)
                                                        onMatched(*ack);
                                                }});
}

void BattleManager::onMatched(const BattleLobbyMatchingInfoAck& ack) {
    // A second answer, after the first has started the battle, changes nothing.
    if (m_battleStarted)
        return;
    // An answer that names nobody (the match is gone, or the other learner's account) is a match that cannot start:
    // it is called off, and the learner is back in the lobby, whose way home is open.
    if (!ack.memberItem || ack.memberItem->userGUID->isEmpty()) {
        if (m_updateLobby)
            BattleGameManager::Instance().CallOff("Battle called off - the match names nobody", "battle_called_off");
        return;
    }
    m_info.other.memberInfo = ack.memberItem;
    m_info.other.greetingMessage = ack.memberGreetingMessage;
    m_battleStarted = true;
    BattleGameManager::Instance().otherHud()->Init(m_info.other);
    setPolls(false, false);
    BattleGameManager::Instance().StartBattle();
}

// Invitations.

void BattleManager::FriendSyncReqCallback(const BattleFriendSyncUpdateAck& ack) {
    if (ack.state == BattleFriendState::None)
        return;
    if (!m_updateFriend) {
        // The learner has gone on to another battle since this poll was sent: the inviter hears no.
        if (ack.state == BattleFriendState::Requset)
            Packet::Battle::BattleFriendStartReplyNtf(false);
        return;
    }
    // An earlier invitation's box goes without a word: a refusal now would answer the invitation that just came.
    if (m_invitationBox) {
        m_invitationBox->OnYesCallBack = {};
        m_invitationBox->OnNoCallBack = {};
        m_invitationBox->OnDestroyCallback = {};
    }
    PopupBaseManager::ClearAll();
    const QString nickname = ack.friendNickname;
    auto* box = Popup_UGUI_MessageBox::Create();
    switch (*ack.state) {
    case BattleFriendState::Requset:
        m_answeredInvitation = false;
        box->Init(text("noti_18003"), format(text("noti_28004"), escapeMarkup(nickname)), {},
                  Popup_UGUI_MessageBox::Type::Choice, true);
        box->OnYesCallBack = {this, &BattleManager::OnYesFriendRequest};
        box->OnNoCallBack = {this, &BattleManager::OnNoFriendRequest};
        box->OnDestroyCallback = {this, &BattleManager::OnNoFriendRequest};
        m_invitationBox = box;
        break;
    case BattleFriendState::Cancel:
        box->Init(text("noti_18003"), text("noti_28003"), {}, Popup_UGUI_MessageBox::Type::Confirm, false);
        break;
    case BattleFriendState::Accept:
        box->closeImmediately();
        setPolls(true, false);
        OnFriendBattle();
        break;
    case BattleFriendState::Refuse:
        // An invitation to an id that names nobody has no name on the server's side.
        box->Init(text("noti_18001"),
                  format(text("noti_28002"), escapeMarkup(nickname.isEmpty() ? m_invitedNickname : nickname)), {},
                  Popup_UGUI_MessageBox::Type::Confirm, false);
        break;
    default: box->closeImmediately(); break;
    }
}

void BattleManager::OnYesFriendRequest() {
    if (std::exchange(m_answeredInvitation, true))
        return;
    Packet::Battle::BattleFriendStartReplyNtf(true);
    setPolls(true, false);
    OnFriendBattle();
}

void BattleManager::OnNoFriendRequest() {
    if (std::exchange(m_answeredInvitation, true))
        return;
    Packet::Battle::BattleFriendStartReplyNtf(false);
}

void BattleManager::OnFriendBattle() {
    // A friend is never drawn as a robot.
    m_info.isFriend = true;
    m_info.isTraining = false;
    Search();
}

// Searching.

void BattleManager::OnClickPVE() {
    m_info.isFriend = false;
    m_info.isTraining = true;
    Popup_UGUI_BattleTraining::Create();
}

void BattleManager::OnClickFriends() {
    m_info.isFriend = true;
    m_info.isTraining = false;
    Popup_UGUI_BattleInvite::Create();
}

void BattleManager::OnClickRandom() {
    m_info.isFriend = false;
    m_info.isTraining = false;
    Search();
}

void BattleManager::showSearching(bool shown) {
    m_searchingShown = shown;
    // The screen stays on while an opponent is looked for.
    Device::Instance().setKeepScreenAwake(shown);
}

void BattleManager::Search() {
    AndroidBackButton::RemoveAction(BackKey::BuildingToChannel);
    showSearching(true);
    m_closeShown = false;
    m_arena.SearchOpponent(text("searching_message"));
    m_friendSearch.stop();
    if (m_info.isFriend) {
        m_cancelShown = false;
        m_friendSearch = giveUpFriendSearch();
    } else {
        m_cancelShown = true;
        Packet::Battle::BattleStartSearchingNtf();
    }
    setPolls(true, false);
    emit changed();
}

void BattleManager::PlayOnlyDirection(const QString& robotName) {
    AndroidBackButton::RemoveAction(BackKey::BuildingToChannel);
    showSearching(true);
    m_cancelShown = false;
    m_closeShown = false;
    m_battleStarted = true;
    m_arena.SearchOpponent(format(text("battle_PVE_Loading_Message"), robotName));
    emit changed();
}

void BattleManager::OnClickCancelSearch() {
    sendCancel(true);
}

void BattleManager::sendCancel(bool isAnswered) {
    if (!isAnswered) {
        Packet::Battle::BattleCancelSearchingReq({});
        return;
    }
    lock(true);
    Packet::Battle::BattleCancelSearchingReq(
        {this, [this](const auto& ack) {
             lock(false);
             if (ack && ack->result != ThPacket::PacketResult::BattleLobbyStartCancel::AlreadyStart)
                 Cancel();
         }});
}

// Away, the game asks nothing and soon counts as offline, where its invitation would no longer stand: it takes the
// invitation back at once, so that the friend is told so, rather than accepting into a battle that never starts.
void BattleManager::cancelOnPause() {
    // Once the friend has accepted, the box is on its way out with the battle starting: nothing is left to take back.
    if (m_waitingBox && !m_waitingBox->isClosing())
        m_waitingBox->OnClickYes();
    if (m_searchingShown && !m_battleStarted)
        sendCancel(true);
}

// A friend search has no cancel button. One that nobody is paired with (the friend's game went away before the yes
// reached the server) ends as a pause ends it, and the idle lobby's next friend poll tells the learner why.
Routine BattleManager::giveUpFriendSearch() {
    co_await seconds(FriendSearchPatience);
    cancelOnPause();
}

void BattleManager::Cancel() {
    m_friendSearch.stop();
    setPolls(false, true);
    showSearching(false);
    m_cancelShown = false;
    m_closeShown = true;
    m_arena.CancelSearching();
    // The back key leaves the lobby again.
    AndroidBackButton::RemoveAction(BackKey::BuildingToChannel);
    AndroidBackButton::PushCloseInfo(BackKey::BuildingToChannel, {this, &BattleManager::OnClickExit});
    emit changed();
}

void BattleManager::hidePanels() {
    m_lobbyShown = false;
    showSearching(false);
    m_closeShown = false;
    emit changed();
}

void BattleManager::OnClickExit() {
    if (m_lobbyShown && !m_searchingShown) {
        LoadLevelController::LoadLevelBuilding();
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString(Popup_UGUI_MessageBox::QuitQuestion), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              noteBattleLeft();
                              Init(false);
                          }};
    if (m_lobbyShown)
        box->OnNoCallBack = {this, [this] {
                                 AndroidBackButton::RemoveAction(BackKey::BuildingToChannel);
                                 AndroidBackButton::PushCloseInfo(BackKey::BuildingToChannel,
                                                                  {this, &BattleManager::OnClickExit});
                             }};
}

void BattleManager::noteBattleLeft(const Callback<>& taken) {
    if (m_info.isTraining)
        Packet::Battle::BattleTrainingExitNtf(taken);
    else
        Packet::Battle::BattleResultExitNtf(taken);
}

// The battle goods.

void BattleManager::refreshGoods() {
    emit goodsChanged();
}

QVariantList BattleManager::goods() const {
    QVariantList goods;
    for (const auto& product : ShopTable::GetProductList(ShopType::Battle)) {
        const auto item = product->GetItemInfo();
        if (!item)
            continue;
        goods.append(
            QVariantMap{{"product", product->index},
                        {"itemIndex", product->itemIndex},
                        {"name", StringTable::GetString(item->NameIndex)},
                        {"icon", item->Icon},
                        {"price", product->price()},
                        {"goldKey", product->priceType == PriceType::GoldKey},
                        {"owned", MyAccount::ItemUtil::GetItemCount(product->itemIndex)},
                        {"equipped", MyAccount::ItemUtil::GetEquipBattleItemIndexList().contains(product->itemIndex)}});
    }
    return goods;
}

void BattleManager::OnClickGoods(int product) {
    for (const auto& goods : ShopTable::GetProductList(ShopType::Battle))
        if (goods->index == product)
            Popup_UGUI_BattleShopConfirm::Create(goods);
}

void BattleManager::OnClickEquip(int itemIndex) {
    if (m_slots.ResetByItemIndex(itemIndex)) {
        MyAccount::ItemUtil::RemoveEquipItem(itemIndex);
    } else if (const int slot = m_slots.GetEmptySlotIndex();
               slot >= 0 && MyAccount::ItemUtil::GetItemCount(itemIndex) > 0) {
        MyAccount::ItemUtil::UpdateEquipBattleItem(slot, itemIndex);
    }
    m_slots.Init();
    refreshGoods();
}
