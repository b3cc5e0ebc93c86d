/*
 * Turns a card, its room type and the course's progress into the values that the ready popup
 * shows. ReadyLearningUI::Init sets the card's fields, empties the friend panel, lets
 * initRoomPanel choose the room and its gauges, and then announces everything with one changed().
 * A friend room's partner comes in a second step, InitFriendRoomUI, which relies on the card kept
 * by Init. The room last entered is read from the shared BuildingInfo.
 */
#include "courses/start/ReadyLearningUI.h"

#include "core/Format.h"
#include "courses/start/LessonStart.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "courses/start/StartPorts.h"
#include "courses/start/StudySettingsStore.h"
#include "model/HomeState.h"
#include "model/UserCardProcessor.h"
#include "model/UserExtensions.h"
#include "protocol/InRoom.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"

void ReadyLearningFriendRoomUI::Init(ContentsType contentsType,
                                     const ThPacket::InRoom::FriendRoomInfoAck& friendRoomInfo,
                                     std::shared_ptr<Card> card) {
    m_card = std::move(card);
    // An answer without a study member gets an empty MemberItem, so the reads below need no null
    // check.
    m_partner = friendRoomInfo.studyMember ? friendRoomInfo.studyMember.ptr() : std::make_shared<MemberItem>();
    // Overwrites the shared ReadyLearningInfo with this course's stored settings, or with
    // defaults.
    StudySettingsStore::Load(contentsType);

    const MemberItem& partner = *m_partner;
    m_portrait.SetUserPortrait(m_partner, true, false);
    m_avatar.SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(partner), partner.equipItems, -1);
    m_avatar.SetScaleAndDirection(100, true);
    // A group called Blue shows as [Blue]; without a group the text is empty rather than a bare
    // pair of brackets.
    m_groupName = partner.groupName->isEmpty() ? QString() : format("[{0}]", *partner.groupName);
    m_name = partner.nickname;

    // The turn is not read from the answer but from the friend room last entered, and is 0 when
    // none is recorded.
    const RoomInfoPtr& room = BuildingInfo::Instance().LastEnterFriendRoomInfo;
    m_turn = room ? *room->turn : 0;
    m_message = friendRoomInfo.chatMessage;
    m_chatBadge.Init(int(*friendRoomInfo.chattingNewCount));
    m_hasSettings = !UtilContents::IsOnlyVoca(contentsType);
    m_filled = true;
    emit changed();
}

void ReadyLearningFriendRoomUI::Clear() {
    // Only the two flags are reset. The old partner's name, message and portrait stay in their
    // members, so `filled` is what tells whether they count.
    if (!m_filled)
        return;
    m_filled = false;
    m_hasSettings = false;
    emit changed();
}

void ReadyLearningFriendRoomUI::OnClickSettings() {
    // A card not yet obtained for the Study stage counts as new. Init must have set m_card by now.
    const bool isNew =
        !UserCardProcessor::IsObtainedCard(m_card->contentsType, m_card->cardIndex, CardAttributeFlag::Study);
    FriendScreens::get().openStudySettings(m_card->contentsType, isNew);
}

void ReadyLearningFriendRoomUI::OnClickChatting() {
    FriendScreens::get().openChat(m_partner);
    m_chatBadge.Clear();
}

void ReadyLearningUI::Init(ContentsType contentsType, RoomType roomType, const BasicCardInfoPtr& cardInfo,
                           std::shared_ptr<Card> card, bool existWrongCard) {
    m_ContentsType = contentsType;
    m_card = std::move(card);
    m_title = LessonStart::roomTitle();
    m_courseName = UtilContents::GetContentsName(contentsType);
    m_cardNumber = format("No.{0}", m_card->cardIndex);

    m_isImageCard = ContentsTable::GetCardType(contentsType) == CardType::Image;
    m_word = m_card->vocabulary;
    // Emptied for other card types, so that a popup used again does not keep the text of an
    // earlier image card.
    m_interpretation = m_isImageCard ? m_card->sentenceInterpret : QString();
    if (m_isImageCard)
        m_picture.Init(cardInfo, false);

    // The room last entered decides this, not the `roomType` argument.
    if (BuildingInfo::Instance().LastEnterRoomType == RoomType::Classroom)
        m_bookmark.SetActive(false);
    else
        m_bookmark.Init(m_card->contentsType, m_card->cardIndex);

    m_combo = BuildingInfo::Instance().AnswerComboCount;
    m_hasWrongCards = existWrongCard;
    m_friendRoom.Clear();
    initRoomPanel(roomType);
    emit changed();
}

void ReadyLearningUI::initRoomPanel(RoomType roomType) {
    using enum CardAttributeFlag;
    // Stays empty for a friend room, which therefore shows no gauges.
    QList<CardAttributeFlag> stages;
    // Only the classroom branch sets this text, so it is cleared first for the others.
    m_keyExpression.clear();
    m_reviewsWrongCards = roomType == RoomType::ReviewRoom && UtilContents::IsOnlyVoca(m_ContentsType);

    if (roomType == RoomType::FriendRoom) {
        m_room = Room::Friend;
    } else if (roomType == RoomType::ReviewRoom) {
        m_room = Room::Review;
        stages = m_reviewsWrongCards ? QList{Study} : QList{Study, Review1, Review2, Assessment};
    } else if (UserCardProcessor::IsObtaindAll(m_ContentsType, Study)) {
        m_room = Room::Assessment;
        stages = {Study, Assessment};
    } else {
        m_room = Room::Classroom;
        stages = {Study};
        // The text can hold a backslash and an n as two characters; each such pair becomes a real
        // line break.
        m_keyExpression = QString(m_card->keyExpression).replace("\\n", "\n");
    }
    m_gauges.Init(m_ContentsType, stages, true);
}

void ReadyLearningUI::InitFriendRoomUI(ContentsType contentsType, const ThPacket::InRoom::FriendRoomInfoAck& ack) {
    m_friendRoom.Init(contentsType, ack, m_card);
}

void ReadyLearningUI::OnClickFree() {
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(m_ContentsType, nullptr, {});
}
