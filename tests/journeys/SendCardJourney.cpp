#include "collection/send/Popup_UGUI_SendCard.h"
#include "core/WallClock.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "lesson/engine/LearningInfo.h"
#include "model/HomeState.h"
#include "navigation/LoadLevelController.h"
#include "operations/InRoom.h"
#include "protocol/Asking.h"
#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"

namespace {

/// The computer's friend takes a minute over its turn.
constexpr double FriendsTurn = 61;

class SendCard : public Journey {
protected:
    void enterFriendRoom() {
        app.tap("bt_SendCard");
        app.tap(app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard"));
        app.waitFor("Popup_ReadyLearning1");
        app.step(0.1);
        if (app.isShown("Popup_UGUI_Preview")) {
            while (app.isShown("bt_Next"))
                app.tap("bt_Next");
            app.tap("bt_Confirm");
        }
    }
};

TEST_F(SendCard, AfterAFriendRoomTheLearnerSendsACardOnceAndTheRoomsNextLessonShowsIt) {
    signInAs(app, {.studied = 6});
    enterFriendRoom();
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    playToResult(app);
    app.tap("UIResult/bt_Continue");
    app.waitFor("Popup_UGUI_SendCard");
    const RoomInfoPtr played = BuildingInfo::Instance().LastEnterFriendRoomInfo;
    const QByteArray room = *played->roomGUID;
    EXPECT_EQ(app.waitForText("bt_Send"), "Send and go to the next friend");

    app.tap("bt_SentCard1");
    EXPECT_FALSE(app.waitForText("Popup_UGUI_SendCard/tmp_Sentence").isEmpty()) << "the card shows its sentence";
    const int chosen = *LearningInfo::Instance().AskingCardItems[1]->cardInfo->cardIndex;
    app.type("input_Message", "Good luck!");
    app.screenshot("SendCard");
    app.tap("bt_Send");
    app.back();                          // while the card flies
    app.waitFor("Popup_ReadyLearning1"); // the next friend room
    EXPECT_EQ(app.server.count("AskingReq"), 1) << "sent once";
    EXPECT_EQ(app.server.last<ThPacket::Asking::AskingReq>().cardIndex, chosen);
    EXPECT_NE(*BuildingInfo::Instance().LastEnterFriendRoomInfo->roomGUID, room);

    app.back();
    app.waitUntilGone("Popup_ReadyLearning1");
    // When the friend has had its turn, the room's next lesson begins with the card that was sent.
    WallClock::advance(FriendsTurn);
    LoadLevelController::LoadLevelBuilding();
    app.waitForHome();
    std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck> next;
    Packet::InRoom::FriendRoomInfoReq(
        room, Answer<ThPacket::InRoom::FriendRoomInfoAck>::permanent([&](const auto& answer) { next = answer; }));
    app.waitUntil([&] { return next != nullptr; }, "the room");
    ASSERT_TRUE(next->resultData);
    EXPECT_EQ(*next->chatMessage, "Good luck!");
    Popup_ReadyLearning1::Create(RoomType::FriendRoom, played, {}, next);
    app.waitFor("Popup_SendedCardDetail");
    EXPECT_EQ(app.waitForText("SentCard/tmp_Number"), QString::number(chosen));
    app.screenshot("SentCardDetail");
    app.tap("Popup_SendedCardDetail/bt_Ok");
    app.waitUntilGone("Popup_SendedCardDetail");
}

} // namespace
