#include "net/PacketSender.h"

#include "core/AppConfig.h"
#include "engine/Http.h"
#include "net/ClientLog.h"
#include "net/NormalPacket.h"
#include "net/PacketFeedback.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/User.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace {

using namespace ThPacket::Login;
using PacketConst::ConnectType;

struct Feedback : PacketFeedback {
    void openSpinner(double) override { spins = true; }
    void removeSpinner() override { spins = false; }
    void openReconnectBox(Callback<> resend) override { boxes.append(resend); }
    void OnWebException(const HttpResponse&, const QString&) override { ++failures; }

    bool spins = false;
    QList<Callback<>> boxes;
    int failures = 0;
};

class Sending : public EngineTest {
protected:
    Sending() {
        AppConfig::Instance().IPAdress = server.url();
        AppConfig::Instance().ConnectType = ConnectType::Dev;
        PacketSender::SetSpinner(true);
    }

    /// Notes the frame of each answer.
    template <class Ack = CheckDeviceIDAck>
    Answer<Ack> note() {
        return {&owner, [this] { answers.append(GameClock::frameCount()); }};
    }

    /// Sends a call in the background that the server tells apart by its id.
    void send(const char* id) { PacketSender::SendAsync(CheckDeviceIDReq{.deviceID = QString(id)}, note()); }
    /// A call that its screen waits on, which counts the failures that come back to it in `failures`.
    void sendOrFail(const char* id, int& failures) {
        PacketSender::SendAsyncOrFail(CheckDeviceIDReq{.deviceID = QString(id)}, note(),
                                      {&owner, [&failures](const Callback<>&) { ++failures; }});
    }
    /// The next learner signs in, with the server well again: the one call sent before is neither sent again nor
    /// answered, nor does its screen hear of its failure.
    void expectNotSentAgainAfterSignIn(const int& failures) {
        server.heal();
        signIn();
        step(7);
        EXPECT_EQ(server.count("CheckDeviceIDReq"), 1) << "it is not sent again in the next learner's session";
        EXPECT_EQ(failures, 0);
        EXPECT_TRUE(answers.isEmpty());
    }

    /// The ids of those calls, in the order in which the server received them, each try counted.
    QStringList arrivals() const {
        QStringList ids;
        for (const CheckDeviceIDReq& sent : server.received<CheckDeviceIDReq>())
            ids.append(*sent.deviceID);
        return ids;
    }

    static void signIn() {
        PacketSender::Send_1Frame(AuthenticationReq{.deviceID = "device", .loginType = LoginType::Guest},
                                  Answer<AuthenticationAck>());
    }

    static void unpack(const AccountDataAck_Bin& packed, AccountDataAck& ack) {
        ProtocolUtil(packed.accountData).GetAccountDataAck(ack);
    }

    TestServer server;
    Plugs plugs;
    Feedback& feedback = plugs.add<Feedback>();
    QObject owner;
    QList<qint64> answers;
};

TEST_F(Sending, BlockingAndAsynchronousCallsShareTheSessionUntilTheJarIsEmptied) {
    signIn();
    QString nickname;
    const auto keepName = [&](const auto& ack) { nickname = *ack->memberItem->nickname; };
    PacketSender::Send_Bin(AccountDataReq{}, &unpack, {&owner, keepName});
    step(0.09);
    EXPECT_TRUE(feedback.spins && nickname.isEmpty());
    step(0.02);
    EXPECT_EQ(nickname, "Guest1001");
    EXPECT_FALSE(feedback.spins);

    PacketSender::SendAsync(EmailAddressReq{}, note<EmailAddressAck>());
    step(0.1);
    Http::clearCookies();
    PacketSender::SendAsync(EmailAddressReq{}, note<EmailAddressAck>());
    step(11);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(feedback.failures, 1) << "an error status is not tried again";
}

TEST_F(Sending, AnswersComeOneAFrameAndNotToAnOwnerThatIsGone) {
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(0.1);
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[1], answers[0] + 1);

    PacketSender::SendAsync(CheckDeviceIDReq{},
                            Answer<CheckDeviceIDAck>(std::make_unique<QObject>().get(), [] { ADD_FAILURE(); }));
    EXPECT_TRUE(feedback.spins);
    step(0.1);
    EXPECT_FALSE(feedback.spins);
}

/// A call sent without the spinner that is answered first leaves the spinner to the call that asked for it.
TEST_F(Sending, TheSpinnerStaysWhileACallThatAskedForItWaits) {
    signIn();
    waitsForBackgroundWork = false;
    speedLimit = 1;
    server.inject("CheckDeviceIDReq", {.delayMs = 60'000});
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    PacketSender::SetSpinner(false);
    PacketSender::SendAsync(EmailAddressReq{}, note<EmailAddressAck>());
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 1; }));
    step(1);
    EXPECT_TRUE(feedback.spins) << "the guarded call is still out";

    server.heal();
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 2; }));
    step(0.1);
    EXPECT_FALSE(feedback.spins);
}

