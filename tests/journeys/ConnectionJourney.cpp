/*
 * Drives the packet sender against a test server that is stopped, started or made to fail, and
 * checks what the learner sees meanwhile. The fixture launches the app and holds one counter that
 * the answer handler raises, so a test can tell a call completed once from one completed twice or
 * not at all.
 */
#include "core/AppConfig.h"
#include "engine/Device.h"
#include "net/PacketSender.h"
#include "protocol/Login.h"
#include "support/Journey.h"
#include "tables/StringTable.h"

namespace {

using namespace ThPacket::Login;

class Connection : public Journey {
protected:
    Connection() {
        app.launchBare();
        // Under Dev a refused call is tried several times before the box opens. Under LocalHost it
        // asks at once, which would break the timings below.
        AppConfig::Instance().ConnectType = PacketConst::ConnectType::Dev;
        PacketSender::SetSpinner(true);
    }

    // Declared before the handler, whose initializer takes its address, and so destroyed after it.
    QObject owner;
    int answers = 0;
    const Answer<CheckDeviceIDAck> count{&owner, [this] { ++answers; }};
};

TEST_F(Connection, ABlockingCallAsksToReconnectAfterSixTriesAndThenCompletesOnce) {
    app.server.stop();
    PacketSender::Send(CheckDeviceIDReq{}, count);
    // At a tenth of a second each, five tries are over by 0.5 and the sixth ends at 0.6, so 0.55
    // falls before the box and 0.65 after it.
    app.step(0.55); // Each try takes a tenth of a second.
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.step(0.1);
    EXPECT_EQ(app.waitForText("Popup_UGUI_MessageBox/tmp_Message", 0), StringTable::GetString("noti_21015"));
    app.screenshot("ReconnectBox", 3);
    EXPECT_EQ(app.findAll("Popup_UGUI_MessageBox").size(), 1);

    app.server.start();
    app.tapText("OK");
    app.step(6);
    EXPECT_EQ(answers, 1);
    // The tries made while the server was stopped never reached it, so only the one after the tap
    // is counted.
    EXPECT_EQ(app.server.count("CheckDeviceIDReq"), 1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_Spinner") || app.isShown("Popup_UGUI_MessageBox"));
}

// The box is a blocking call's own answer, whether it asks at once, as against the local server, or after the tries;
// the toast that says the game tries again by itself is for the calls in the background.
TEST_F(Connection, ARefusedBlockingCallShowsTheBoxAlone) {
    for (const auto type : {PacketConst::ConnectType::LocalHost, PacketConst::ConnectType::Dev}) {
        SCOPED_TRACE(int(type));
        AppConfig::Instance().ConnectType = type;
        // Without the reset, the second pass would find the first pass's answer and its wait would
        // end at once.
        answers = 0;
        app.server.stop();
        PacketSender::Send(CheckDeviceIDReq{}, count);
        app.waitFor("Popup_UGUI_MessageBox");
        app.step();
        EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
        EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24007")));

        app.server.start();
        app.tapText("OK");
        app.waitUntil([&] { return answers == 1; }, "the answer");
    }
}

TEST_F(Connection, AnAsynchronousCallShowsAToastAndIsSentAgainWithinFiveSeconds) {
    app.server.stop();
    PacketSender::SendAsync(CheckDeviceIDReq{}, count);
    app.screenshot("ConnectionToast");
    EXPECT_TRUE(app.showsText(StringTable::GetString("noti_24007")));
    EXPECT_FALSE(app.isShown("Popup_UGUI_Spinner"));

    app.server.start();
    app.step(4.55);
    EXPECT_EQ(answers, 1);
}

TEST_F(Connection, AnErrorStatusOpensOneQuitBoxEvenIfItsLogFailsToo) {
    // The status applies to the login call and to the log call that reports its failure, since
    // both paths lie under "/".
    app.server.inject("/", {.times = TestServer::Always, .status = 500});
    PacketSender::Send(CheckDeviceIDReq{}, count);
    app.step(11);
    // The exact list also shows that neither request was repeated during the eleven seconds.
    EXPECT_EQ(app.server.paths(), QStringList({"/Login/CheckDeviceIDReq", "/Log/ClientLogNtf"}));
    EXPECT_EQ(app.findAll("Popup_UGUI_MessageBox").size(), 1);
    app.tapText("OK");
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
}

} // namespace
