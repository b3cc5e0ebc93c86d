/*
 * Passes requests from home, links, lesson results and ended reviews on to the popups of this
 * folder and the list of recommended courses, keeping no state of its own. Popup_ReadyLearning1 is
 * opened through its static Create, while Popup_LibrarySettings is created first and then filled
 * by whichever form of Init the arguments select.
 */
#include "courses/start/LessonDoors.h"

#include "courses/catalogue/recommend/Popup_RecommendCourseList.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "protocol/InRoom.h"
#include "ui/popup/PopupCreator.h"

void LessonDoors::openClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& answer) {
    Popup_ReadyLearning1::Create(RoomType::Classroom, nullptr, nullptr, answer);
}

void LessonDoors::openFriendRoom(const RoomInfoPtr& room,
                                 const std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck>& answer) {
    Popup_ReadyLearning1::Create(RoomType::FriendRoom, room, nullptr, answer);
}

void LessonDoors::openReviewRoom() {
    // With no answer passed along, Create asks the server itself.
    Popup_ReadyLearning1::Create(RoomType::ReviewRoom);
}

bool LessonDoors::isReadyPopupOpen() const {
    return Popup_ReadyLearning1::Exists();
}

void LessonDoors::openReviewSettings(ContentsType contentsType, const QList<BasicCardInfoPtr>& cards) {
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(contentsType, nullptr, cards);
}

void ReviewDoors::openCard(const BasicCardInfoPtr& card, const std::shared_ptr<ThPacket::Message>& room) {
    // A list of one card sets both ends of the range to it: card 12 gives 12 to 12.
    PopupCreator::CreatePopup<Popup_LibrarySettings>(room)->Init(card->contentsType, nullptr, {card});
}

void ReviewDoors::openCards(const QList<BasicCardInfoPtr>& cards, Reason reason) {
    // Any reason but Forgotten counts as about to be forgotten.
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(cards, reason == Reason::Forgotten);
}

void ResultDoors::offerNextCard(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& answer) {
    Popup_ReadyLearning1::Create(RoomType::Classroom, nullptr, nullptr, answer);
}

void ResultDoors::openRecommendedCourses() {
    Popup_RecommendCourseList::Create();
}

void ReviewReturns::openReadyPopup(const std::shared_ptr<Card>& card) {
    // The card is used only if Create ends up opening the settings, whose range is then set on it.
    Popup_ReadyLearning1::Create(RoomType::ReviewRoom, {}, card);
}

void ReviewReturns::openSettings(const QList<BasicCardInfoPtr>& cards, bool areForgotten) {
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(cards, areForgotten);
}

void ReviewReturns::openSettings(ContentsType contentsType) {
    PopupCreator::CreatePopup<Popup_LibrarySettings>()->Init(true, contentsType, nullptr, false);
}