/// A call that holds its screen puts the spinner up again while its retry is on the way, though not between the tries;
/// a plain call's retry goes without it.
TEST_F(Sending, ACallThatHoldsItsScreenSpinsAgainWhileItsRetryIsOnTheWay) {
    signIn();
    waitsForBackgroundWork = false;
    speedLimit = 1;
    for (const bool holds : {false, true}) {
        SCOPED_TRACE(holds ? "holding" : "plain");
        answers.clear();
        const int sent = server.count("CheckDeviceIDReq");
        server.inject("CheckDeviceIDReq", {.cutsOff = true});
        if (holds)
            PacketSender::SendAsyncHolding(CheckDeviceIDReq{}, note());
        else
            PacketSender::SendAsync(CheckDeviceIDReq{}, note());
        ASSERT_TRUE(stepUntil([&] { return feedback.failures == (holds ? 2 : 1); }));
        step(0.1);
        EXPECT_FALSE(feedback.spins) << "touches pass between the tries";

        server.inject("CheckDeviceIDReq", {.delayMs = 60'000});
        ASSERT_TRUE(stepUntil([&] { return server.count("CheckDeviceIDReq") == sent + 2; }));
        step(1);
        EXPECT_EQ(feedback.spins, holds) << "while the retry is on the way";
        server.heal();
        ASSERT_TRUE(stepUntil([&] { return answers.size() == 1; }));
        step(0.1);
        EXPECT_FALSE(feedback.spins);
    }
}

/// Offline a retry sends nothing, so nothing would ever answer it: a holding call's spinner does not come up for it.
TEST_F(Sending, ARetryThatFindsTheGameOfflineLeavesNoSpinnerUp) {
    signIn();
    waitsForBackgroundWork = false;
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    PacketSender::SendAsyncHolding(CheckDeviceIDReq{}, note());
    ASSERT_TRUE(stepUntil([&] { return NormalPacket::Instance().isRetrying() && !feedback.spins; }));
    const int sent = server.count("CheckDeviceIDReq");
    AppConfig::Instance().ConnectType = ConnectType::NotConnect;
    step(12);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), sent);
    EXPECT_FALSE(feedback.spins);
}

/// The same request fails twice: the second waits for the first's retry and takes its answer, unless it books
/// something each time, as a spend, when it goes again under its own id. Either way each caller hears an answer.
TEST_F(Sending, ACallThatFailedWhileTheSameWaitsIsAnsweredAndAFailedLogIsDropped) {
    for (const bool books : {false, true}) {
        SCOPED_TRACE(books ? "booking" : "read");
        const int sentBefore = server.count("CheckDeviceIDReq");
        feedback.failures = 0;
        QList<bool> filled;
        QSet<const void*> answerObjects;
        server.inject("/", {.times = books ? 2 : 3, .cutsOff = true});
        for (int twice = 0; twice < 2; ++twice) {
            const Answer<CheckDeviceIDAck> keep{&owner, [&](const auto& ack) {
                                                    filled.append(ack->loginType.isSet());
                                                    answerObjects.insert(&*ack);
                                                }};
            if (books)
                PacketSender::SendAsyncBooking(CheckDeviceIDReq{}, keep);
            else
                PacketSender::SendAsync(CheckDeviceIDReq{}, keep);
        }
        if (!books)
            clientLog("Trouble \n", ClientLogType::Error);
        step(16);
        EXPECT_EQ(feedback.failures, 2);
        EXPECT_EQ(filled, QList<bool>({true, true}));
        EXPECT_EQ(answerObjects.size(), 2) << "each caller has the answer in its own answer object";
        const QByteArrayList ids = server.requestIds("CheckDeviceIDReq").mid(sentBefore);
        EXPECT_EQ(ids.size(), books ? 4 : 3);
        EXPECT_EQ(QSet(ids.begin(), ids.end()).size(), 2);
    }
    EXPECT_EQ(server.count("ClientLogNtf"), 1);
    EXPECT_EQ(*server.last<ThPacket::Log::ClientLogNtf>().message, "Trouble");
}

