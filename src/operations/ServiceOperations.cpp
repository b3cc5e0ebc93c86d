/*
 * Joins the outside services and the game's operations in both directions. ServiceOperations turns
 * a service's wish into a packet request and reduces the answer to what the service's callback
 * takes, such as a flag, a number or a list of cards. RunningServices goes the other way and
 * passes calls from the operations on to the analytics, push, location and test group singletons.
 * Neither class keeps state of its own. The two reward claims do more than forward: they compare
 * the answer with the account's balances, so that a reward is neither missed nor counted twice.
 */
#include "operations/ServiceOperations.h"

#include "model/AccountEvents.h"
#include "model/Balances.h"
#include "operations/Board.h"
#include "operations/Etc.h"
#include "operations/InRoom.h"
#include "operations/Log.h"
#include "operations/Login.h"
#include "operations/Quest.h"
#include "operations/StudyMember.h"
#include "operations/User.h"
#include "operations/UserCard.h"
#include "protocol/Board.h"
#include "protocol/Etc.h"
#include "protocol/InRoom.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/PushNotificationManager.h"
#include "services/remote/GeolocationGetter.h"
#include "services/remote/GroupTestManager.h"
#include "tables/progress/AttendanceTable.h"

namespace {

// The three board requests below ask for this page alone; a caller that wants later pages cannot
// get them through this class.
constexpr int FirstPage = 1;

/// The attendance bonus's answer, the first day's reward at its new total if the server's balances made it grow.
ServiceRequests::Message bonusAnswer(const Packet::Login::AccountGains& grown) {
    // Stays empty if the table has no reward for the first day, or if that item did not grow:
    // grown.value() gives 0 for an item that it does not hold.
    QList<UserItemInfoPtr> paid;
    const auto item = AttendanceTable::GetAttendanceRewardItem(1);
    // The gain only decides whether the item is named; the count is what the learner holds now. If
    // the item went from 40 to 45, the gain of 5 lets it through and itemCount is 45, so a
    // receiver must not add it to the balance.
    if (item && grown.value(item->itemIndex) > 0)
        paid.append(std::make_shared<UserItemInfo>(
            UserItemInfo{.itemIndex = item->itemIndex, .itemCount = MyAccount::Held(item->itemIndex)}));
    auto answer = std::make_shared<ThPacket::Etc::AdRewardAttendanceAck>();
    // Assigned even when nothing was paid, so that the receiver gets an empty list rather than one
    // that was left unset.
    answer->itemList = paid;
    return answer;
}

} // namespace

void ServiceOperations::reportFirstTimeStep(const QString& name) {
    Packet::Etc::FirstTimeExperienceNtf(name);
}

void ServiceOperations::reportEvent(const QString& name, const QMap<QString, QString>& parameters) {
    Packet::Log::ClientEventLog(name, parameters);
}

void ServiceOperations::reportConversion(const QString& data, const QString& attributionId) {
    Packet::Log::ConversionDataNtf(data, attributionId);
}

void ServiceOperations::reportQuestProgress(QuestCompleteType type) {
    Packet::Quest::UpdateQuestProgressValueNtf(type);
}

// An attendance bonus's answer that names no items tells nothing of whether the bonus was paid: the server's balances
// are taken, and the answer passed on names the bonus if taking them made it grow, or nothing. A balance that lands on
// this device meanwhile, as a purchase's, is no bonus.
void ServiceOperations::claimAdReward(ADRewardType type, const Callback<Message>& done) {
    Packet::Etc::AdRewardRequest(
        type, {done.owner(), [done](const Message& answer) {
                   const auto bonus = messageCast<ThPacket::Etc::AdRewardAttendanceAck>(answer);
                   // An answer of another type makes the cast null and is passed on untouched, as
                   // is an attendance answer that has its list. Only an attendance answer with the
                   // list unset goes on to the balances.
                   if (!bonus || bonus->itemList.isSet()) {
                       done(answer);
                       return;
                   }
                   // `done` has not run yet on this path: it runs once, when the gains arrive, and
                   // gets the answer built from them instead of the server's first one.
                   Packet::Login::AccountGainsReq(
                       {done.owner(), [done](const Packet::Login::AccountGains& grown) { done(bonusAnswer(grown)); }});
               }});
}

