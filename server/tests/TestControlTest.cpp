#include "server/http/TestControl.h"

#include <QElapsedTimer>

#include <thread>

#include <httplib.h>

#include <gtest/gtest.h>

namespace {

using Server::TestControl;

Server::Service::Request requestTo(const QString& path, QMap<QString, QString> query = {}) {
    Server::Service::Request request;
    request.path = path;
    request.query = std::move(query);
    return request;
}

void command(TestControl& control, const QString& path, const QMap<QString, QString>& query = {}) {
    httplib::Response out;
    TestControl::Afterwards none;
    EXPECT_TRUE(control.intercept(requestTo(path, query), 0, out, none));
}

/// Lets a request through under a fault that holds its answer back a minute, and gives what is then to be done.
TestControl::Afterwards letThroughHeld(TestControl& control) {
    command(control, "/test/fault", {{"path", "MailListReq"}, {"times", "1"}, {"late", "60000"}});
    httplib::Response out;
    TestControl::Afterwards afterwards;
    EXPECT_FALSE(control.intercept(requestTo("/MailBox/MailListReq"), 0, out, afterwards));
    EXPECT_EQ(afterwards.answerDelayMs, 60'000);
    return afterwards;
}

qint64 millisecondsHeld(TestControl& control, const TestControl::Afterwards& afterwards) {
    QElapsedTimer timer;
    timer.start();
    control.holdAnswer(afterwards);
    return timer.elapsed();
}

// A heal or a stop that comes while the held request is still being answered, before its hold has begun, ends the
// hold all the same.
TEST(TestControl, AHealOrStopBeforeTheHoldBeginsStillEndsIt) {
    for (const bool heals : {true, false}) {
        TestControl control;
        const TestControl::Afterwards afterwards = letThroughHeld(control);
        if (heals)
            command(control, "/test/heal");
        else
            control.endDelays();
        EXPECT_LT(millisecondsHeld(control, afterwards), 1000) << (heals ? "heal" : "stop");
    }
}

// A request held on its way, then answered late: a heal while it is still on its way ends both waits.
TEST(TestControl, AHealDuringTheDelayAlsoEndsTheLateAnswersHold) {
    TestControl control;
    command(control, "/test/fault", {{"path", "MailListReq"}, {"times", "1"}, {"delay", "60000"}, {"late", "60000"}});
    TestControl::Afterwards afterwards;
    std::thread request([&] {
        httplib::Response out;
        control.intercept(requestTo("/MailBox/MailListReq"), 0, out, afterwards);
    });
    // The request is noted and its delay begun under the same lock, so once it is noted it is being delayed.
    for (;;) {
        httplib::Response out;
        TestControl::Afterwards none;
        control.intercept(requestTo("/test/received", {{"path", "MailListReq"}}), 0, out, none);
        if (out.body != "[]")
            break;
        std::this_thread::yield();
    }
    command(control, "/test/heal");
    request.join();
    ASSERT_EQ(afterwards.answerDelayMs, 60'000);
    EXPECT_LT(millisecondsHeld(control, afterwards), 1000);
}

// Nothing but a heal, a stop or the time ends a hold.
TEST(TestControl, AHoldLastsUntilItsTimeWithoutAHeal) {
    TestControl control;
    TestControl::Afterwards afterwards = letThroughHeld(control);
    afterwards.answerDelayMs = 300;
    EXPECT_GE(millisecondsHeld(control, afterwards), 300);
}

} // namespace
