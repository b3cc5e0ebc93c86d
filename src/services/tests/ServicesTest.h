#pragma once

#include "core/AppConfig.h"
#include "core/ObjectIdUtil.h"
#include "model/AccountPreferenceScope.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "services/ServiceRequests.h"
#include "services/analytics/AnalyticsFile.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"

#include <gmock/gmock.h>

/// A signed-in learner, and a server that only notes what it is asked.
class ServicesTest : public EngineTest {
protected:
    // Most questions are answered on the spot, so a test need not wait for a server. An invite
    // code gets no answer, and a review claim is kept for the test to answer when it likes.
    struct Requests : ServiceRequests {
        void reportFirstTimeStep(const QString& name) override { steps << name; }
        void reportConversion(const QString&, const QString&) override { asked << "conversion"; }
        void enterCourse(ContentsType course, const Callback<>& done) override {
            // Noted before the callback runs, so that requests made by the callback come after it
            // in the list.
            asked << enumName(course);
            done();
        }
        void boardPosts(BoardType, const Callback<Message>& done) override { done(nullptr); }
        void myPosts(const Callback<Message>& done) override { done(nullptr); }
        void lastReport(DatePeriodType, const Callback<Message>& done) override { done(nullptr); }
        void mayDeviceUseInviteCode(const Callback<bool>& done) override { done(true); }
        void submitInviteCode(const QString& code, const Callback<bool>&) override { asked << code; }
        void claimReviewReward(const Callback<int>& done) override { reviewClaims << done; }
        void reportEvent(const QString& name, const QMap<QString, QString>&) override { events << name; }

        QStringList steps;
        QStringList events;
        QStringList asked;
        QList<Callback<int>> reviewClaims;
    };

    ServicesTest() {
        plugs.add<AccountPreferenceScope>(); // the learner's own settings, such as the reminder
        TableManager::readBuiltInTables();
        // Comes before the settings below, which belong to the account, and gives each test a
        // learner with a new id.
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = ObjectIdUtil::generate()}}));
        // As a new account has them.
        MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessage, true);
        MyAccount::SetUserOptionFlag(UserOptionFlag::PushMessageSound, true);
        MyAccount::SetNickName("Mia");
        MyAccount::AccountData()->inviteCode = "MINE";
        MyAccount::AccountData()->lastContentsType = ContentsType::EverydayLife;
        MyAccount::SetCurrentContentsType(ContentsType::EverydayLife); // the course that the sign-in entered
    }

    /// One member of each line that has it, of those written for a service.
    static QVariantList logged(const QString& service, const QString& member = "event") {
        QVariantList values;
        for (const QJsonObject& record : AnalyticsFile::read(service)) {
            if (record.contains(member))
                values << record[member].toVariant();
        }
        return values;
    }

    // Declared before `requests`, whose initialiser uses it: members are set up in this order.
    Plugs plugs;
    Requests& requests = plugs.add<Requests>();
};
