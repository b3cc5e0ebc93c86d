/*
 * Runs the two card popups of a friend room: one sends a card from the finished lesson, the other
 * shows a card that was sent. Sending has two halves that meet in m_sent: OnClickSend() sets it
 * and fires the requests, while the send() routine plays out the throw, waits until m_sent leaves
 * Waiting and then picks the way on. That way is the next friend's lesson through NextFriend(), or
 * home. The second popup is created after its card has loaded, and its PlaySound() runs again as
 * the callback of its own download. The current friend room is shared through BuildingInfo and the
 * lesson's data through LearningInfo.
 */
#include "collection/send/Popup_UGUI_SendCard.h"

#include "collection/MyCardPage.h"
#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "core/StringExtension.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/result/ResultPorts.h"
#include "model/HomeState.h"
#include "model/UserCardProcessor.h"
#include "model/UserExtensions.h"
#include "navigation/LoadLevelController.h"
#include "net/ClientLog.h"
#include "net/PacketSender.h"
#include "operations/Asking.h"
#include "operations/InRoom.h"
#include "operations/StudyMember.h"
#include "protocol/Asking.h"
#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/BannedWordTable.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"

#include <QAbstractListModel>

namespace {

/// From the tap to the card's arrival; the friend reaches out for it half-way.
constexpr double ThrowTime = 1.5;
// Half of ThrowTime: send() waits 0.75 s, starts the catch, then waits the remaining 1.5 - 0.75 =
// 0.75 s.
constexpr double CatchTime = 0.75;

void goHome(const QString& why, ClientLogType type = ClientLogType::Error) {
    clientLog(why, type);
    LoadLevelController::LoadLevelBuilding();
}

} // namespace

// The list model behind the card strip. The cells are children of the model and are destroyed with
// it.
class Popup_UGUI_SendCard::Cells : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void show(const QList<BasicCardInfoPtr>& cards) {
        beginResetModel();
        const auto& items = LearningInfo::Instance().AskingCardItems;
        for (int index = 0; index < cards.size(); ++index) {
            auto* cell = new MyCardListItem(cards[index], this);
            cell->Init(index + 1, false);
            // Items and cards are paired by position. With 3 cards and 2 items, index 2 fails the
            // size test, so the item is not touched, the mismatch is logged and the cell is marked
            // with false.
            const bool isAsked = index < items.size() && items[index];
            if (!isAsked)
                clientLog("AskingCardItems 개수와 cardList 개수가 다름", ClientLogType::Error);
            cell->MarkNewOrReview(isAsked && *items[index]->newCard);
            m_cells.append(cell);
        }
        endResetModel();
    }
    // Gives null for an index outside the list, which OnCenter() tests for.
    MyCardListItem* at(int index) const { return m_cells.value(index); }
    // A flat list: rows exist under the invalid root index, and no row has children.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_cells.size()); }
    QVariant data(const QModelIndex& index, int) const override { return QVariant::fromValue(m_cells[index.row()]); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    QList<MyCardListItem*> m_cells;
};

// Without continuity the popup opens at once with a null next room. With it, the popup waits for
// the server to name that room, and a missing answer leads home with no popup opened.
void Popup_UGUI_SendCard::Create(const QList<BasicCardInfoPtr>& cardInfos, const QList<CardPtr>& cards) {
    if (!LearningInfo::Instance().FriendRoomContinuity) {
        PopupCreator::CreatePopup<Popup_UGUI_SendCard>()->Init(cardInfos, cards, nullptr);
        return;
    }
    using Ack = ThPacket::InRoom::NextFriendRoomGUIDAck;
    // No popup exists yet to own this answer, so the lists are captured by value and outlive the
    // call.
    Packet::InRoom::NextFriendRoomGUIDReq(
        FriendResults::get().friendRoomCourses(),
        Answer<Ack>::permanent([cardInfos, cards](const std::shared_ptr<Ack>& answer) {
            if (!answer)
                return goHome("NextFriendRoomGUIDReq Error - Ack is null");
            PopupCreator::CreatePopup<Popup_UGUI_SendCard>()->Init(cardInfos, cards, answer->roomInfo.ptr());
        }));
}

QAbstractItemModel* Popup_UGUI_SendCard::cards() {
    return m_cells;
}

// Init() fills m_cells, so the model has to be made here before it runs.
void Popup_UGUI_SendCard::InitInstance() {
    m_cells = new Cells(this);
    top()->Init(false, false, true);
}