/// A poll that fails while the same poll waits hears only that the waiting one's answer has come, after that one's
/// caller has had it: the news that it brings comes once. Each poll's call is settled by that answer, whether or not
/// anything runs when it comes.
TEST_F(Sending, APollThatTookTheWaitingOnesAnswerHearsOnlyThatItCame) {
    for (const bool hearsIt : {true, false}) {
        SCOPED_TRACE(hearsIt ? "it runs something when it comes" : "nothing runs when it comes");
        server.inject("CheckDeviceIDReq", {.times = 2, .cutsOff = true});
        answers.clear();
        feedback.failures = 0;
        server.forgetRequests();
        QList<qint64> joined;
        QSet<QByteArray> settledOnceAnswered;
        const QMetaObject::Connection settling =
            QObject::connect(&NormalPacket::Instance(), &NormalPacket::settled, &owner, [&](const QByteArray& id) {
                if (!answers.isEmpty())
                    settledOnceAnswered.insert(id);
            });
        PacketSender::SendAsyncPoll(CheckDeviceIDReq{}, note());
        ASSERT_TRUE(stepUntil([&] { return feedback.failures == 1; }));
        Callback<> came;
        if (hearsIt)
            came = {&owner, [&joined] { joined.append(GameClock::frameCount()); }};
        PacketSender::SendAsyncPoll(CheckDeviceIDReq{}, note(), came);
        step(7);
        QObject::disconnect(settling);
        ASSERT_EQ(answers.size(), 1);
        ASSERT_EQ(joined.size(), hearsIt ? 1 : 0);
        if (hearsIt)
            EXPECT_GT(joined[0], answers[0]);
        EXPECT_EQ(server.count("CheckDeviceIDReq"), 3) << "the second is not sent again";
        EXPECT_EQ(settledOnceAnswered.size(), 1) << "the second poll's call settles after the first's answer";
    }
}

/// One that takes the waiting call's answer hears the refusal that it is there for, and no second report of another.
TEST_F(Sending, ACallThatTookTheWaitingOnesAnswerHearsItsRefusal) {
    using ThPacket::User::ChangeUserOptionNtf;
    signIn();
    for (const int status : {403, 500}) {
        SCOPED_TRACE(status);
        feedback.failures = 0;
        int forbidden = 0;
        server.inject("ChangeUserOptionNtf", {.times = 2, .cutsOff = true});
        for (int twice = 0; twice < 2; ++twice) {
            PacketSender::SendAsync(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true}, {},
                                    {&owner, [&forbidden] { ++forbidden; }});
        }
        ASSERT_TRUE(stepUntil([&] { return feedback.failures == 2; }));
        server.inject("ChangeUserOptionNtf", {.status = status});
        step(6);
        EXPECT_EQ(forbidden, status == 403 ? 2 : 0);
        EXPECT_EQ(feedback.failures, status == 403 ? 2 : 3);
    }
    EXPECT_EQ(server.count("ChangeUserOptionNtf"), 6) << "the second of each pair is not sent again";
}

/// A notice followed to its end hears of it once, however it ends: taken, or refused by an error status, which is
/// reported once for the pair; not while a failure on the way has it waiting to be tried again.
TEST_F(Sending, ATrackedNoticeHearsOfItsEndButNotOfAFailureThatHasItTriedAgain) {
    using ThPacket::User::ChangeUserOptionNtf;
    signIn();
    for (const int status : {0, 403, 500}) {
        SCOPED_TRACE(status);
        feedback.failures = 0;
        int finished = 0;
        server.inject("ChangeUserOptionNtf", {.times = 2, .cutsOff = true});
        for (int twice = 0; twice < 2; ++twice) {
            PacketSender::SendAsyncTracked(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true},
                                           {&owner, [&finished] { ++finished; }});
        }
        ASSERT_TRUE(stepUntil([&] { return feedback.failures == 2; }));
        EXPECT_EQ(finished, 0);
        if (status != 0)
            server.inject("ChangeUserOptionNtf", {.status = status});
        step(6);
        EXPECT_EQ(finished, 2);
        EXPECT_EQ(feedback.failures, status == 0 ? 2 : 3);
    }
}

/// The waiting call goes again, and while it is on its way the same request fails once more and takes its place in the
/// queue; then the waiting one fails too, and waits behind the newer: the one that took its answer waits there with it.
TEST_F(Sending, ThoseThatTookAWaitingCallsAnswerFollowItBehindTheOneThatTookItsPlace) {
    waitsForBackgroundWork = false;
    speedLimit = 10;
    server.inject("CheckDeviceIDReq", {.times = 2, .cutsOff = true});
    send("same");
    send("same");
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 2; }));
    server.inject("CheckDeviceIDReq", {.delayMs = 1'000, .cutsOff = true});
    ASSERT_TRUE(stepUntil([&] { return server.count("CheckDeviceIDReq") == 3; })) << "the first is on its way again";
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("same");
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 4; }));
    EXPECT_TRUE(stepUntil([&] { return answers.size() == 3; }, 30)) << "each of the three callers hears the answer";
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 5);
    EXPECT_FALSE(NormalPacket::Instance().isRetrying());
}