// The answer names only the keys that it pays. A balance that comes while it is on its way, as a purchase's, may hold
// them already: the server's balances are then asked for, and none are added to the purse.
void ServiceOperations::claimReviewReward(const Callback<int>& done) {
    // Must be read before the request goes out. Read in the answer's handler, it would already
    // include the changes that it is there to reveal.
    const int balancesBefore = AccountEvents::Instance().currencyChanges();
    Packet::Etc::ReviewEventRewardReq({done.owner(), [done, balancesBefore](const auto& ack) {
                                           // With a count of 7 at the start and still 7 now, an
                                           // answer of 5 keys gives `done` 5. With a count of 8 by
                                           // now, `done` gets 0. An answer of 0 keys takes the
                                           // first way whatever the count, since there is nothing
                                           // to count twice.
                                           if (AccountEvents::Instance().currencyChanges() == balancesBefore ||
                                               *ack->goldKey == 0) {
                                               done(ack->goldKey);
                                               return;
                                           }
                                           // Nothing waits for these balances: `done` runs at once
                                           // with 0, and may do so before they have arrived.
                                           Packet::Login::AccountGainsReq({});
                                           done(0);
                                       }});
}

// The handler is given the owner of `done`, as in the other requests here, so that it belongs to
// the same object as the callback that it runs.
void ServiceOperations::enterCourse(ContentsType course, const Callback<>& done) {
    Packet::Login::ContentsInfoReq(course, {done.owner(), done});
}

void ServiceOperations::enterReviewRoom(const Callback<Message>& done) {
    Packet::InRoom::ReviewRoomInfoReq({done.owner(), done});
}

void ServiceOperations::lastReport(DatePeriodType period, const Callback<Message>& done) {
    Packet::User::LMSLogDataReq(period, true, {done.owner(), done});
}

void ServiceOperations::boardPosts(BoardType board, const Callback<Message>& done) {
    Packet::Board::BoardListReq(FirstPage, board, ContentsType::None, 0, false, {done.owner(), done});
}

void ServiceOperations::myPosts(const Callback<Message>& done) {
    Packet::Board::MyPostListReq(FirstPage, {done.owner(), done});
}

void ServiceOperations::postsWithMyComments(const Callback<Message>& done) {
    Packet::Board::MyBoardCommentOriginListReq(FirstPage, {done.owner(), done});
}

// The list handed over is the answer's own, by reference: a callback that needs the cards later
// has to copy them. The same holds for cardsToBeForgotten().
void ServiceOperations::forgottenCards(const Callback<const Cards&>& done) {
    Packet::UserCard::ForgottenCardInfoListReq({done.owner(), [done](const auto& ack) { done(*ack->cardInfos); }});
}

void ServiceOperations::cardsToBeForgotten(const Callback<const Cards&>& done) {
    Packet::UserCard::ToBeForgottenCardInfoListReq({done.owner(), [done](const auto& ack) { done(*ack->cardInfos); }});
}

void ServiceOperations::mayDeviceUseInviteCode(const Callback<bool>& done) {
    // A null answer counts as no: the device may use a code only when an answer came and says that
    // none was used on it.
    Packet::StudyMember::FriendInviteUsedDeviceIDRequest(
        {done.owner(), [done](const auto& ack) { done(ack && !*ack->used); }});
}

void ServiceOperations::submitInviteCode(const QString& code, const Callback<bool>& done) {
    Packet::StudyMember::FriendInviteCodeInputReq(code, true,
                                                  {done.owner(), [done](const auto& ack) { done(ack->success); }});
}

void RunningServices::whenCountryKnown(const Callback<>& action) {
    // Exists() is asked first, so that Instance() is reached only when there is a getter. Without
    // one the action runs at once, though no country was found, so it must cope with an unknown
    // country.
    if (GeolocationGetter::Exists() && !GeolocationGetter::Instance().IsComplete())
        GeolocationGetter::Instance().OnComplete = action;
    else
        action();
}

QString RunningServices::pushToken() const {
    return PushNotificationManager::Instance().Token();
}

void RunningServices::setTestGroups(const QString& groupTestInfo, ContentsType course) {
    GroupTestManager::Instance().Init(groupTestInfo, course);
}

void RunningServices::setUserId(const QString& hexId) {
    AnalyticsManager::Instance().setUserId(hexId);
}

void RunningServices::setUserProperty(const QString& key, const QVariant& value) {
    AnalyticsManager::Instance().SetUserProperty(key, value);
}

void RunningServices::setUserAccount() {
    AnalyticsManager::Instance().SetUserAccount();
}

void RunningServices::setEventParameter(const QString& key, const QVariant& value) {
    AnalyticsManager::Instance().SetLogEventParameter(key, value);
}

void RunningServices::logUserAction(const QString& action) {
    AnalyticsManager::Instance().logUserAction(action);
}

void RunningServices::logAccountCreated() {
    AnalyticsManager::Instance().LogFirstTimeExperience(FirstTimeLog::CreateAccount);
}