void Popup_UGUI_SendCard::OnDestroy() {
    m_sounds.Stop();
}

void Popup_UGUI_SendCard::Init(const QList<BasicCardInfoPtr>& cardInfos, const QList<CardPtr>& cards,
                               const RoomInfoPtr& nextRoom) {
    m_CardInfoList = cardInfos;
    m_CardList = cards;
    m_NextFriendRoomInfo = nextRoom;
    const LearningInfo& lesson = LearningInfo::Instance();
    // A default member stands in when the lesson has none, so the profile and avatar lines below
    // need no null test.
    const MemberItemPtr member = lesson.StudyMember ? lesson.StudyMember : std::make_shared<MemberItem>();
    m_friendName = member->nickname;
    m_profile.Init(member);
    m_avatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(*member), member->equipItems, -1);
    m_avatar.SetScaleAndDirection(100, true);
    const RoomInfoPtr& room = BuildingInfo::Instance().LastEnterFriendRoomInfo;
    m_turn = room ? *room->turn : 0;
    m_cells->show(cardInfos);
    // OnCenter() ignores the index that is already centred, so the reset lets card 0 be set up
    // even if it was centred before. With no cards the index stays -1, and a later send finds no
    // card.
    CenterdIndex = -1;
    OnCenter(0);
}

// Both are needed: a next room that was found, and a learner still studying rooms in a row.
// NextFriend() asks again after the throw.
bool Popup_UGUI_SendCard::goesOn() const {
    return m_NextFriendRoomInfo && LearningInfo::Instance().FriendRoomContinuity;
}

void Popup_UGUI_SendCard::OnCenter(int index) {
    // Repeated reports of the same card stop here, so its sound is not restarted. The range test
    // guards the unchecked m_CardList[index] below.
    if (index == CenterdIndex || index < 0 || index >= m_CardList.size())
        return;
    CenterdIndex = index;
    const Card& card = *m_CardList[index];
    m_description.Init(card, !UtilContents::IsOnlyVoca(card.contentsType));
    // The previous card's sound ends before the controller is given the next card. Playback starts
    // from the callback, not from here.
    m_sounds.Stop();
    m_sounds.Init(m_CardInfoList.value(index), CardPlayerTabType::CardReview,
                  {this, [this] { m_playing = PlaySound(); }});
    if (MyCardListItem* cell = m_cells->at(index))
        cell->OnShown();
    emit changed();
}

// Waits a frame and then tests for running sound, so a tap and a finished download that both ask
// for playback do not start it over itself.
Routine Popup_UGUI_SendCard::PlaySound() {
    co_await nextFrame();
    if (!m_sounds.isPlaying())
        m_sounds.Play(false, true, false, 0, true, true);
}

// A tap on a side card centres it; a tap on the centred card replays it, unless it is still
// playing.
void Popup_UGUI_SendCard::OnClickCard(int index) {
    if (index != CenterdIndex) {
        OnCenter(index);
        return;
    }
    if (!m_sounds.isPlaying())
        m_playing = PlaySound();
}