/// Those that took a waiting call's answer are let go with it, at a sign-out or when a newer setting of the same thing
/// takes its place, and are not heard. A setting that fails while a plain call of the same request waits takes the
/// plain one's place, so the newer setting drops them as well, and the older value does not come back after it.
TEST_F(Sending, ThoseThatTookAWaitingCallsAnswerAreLetGoWithIt) {
    using ThPacket::User::ChangeUserOptionNtf;
    signIn();
    const auto setTts = [](bool isOn) {
        PacketSender::SendAsyncSetting(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = isOn}, "tts");
    };
    const struct {
        const char* dropsIt;
        std::function<void()> drop;
    } drops[] = {{"sign-out", [] { NormalPacket::Instance().DropRetries(); }},
                 {"newer setting", [&] { setTts(false); }}};
    for (const auto& d : drops) {
        for (const bool settingFailsFirst : {true, false}) {
            SCOPED_TRACE(std::string(d.dropsIt) + (settingFailsFirst ? ", the setting failed first" : ", plain first"));
            const int failuresBefore = feedback.failures;
            server.inject("ChangeUserOptionNtf", {.times = 2, .cutsOff = true});
            const auto heldByCaller = std::make_shared<int>();
            int heard = 0;
            const auto sendPlain = [&] {
                PacketSender::SendAsync(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true},
                                        {&owner, [&heard, heldByCaller] { ++heard; }});
            };
            // Each fails before the next is sent, so that they come back in this order.
            for (int nth = 0; nth < 2; ++nth) {
                if ((nth == 0) == settingFailsFirst)
                    setTts(true);
                else
                    sendPlain();
                ASSERT_TRUE(stepUntil([&] { return feedback.failures == failuresBefore + nth + 1; }));
            }
            d.drop();
            step(6);
            EXPECT_EQ(heard, 0);
            EXPECT_EQ(heldByCaller.use_count(), 1) << "its call is let go";
        }
    }
    EXPECT_EQ(server.count("ChangeUserOptionNtf"), 10) << "no waiting one is sent again";
    EXPECT_FALSE(*server.last<ChangeUserOptionNtf>().enable) << "the newer setting is the last that the server has";
}

/// With nothing to drop them, a setting and a plain call of the same request that both failed go again as one, in
/// either order of their failures, and the plain call's caller hears the answer once.
TEST_F(Sending, ASettingAndAPlainCallThatBothFailedGoAgainAsOneAndTheCallerHearsItOnce) {
    using ThPacket::User::ChangeUserOptionNtf;
    signIn();
    for (const bool settingFailsFirst : {true, false}) {
        SCOPED_TRACE(settingFailsFirst ? "the setting failed first" : "plain first");
        const int failuresBefore = feedback.failures;
        const int sentBefore = server.count("ChangeUserOptionNtf");
        server.inject("ChangeUserOptionNtf", {.times = 2, .cutsOff = true});
        int heard = 0;
        for (int nth = 0; nth < 2; ++nth) {
            if ((nth == 0) == settingFailsFirst)
                PacketSender::SendAsyncSetting(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true}, "tts");
            else
                PacketSender::SendAsync(ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true},
                                        {&owner, [&heard] { ++heard; }});
            ASSERT_TRUE(stepUntil([&] { return feedback.failures == failuresBefore + nth + 1; }));
        }
        ASSERT_TRUE(stepUntil([&] { return heard > 0; }, 30));
        step(6);
        EXPECT_EQ(heard, 1);
        EXPECT_EQ(server.count("ChangeUserOptionNtf") - sentBefore, 3) << "the two go again as one";
        EXPECT_FALSE(NormalPacket::Instance().isRetrying());
    }
}

TEST_F(Sending, TwoFailedCallsOfOneOperatorAreBothSentAgain) {
    server.inject("/", {.times = 2, .cutsOff = true});
    PacketSender::SendAsync(CheckDeviceIDReq{.deviceID = QString("first")}, note());
    PacketSender::SendAsync(CheckDeviceIDReq{.deviceID = QString("second")}, note());
    step(11);
    EXPECT_EQ(feedback.failures, 2);
    EXPECT_EQ(answers.size(), 2);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 4);
    // A call keeps its id when it is sent again; another call has its own.
    const QByteArrayList ids = server.requestIds("CheckDeviceIDReq");
    EXPECT_EQ(QSet(ids.begin(), ids.end()).size(), 2);
    EXPECT_EQ(ids.count(ids.first()), 2);
}

