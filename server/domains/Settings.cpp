// Options, languages, and the named flags that the client keeps with the account.

#include "protocol/Etc.h"
#include "protocol/User.h"
#include "server/Router.h"
#include "server/Texts.h"
#include "server/accounts/Items.h"
#include "tables/ItemTable.h"

namespace Server {
namespace {

using namespace ThPacket;
using namespace ThPacket::User;

constexpr Sql Tables = R"(
    CREATE TABLE quiet_hours (
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        start_hour INTEGER NOT NULL,
        end_hour INTEGER NOT NULL
    );
    CREATE TABLE common_flags (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        key TEXT NOT NULL,
        value INTEGER NOT NULL,
        PRIMARY KEY (learner_id, key)
    );
)";

constexpr int HoursADay = 24;
constexpr int LongestFlagKey = 64;
constexpr int MostFlags = 200;

LanguageType checked(LanguageType language) {
    if (language < LanguageType::Korean || language >= LanguageType::Max)
        throw Refusal{};
    return language;
}

void changeOption(Call& call, const ChangeUserOptionNtf& notice) {
    call.me().options.set(notice.type, notice.enable);
}

int hourOfDay(int hour) {
    if (hour >= HoursADay)
        throw Refusal{};
    return hour;
}

/// Hours come as bytes, so no hour is below 0; one of 24 or more is no hour of a day and changes nothing.
void changeQuietHours(Call& call, const ChangePushDoNotDisturbTimeNtf& notice) {
    call.db.run("REPLACE INTO quiet_hours VALUES (?, ?, ?)", call.me().id, hourOfDay(notice.startDoNotDisturbHour),
                hourOfDay(notice.endDoNotDisturbHour));
}

UserOptionAck quietHours(Call& call, const UserOptionReq&) {
    const auto hours =
        call.db.row<quint8, quint8>("SELECT start_hour, end_hour FROM quiet_hours WHERE learner_id = ?", call.me().id);
    if (!hours)
        return {};
    const auto [start, end] = *hours;
    return {.startDoNotDisturbHour = start, .endDoNotDisturbHour = end};
}

void changeLanguages(Call& call, const ChangeLanguageNtf& notice) {
    call.me().contentsLanguage = checked(notice.contentsLanguageType);
    call.me().uiLanguage = checked(notice.UILanguageType);
}

void changeUiLanguage(Call& call, const ChangeUILanguageNtf& notice) {
    call.me().uiLanguage = checked(notice.languageType);
}

void setFlag(Call& call, const Etc::CommonFlagUpdateNtf& notice) {
    Texts::limit(notice.key, LongestFlagKey);
    if (!call.db.exists("SELECT 1 FROM common_flags WHERE learner_id = ? AND key = ?", call.me().id, notice.key))
        Texts::limit(*call.db.value<int>("SELECT count(*) FROM common_flags WHERE learner_id = ?", call.me().id) + 1,
                     MostFlags);
    call.db.run("REPLACE INTO common_flags VALUES (?, ?, ?)", call.me().id, notice.key, notice.value);
}

Etc::CommonFlagValueAck flag(Call& call, const Etc::CommonFlagValueReq& request) {
    return {.value = call.db.exists("SELECT 1 FROM common_flags WHERE learner_id = ? AND key = ? AND value",
                                    call.me().id, request.key)};
}

/// The game offers a change of nickname only to a learner who holds the item for it; one used up meanwhile on another
/// device is refused as forbidden, which the game tells the learner, and the name stays.
void payForNickname(Call& call, ChangeNicknameAck& ack) {
    if (*ack.result != PacketResult::ChangeNickname::Success)
        return;
    const auto item = ItemTable::GetInfosByKind(ItemKind::ChangeNickname).value(0);
    if (!item)
        throw Refusal{};
    if (!Items::spend(call.db, call.me().id, item->Index))
        throw Refusal{Status::Forbidden};
}

} // namespace

void serveSettings(Router& router) {
    router.tables("Settings", {Tables});
    router.when(&payForNickname);
    router.on(&changeOption, Router::Changes);
    router.on(&changeQuietHours, Router::Changes);
    router.on(&quietHours);
    router.on(&changeLanguages, Router::Changes);
    router.on(&changeUiLanguage, Router::Changes);
    router.on(&setFlag, Router::Changes);
    router.on(&flag);
    router.ignore<ChangeLearningTimeRemindNtf>(); // The device does the reminding.
}

} // namespace Server