// Tidies the note, decides whether the card can go, sends the note and card, and starts the throw.
// Trimming before the cut keeps leading blanks from using up the 40 characters; trimming again
// removes blanks the cut or the filter left at the ends.
void Popup_UGUI_SendCard::OnClickSend(const QString& note) {
    if (m_isSending)
        return;
    // The server takes no note with what no one may be shown, nor the card that waits for it: such is dropped here.
    const QString text = StringExtension::WithoutUnshowable(note.trimmed().left(LongestNote), true).trimmed();
    const LearningInfo& lesson = LearningInfo::Instance();
    // Returns before m_isSending is set, so the learner can change the note and send again.
    if (!text.isEmpty() && BannedWordTable::IsExistBannedWord(text)) {
        Popup_UGUI_MessageBox::ShowBannedWords(text);
        return;
    }
    m_isSending = true;
    emit changed();
    emit thrown();
    const RoomInfoPtr room = BuildingInfo::Instance().LastEnterFriendRoomInfo;
    const CardPtr card = m_CardList.value(CenterdIndex);
    // The order matters: the room is dereferenced after the null tests. A missing card or room
    // gives Nothing, a room without a GUID gives NoRoom, and just Waiting leads to a request.
    m_sent = !card || !room ? Sent::Nothing : room->roomGUID->isEmpty() ? Sent::NoRoom : Sent::Waiting;
    // The card goes now, lest it be lost with a game closed while it flies; the server keeps the note that comes
    // first with it, so it waits for a note to be taken.
    Callback<> sendCard;
    if (m_sent == Sent::Waiting) {
        const Answer<ThPacket::Asking::AskingAck> taken{this, [this](const auto& answer) {
                                                            using Result = ThPacket::PacketResult::Asking;
                                                            const Result result = *answer->result;
                                                            // Leaving Waiting is what releases send(). A
                                                            // vanished room is kept apart from other refusals
                                                            // because the learner is told about it.
                                                            m_sent = result == Result::Success        ? Sent::Taken
                                                                     : result == Result::NotExistRoom ? Sent::RoomGone
                                                                                                      : Sent::Refused;
                                                        }};
        // Holds the card index and the GUID by value, so the request does not depend on which card
        // or room is current when it finally runs.
        sendCard = Callback<>::permanent([taken, index = card->cardIndex, guid = *room->roomGUID] {
            // The throw plays on over the request; its end waits for the answer.
            PacketSender::SetSpinner(false);
            Packet::Asking::AskingReq(index, guid, taken);
        });
    }
    if (!text.isEmpty())
        AnalyticsManager::Instance().logUserAction("Friends_CardMessage",
                                                   {{"Message", text}, {"Opponent User", m_friendName}});
    // With a note and a study member, the card request is handed to the note's message to be run
    // from there; otherwise it goes directly. When no card can go, sendCard is empty and a note is
    // still sent.
    if (!text.isEmpty() && lesson.StudyMember)
        Packet::StudyMember::ChattingMessageNtf(*lesson.StudyMember->userGUID, text, true, sendCard);
    else if (sendCard)
        sendCard();
    // Started last, since send() decides by m_sent, which has to be set for this throw by then.
    m_sending = send();
}

Routine Popup_UGUI_SendCard::send() {
    co_await seconds(CatchTime);
    m_avatar.PlayAnimation(MixAvatarController::AnimationType::Catch, 1);
    co_await seconds(ThrowTime - CatchTime);
    // The result is acted on at the later of the throw's end and the answer: an answer after 0.3 s
    // takes effect at 1.5 s, one after 4 s at 4 s.
    co_await until([this] { return m_sent != Sent::Waiting; });
    // Having nothing to send counts as done and goes on like a taken card; the failures lead home.
    switch (m_sent) {
    case Sent::Nothing:
    case Sent::Taken: NextFriend(); break;
    case Sent::NoRoom: goHome("Card Send 에러 - RoomGUID is empty"); break;
    case Sent::Refused: goHome("AskingReq 에러"); break;
    // The room went during the lesson, as with the friend's account: the card has no one to go to. Home says so once
    // it stands, with the friend's name, where it cannot be taken for news of the next friend's room.
    case Sent::RoomGone: {
        const QString said = m_friendName.isEmpty()
                                 ? StringTable::GetString("friendroom_gone")
                                 : format(StringTable::GetString("friendroom_with_gone"), escapeMarkup(m_friendName));
        // The scene manager is the context, not this popup, so the message does not depend on the
        // popup surviving the scene change. The connection ends with the first scene that starts,
        // whichever it is. It is made before goHome() so that start cannot be missed.
        QObject::connect(
            &Engine::scenes(), &SceneManager::sceneStarted, &Engine::scenes(),
            [said](const QString& scene) {
                if (scene == "Building")
                    Popup_ToastMessage::show(said);
            },
            Qt::SingleShotConnection);
        goHome("AskingReq 에러");
        break;
    }
    // Not reached after the wait above; listed so that the switch names each state.
    case Sent::Waiting: break;
    }
}