/// From a call's first failure until it is answered it is being tried again, on its way again included; not while it
/// is merely on its way, nor after a sign-out.
TEST_F(Sending, ACallIsBeingTriedAgainFromItsFailureUntilItsAnswer) {
    const NormalPacket& packets = NormalPacket::Instance();
    waitsForBackgroundWork = false;
    speedLimit = 10;
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("first");
    EXPECT_FALSE(packets.isRetrying());
    ASSERT_TRUE(stepUntil([&] { return packets.isRetrying(); }));
    server.inject("CheckDeviceIDReq", {.answerDelayMs = 2'000});
    ASSERT_TRUE(stepUntil([&] { return server.count("CheckDeviceIDReq") == 2; }));
    step(1);
    EXPECT_TRUE(packets.isRetrying()) << "on its way again";
    ASSERT_TRUE(stepUntil([&] { return !answers.isEmpty(); }, 60));
    EXPECT_FALSE(packets.isRetrying());

    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("second");
    ASSERT_TRUE(stepUntil([&] { return packets.isRetrying(); }));
    NormalPacket::Instance().DropRetries();
    EXPECT_FALSE(packets.isRetrying());
}

/// A call that fails again keeps its place, and those behind it wait: they reach the server in the order in which they
/// were first sent, also where the later one failed first while the earlier was still on the way.
TEST_F(Sending, CallsSentAgainReachTheServerInTheOrderInWhichTheyWereFirstSent) {
    server.inject("/", {.times = 3, .cutsOff = true});
    send("first");
    step(0.1);
    send("second");
    step(16);
    EXPECT_EQ(arrivals(), (QStringList{"first", "second", "first", "first", "second"}));

    // The first fails only once the second has failed and waited longer than a retry's interval.
    server.forgetRequests();
    waitsForBackgroundWork = false;
    speedLimit = 10;
    server.inject("CheckDeviceIDReq", {.delayMs = 1'000, .cutsOff = true});
    send("first");
    ASSERT_TRUE(stepUntil([&] { return server.count("CheckDeviceIDReq") == 1; }));
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("second");
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 4; }, 60));
    EXPECT_EQ(arrivals(), (QStringList{"first", "second", "first", "second"}));
}

/// A call that fails each time it goes while other calls are answered keeps its place for some tries only: those
/// behind it are not held back for ever. While none is answered, as in a tunnel, the order holds however long it lasts.
TEST_F(Sending, ACallThatAlwaysFailsGivesWayToThoseBehindItButNotInATunnel) {
    server.inject("/", {.times = 9, .cutsOff = true});
    send("first");
    step(0.1);
    send("second");
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 2; }, 90));
    EXPECT_LT(arrivals().lastIndexOf("first"), arrivals().lastIndexOf("second")) << testing::PrintToString(arrivals());

    signIn();
    server.forgetRequests();
    server.inject("CheckDeviceIDReq", {.times = TestServer::Always, .cutsOff = true});
    server.inject("EmailAddressReq", {.cutsOff = true});
    send("doomed");
    step(0.1);
    PacketSender::SendAsync(EmailAddressReq{}, note<EmailAddressAck>());
    // The learner goes on playing: each blocking call sends the waiting first, and is answered itself.
    for (int play = 0; play < 4 && answers.size() < 3; ++play) {
        step(6);
        signIn();
    }
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 3; }, 30)) << "the second is sent again and answered";
}

/// A call that sets something fails, and a newer one of the same thing goes: the older is not sent again after it,
/// whether it was waiting for its retry or failed only once the newer had gone. Another thing's call still is.
TEST_F(Sending, OfTheCallsThatSetOneThingOnlyTheNewestIsSentAgain) {
    using ThPacket::User::ChangeUserOptionNtf;
    using enum UserOptionFlag;
    signIn();
    waitsForBackgroundWork = false;
    speedLimit = 1;
    const auto set = [](UserOptionFlag option, bool isOn) {
        PacketSender::SendAsyncSetting(ChangeUserOptionNtf{.type = option, .enable = isOn},
                                       QByteArray::number(int(option)));
    };
    const auto timesSent = [this](UserOptionFlag option, bool isOn) {
        return std::ranges::count_if(server.received<ChangeUserOptionNtf>(), [&](const ChangeUserOptionNtf& sent) {
            return *sent.type == option && *sent.enable == isOn;
        });
    };
    server.inject("ChangeUserOptionNtf", {.delayMs = 500, .cutsOff = true});
    set(StudyPastMode, false);
    ASSERT_TRUE(stepUntil([&] { return server.count("ChangeUserOptionNtf") == 1; }));
    set(StudyPastMode, true);
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 1; }));
    step(6);
    EXPECT_EQ(timesSent(StudyPastMode, false), 1) << "it failed after the newer had gone";

    server.inject("ChangeUserOptionNtf", {.times = 2, .cutsOff = true});
    set(PushMessage, false);
    set(TTS, false);
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 3; }));
    set(PushMessage, true);
    step(6);
    EXPECT_EQ(timesSent(PushMessage, false), 1) << "it was waiting for its retry";
    EXPECT_EQ(timesSent(TTS, false), 2) << "another thing's call is sent again";
    EXPECT_EQ(server.count("ChangeUserOptionNtf"), 6);
}

TEST_F(Sending, CallsWaitingForTheirRetryGoBeforeABlockingOne) {
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(0.1);
    ASSERT_EQ(feedback.failures, 1);

    signIn();
    const QString waiting = TestServer::pathOf(CheckDeviceIDReq::operation);
    EXPECT_EQ(server.paths(), (QStringList{waiting, waiting, TestServer::pathOf(AuthenticationReq::operation)}));
    step(0.1);
    EXPECT_EQ(answers.size(), 1) << "its answer still comes";
    step(6);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2) << "it is not sent again after that";
}

/// While nobody is signed in whose it may be, a waiting call goes neither by itself nor before a blocking call, and
/// it goes again once its learner is back.
TEST_F(Sending, AHeldCallWaitsUnsentUntilItsLearnerIsBack) {
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("waiting");
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 1; }));
    NormalPacket::Instance().HoldRetries();
    EXPECT_FALSE(NormalPacket::Instance().isRetrying()) << "nothing is tried while they are held";
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("failed while held");
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 2; }));
    step(12);
    PacketSender::Send(LoginTypesWithDeviceIDReq{}, note<LoginTypesWithDeviceIDAck>());
    step(1);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2) << "each once, neither again";
    EXPECT_EQ(answers.size(), 1) << "the blocking call alone";
    NormalPacket::Instance().ResumeRetries();
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 3; }));
    EXPECT_EQ(arrivals(), QStringList({"waiting", "failed while held", "waiting", "failed while held"}));
}

/// The held calls are kept apart while another account plays, whose own calls go again as usual; one of the away
/// learner's that was on its way and fails then joins them. They go once their learner is back.
TEST_F(Sending, HeldCallsKeptApartWaitForTheirLearnerWhileAnotherAccountsCallsGo) {
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("held");
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 1; }));
    NormalPacket::Instance().HoldRetries();
    server.inject("CheckDeviceIDReq", {.delayMs = 500, .cutsOff = true});
    send("on the way");
    NormalPacket::Instance().SetAsideRetries();
    ASSERT_TRUE(stepUntil([&] { return feedback.failures == 2; }));
    server.inject("CheckDeviceIDReq", {.cutsOff = true});
    send("the other account's");
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 1; }, 20));
    step(12);
    EXPECT_EQ(arrivals(), QStringList({"held", "on the way", "the other account's", "the other account's"}));

    NormalPacket::Instance().DropRetries(); // the other account signs out
    NormalPacket::Instance().TakeBackSetAside();
    ASSERT_TRUE(stepUntil([&] { return answers.size() == 3; }, 20));
    EXPECT_EQ(arrivals().mid(4), QStringList({"held", "on the way"}));
    NormalPacket::Instance().DropSetAside();
}

/// An earlier call sent again is still on its way when a blocking one goes: the later ones wait for it, since it goes
/// before them if it fails.
TEST_F(Sending, ASignOutDropsTheCallsWaitingForTheirRetryAndThoseOnTheWay) {
    server.inject("CheckDeviceIDReq", {.times = 2, .cutsOff = true});
    PacketSender::SendAsync(CheckDeviceIDReq{.deviceID = QString("waiting")}, note());
    step(0.1);
    ASSERT_EQ(feedback.failures, 1);
    PacketSender::SendAsync(CheckDeviceIDReq{.deviceID = QString("on the way")}, note());
    NormalPacket::Instance().DropRetries();
    step(11);
    EXPECT_EQ(feedback.failures, 2);

    signIn();
    step(6);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2) << "neither is sent again in the next learner's session";
    EXPECT_TRUE(answers.isEmpty());
}

/// A call whose screen waits on it is sent again itself, but not one that was on the way at a sign-out: its failure
/// is not the next learner's to hear of, nor to send again.
TEST_F(Sending, ASignOutDropsACallThatItsScreenWaitsOnThatWasOnTheWay) {
    server.inject("CheckDeviceIDReq", {.times = TestServer::Always, .cutsOff = true});
    int failures = 0;
    sendOrFail("on the way", failures);
    NormalPacket::Instance().DropRetries();
    step(0.1);

    expectNotSentAgainAfterSignIn(failures);
    EXPECT_EQ(feedback.failures, 0) << "nor is its failure shown";
}