// Goes home, or fetches the next room's details, then its card, and opens the ready popup for it.
// A failure at either step is logged as a warning and ends at home.
void Popup_UGUI_SendCard::NextFriend() {
    if (!goesOn()) {
        LoadLevelController::LoadLevelBuilding();
        return;
    }
    const RoomInfoPtr next = m_NextFriendRoomInfo;
    Packet::InRoom::FriendRoomInfoReq(
        *next->roomGUID,
        {this, [this, next](const auto& answer) {
             if (!answer || !answer->cardInfo)
                 return goHome("SendCards Error - 연속 풀기 다음 친구 정보 없음", ClientLogType::Warning);
             // From here the next room is the current one, even if its card then fails to load.
             BuildingInfo::Instance().LastEnterFriendRoomInfo = next;
             // Just logged: the next lesson is still prepared with so few items.
             if (answer->askingCardItems->size() <= 2)
                 clientLog(format("SendCards Error - AskingCardItems.Count = {0}", answer->askingCardItems->size()),
                           ClientLogType::Warning);
             const BasicCardInfoPtr info = answer->cardInfo.ptr();
             HTTPDownloader::Instance().CheckURL(info->cardDBUrl);
             HTTPDownloader::Instance().RequestCard(
                 info->cardDBUrl, {this, [this, info, next, answer](const CardPtr& card) {
                                       if (!card)
                                           return goHome("SendCards Error - 연속 풀기 다음 친구 정보 없음",
                                                         ClientLogType::Warning);
                                       auto* ready = PopupCreator::CreatePopup<Popup_ReadyLearning1>();
                                       ready->Init(RoomType::FriendRoom, info, card, next, false);
                                       ready->SetFriendData(info->contentsType, *answer);
                                       // Closes once the next popup has been created and filled.
                                       close();
                                   }});
         }});
}

// Each way out calls settled once: with the popup when it opened, with null for missing card info,
// an empty URL, a learner who has left or a failed download.
void Popup_SendedCardDetail::Create(const BasicCardInfoPtr& cardInfo, const PopupBaseImpl* from,
                                    Callback<PopupBaseImpl*> settled, const QString& note) {
    if (!cardInfo) {
        clientLog("FriendRoomInfoAck Error - ResultData.CardInfo is null", ClientLogType::Warning);
        return settled(nullptr);
    }
    if (cardInfo->cardDBUrl->isEmpty()) {
        clientLog("FriendRoomInfoAck Error - ResultData.CardInfo.CardDBUrl is null", ClientLogType::Warning);
        return settled(nullptr);
    }
    HTTPDownloader::Instance().CheckURL(cardInfo->cardDBUrl);
    // The card stays in the room until the learner sends one back: one who has gone back out meanwhile, or whose card
    // failed to load, of which they hear, finds it there on the next visit.
    const auto open = [cardInfo, note, settled, asked = AskedFrom(from)](const std::shared_ptr<Card>& card) {
        // Tested before the card, so a learner who has left sees no failure message either.
        if (asked.isLeft())
            return settled(nullptr);
        if (!card) {
            Popup_ToastMessage::showString("sentcard_card_failed");
            return settled(nullptr);
        }
        auto* popup = PopupCreator::CreatePopup<Popup_SendedCardDetail>();
        popup->Init(card, cardInfo, note);
        settled(popup);
    };
    HTTPDownloader::Instance().RequestCard(cardInfo->cardDBUrl, Callback<std::shared_ptr<Card>>::permanent(open));
}

void Popup_SendedCardDetail::Init(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo,
                                  const QString& note) {
    if (!card)
        return;
    m_CardInfo = cardInfo;
    m_courseName = UtilContents::GetContentsName(card->contentsType);
    m_cardIndex = card->cardIndex;
    m_note = note;
    m_description.Init(card->sentence, card->sentenceInterpret);
    // A repeated Init() replaces the cell. deleteLater() keeps the old one alive until control
    // returns to the event loop, after changed() has announced the new one.
    if (m_cell)
        m_cell->deleteLater();
    m_cell = new MyCardListItem(cardInfo, this);
    m_cell->Init(card->cardIndex, false);
    m_cell->OnShown();
    emit changed();
    PlaySound();
}

// Runs up to twice for a card: the first call finds nothing downloaded and starts the download
// with itself as callback, and the second plays.
void Popup_SendedCardDetail::PlaySound() {
    if (!m_CardInfo)
        return;
    if (m_sounds.IsDownloaded()) {
        // The first argument is true for vocabulary cards and false for other types.
        const bool withWord = ContentsTable::GetCardType(m_CardInfo->contentsType) == CardType::VOCA;
        m_sounds.Play(withWord, true, false, 0, true, true);
        return;
    }
    m_sounds.Init(m_CardInfo, CardPlayerTabType::CardReview, {this, &Popup_SendedCardDetail::PlaySound});
}

// The card's sound stops before the background music fades back in.
void Popup_SendedCardDetail::OnClickClose() {
    m_sounds.Stop();
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn, 1, true);
    close();
}