TEST_F(Sending, ASignOutDuringThePauseBeforeAResendDropsTheResend) {
    server.inject("CheckDeviceIDReq", {.times = TestServer::Always, .status = 500});
    int failures = 0;
    sendOrFail("failed once", failures);
    step(0.1);
    ASSERT_EQ(server.count("CheckDeviceIDReq"), 1) << "failed, and waiting to be sent again";
    NormalPacket::Instance().DropRetries();

    expectNotSentAgainAfterSignIn(failures);
}

// The failure has come back, but its caller hears of it only a frame later: a sign-out in between drops it all the
// same.
TEST_F(Sending, ASignOutBetweenAFailuresArrivalAndItsDeliveryDropsTheResend) {
    server.inject("CheckDeviceIDReq", {.times = TestServer::Always, .status = 500});
    int failures = 0;
    sendOrFail("failed on arrival", failures);
    QObject signOut;
    QObject::connect(&NormalPacket::Instance(), &NormalPacket::ended, &signOut, [&] {
        NormalPacket::Instance().DropRetries();
        signOut.disconnect();
    });
    step(0.1);
    ASSERT_EQ(server.count("CheckDeviceIDReq"), 1);

    expectNotSentAgainAfterSignIn(failures);
}

TEST_F(Sending, ABlockingCallSendsAWaitingCallWhoseAnswerCannotBeReadOnlyOnce) {
    server.replace("CheckDeviceIDReq", "rubbish");
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(0.1);
    ASSERT_EQ(server.count("CheckDeviceIDReq"), 1);

    signIn();
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2);
    EXPECT_EQ(server.count("AuthenticationReq"), 1);

    // The next learner's call of the same kind goes back to the queue as well, and is tried again once the server
    // is well.
    NormalPacket::Instance().DropRetries();
    signIn();
    server.forgetRequests();
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(0.1);
    signIn();
    ASSERT_EQ(server.count("CheckDeviceIDReq"), 2);
    server.heal();
    step(6);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 3);
    EXPECT_EQ(answers.size(), 1);
}

TEST_F(Sending, ABlockingCallRefusedWithAnErrorStatusIsReportedOnceAndNotSentAgain) {
    server.inject("CheckDeviceIDReq", {.times = TestServer::Always, .status = 500});
    PacketSender::Send(CheckDeviceIDReq{}, note());
    step(2);
    PacketSender::Send_1Frame(CheckDeviceIDReq{}, note());
    step(2);
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2);
    EXPECT_EQ(feedback.failures, 2) << "one report, and so one box, for each call";
    EXPECT_TRUE(feedback.boxes.isEmpty());
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(feedback.spins);
}

// The refusal of too many from this address for a while, as of passwords, goes to the call that the server counts so,
// and to no call that may be forbidden: the server says the same of too many connections, which is no lost right.
TEST_F(Sending, OnlyACallThatTheServerCountsHearsOfTooManyTries) {
    const struct {
        int status;
        bool isCounted;
        int heard;
    } cases[] = {{429, true, 1}, {403, true, 0}, {429, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << c.isCounted);
        const int failuresBefore = feedback.failures;
        int heard = 0;
        const Callback<> hear{&owner, [&heard] { ++heard; }};
        server.inject("CheckDeviceIDReq", {.times = 1, .status = c.status});
        if (c.isCounted)
            PacketSender::SendLimited(CheckDeviceIDReq{}, note(), hear);
        else
            PacketSender::Send(CheckDeviceIDReq{}, note(), hear);
        step(2);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(feedback.failures - failuresBefore, 1 - c.heard) << "the box that closes the game";
        EXPECT_TRUE(answers.isEmpty());
    }
}

// A call that the learner may find forbidden, as past a limit, hears of that refusal itself; another refusal of it
// still opens the box that closes the game.
TEST_F(Sending, ABlockingCallThatCanBeForbiddenHearsOfThatRefusalAloneAndNoBoxOpens) {
    for (const int status : {403, 400}) {
        SCOPED_TRACE(status);
        const int failuresBefore = feedback.failures;
        int forbidden = 0;
        server.inject("CheckDeviceIDReq", {.times = 1, .status = status});
        PacketSender::Send(CheckDeviceIDReq{}, note(), {&owner, [&forbidden] { ++forbidden; }});
        step(2);
        EXPECT_EQ(forbidden, status == 403 ? 1 : 0);
        EXPECT_EQ(feedback.failures - failuresBefore, status == 403 ? 0 : 1);
        EXPECT_TRUE(answers.isEmpty());
    }
    EXPECT_EQ(server.count("CheckDeviceIDReq"), 2) << "neither is sent again";
}

// So does a setting in the background that the learner may no longer make; one refused after a sign-out runs nothing.
// A setting sent without `forbidden` still opens the box for that refusal.
TEST_F(Sending, ASettingThatCanBeForbiddenHearsOfThatRefusalAloneAndNoBoxOpens) {
    using ThPacket::User::ChangeUserOptionNtf;
    signIn();
    const struct {
        int status;
        bool signsOut;
        bool canBeForbidden;
        int forbidden;
        int failures;
    } cases[] = {
        {403, false, true, 1, 0}, {400, false, true, 0, 1}, {403, true, true, 0, 0}, {403, false, false, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.status << c.signsOut << c.canBeForbidden);
        const int failuresBefore = feedback.failures;
        int forbidden = 0;
        int taken = 0;
        server.inject("ChangeUserOptionNtf", {.times = 1, .status = c.status});
        PacketSender::SendAsyncSetting(
            ChangeUserOptionNtf{.type = UserOptionFlag::TTS, .enable = true}, {}, {&owner, [&taken] { ++taken; }},
            c.canBeForbidden ? Callback<>{&owner, [&forbidden] { ++forbidden; }} : Callback<>{});
        if (c.signsOut)
            NormalPacket::Instance().DropRetries();
        step(2);
        EXPECT_EQ(forbidden, c.forbidden);
        EXPECT_EQ(feedback.failures - failuresBefore, c.failures);
        EXPECT_EQ(taken, 0);
    }
    EXPECT_EQ(server.count("ChangeUserOptionNtf"), 4) << "none is sent again";
}

TEST_F(Sending, TheReconnectBoxKeepsItsOwnCall) {
    server.inject("CheckDeviceIDReq", {.times = 6 + 5, .cutsOff = true});
    PacketSender::Send(CheckDeviceIDReq{}, note());
    step(2);
    ASSERT_EQ(feedback.boxes.size(), 1);
    feedback.boxes.last()();
    step(2);
    ASSERT_EQ(feedback.boxes.size(), 2);
    EXPECT_EQ(feedback.failures, 6 + 5);

    signIn();
    feedback.boxes.last()();
    step(2);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(server.count("AuthenticationReq"), 1);
    const QByteArrayList ids = server.requestIds("CheckDeviceIDReq");
    EXPECT_EQ(ids.count(ids.first()), 6 + 5 + 1) << "the box's resends are the same call";
}

TEST_F(Sending, LocalHostAsksAtOnceAndOfflineSendsNothing) {
    server.stop();
    AppConfig::Instance().ConnectType = ConnectType::LocalHost;
    PacketSender::Send_1Frame(CheckDeviceIDReq{}, note());
    EXPECT_EQ(feedback.boxes.size(), 1);

    AppConfig::Instance().ConnectType = ConnectType::NotConnect;
    PacketSender::Send_1Frame(CheckDeviceIDReq{}, note());
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(1);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_EQ(feedback.failures, 1);
    EXPECT_FALSE(feedback.spins);
}

TEST_F(Sending, AnUnreadableAnswerIsReportedAndTriedAgainUntilTheBoxAsks) {
    const QByteArray truncated = QByteArray::fromHex("0b 0001 00000009 41");
    const QByteArray nested = QByteArray::fromHex("0c 0063").repeated(100'000);
    const QByteArray lying = QByteArray::fromHex("0f 000a 0b 7fffffff 0000");
    for (const QByteArray& body : {truncated, nested, lying}) {
        server.replace("CheckDeviceIDReq", body);
        server.forgetRequests();
        feedback.failures = 0;
        feedback.boxes.clear();
        PacketSender::Send(CheckDeviceIDReq{}, note());
        step(1);
        EXPECT_GE(server.count("CheckDeviceIDReq"), 5);
        EXPECT_EQ(feedback.failures, server.count("CheckDeviceIDReq"));
        EXPECT_EQ(feedback.boxes.size(), 1);
    }
    server.heal();
    feedback.boxes.takeFirst()();
    step(1);
    EXPECT_EQ(answers.size(), 1) << "the box's OK goes through once the answer can be read";
    EXPECT_FALSE(feedback.spins);

    server.replace("CheckDeviceIDReq", truncated);
    feedback.failures = 0;
    PacketSender::SendAsync(CheckDeviceIDReq{}, note());
    step(0.2);
    EXPECT_EQ(feedback.failures, 1);
    server.heal();
    step(5);
    EXPECT_EQ(answers.size(), 2) << "the asynchronous call is sent again";

    server.answer<AccountDataReq>({.accountData = QByteArray("damaged")});
    PacketSender::Send_Bin(AccountDataReq{}, &unpack, note<AccountDataAck>());
    step(6);
    EXPECT_FALSE(feedback.spins);
    EXPECT_EQ(answers.size(), 2);
}

} // namespace
