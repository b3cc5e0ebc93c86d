// The learner's mail: each may carry an item, which is claimed once, and lasts until its end time. A newcomer finds a
// seeded learner's welcome: rubies, a rename item and a few gold keys.

#include "protocol/MailBox.h"
#include "core/ObjectIdUtil.h"
#include "core/WallClock.h"
#include "protocol/Etc.h"
#include "protocol/StudyBuilding.h"
#include "server/Router.h"
#include "server/accounts/Items.h"
#include "server/accounts/Mails.h"
#include "server/social/Society.h"
#include "tables/ItemTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace Server {
namespace {

using namespace ThPacket::MailBox;

// Stores mail as rows, lists the live ones and pays out what they carry. Mail enters through send,
// either from welcome or from keep, which takes what other domains leave. A mail is live while it
// is unclaimed and its end lies ahead; the list, the claim and the count each test this in their
// own query, so a change to the rule must reach all three. Claiming sets a mark and deletes
// nothing. A mail outlives its sender's account, with the sender then null.
constexpr Sql Tables = R"(
    CREATE TABLE mails (
        guid BLOB PRIMARY KEY,
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        sender_id INTEGER REFERENCES learners ON DELETE SET NULL,
        mail_type INTEGER NOT NULL,
        str_index TEXT NOT NULL,
        args TEXT NOT NULL,
        item_type INTEGER NOT NULL,
        item_index INTEGER NOT NULL,
        item_count INTEGER NOT NULL,
        ends INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX mails_of_learner ON mails (learner_id, claimed, ends);
    CREATE TABLE mail_welcomed (learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE);
)";

constexpr int WelcomeDays = 30;
constexpr int WelcomeRubies = 50;
constexpr int WelcomeGoldKeys = 5;
// The mails nearest their end come first, so those beyond the hundredth appear as earlier ones are
// claimed or run out. The count for home has no such bound and may be higher than the list is
// long.
constexpr int MailsListed = 100;

struct Mail {
    MailType type = MailType::GM_Message;
    // Borrowed, not owned: it has to stay valid until send has copied it into a string.
    const char* text;
    MailItemType itemType = MailItemType::Item;
    int itemIndex = 0;
    int itemCount = 0;
};

// Stores the arguments as a JSON array in one text column and the end as an absolute time, so 30
// days become now plus 2,592,000 seconds. The days are widened to 64 bits before multiplying,
// because an int would overflow from 24,856 days on.
void send(Call& call, LearnerId to, std::optional<LearnerId> from, const Mail& mail, const QStringList& args,
          int days) {
    call.db.run("INSERT INTO mails (guid, learner_id, sender_id, mail_type, str_index, args, item_type, item_index, "
                "item_count, ends) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                ObjectIdUtil::generate(), to, from, mail.type, QString::fromLatin1(mail.text),
                QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(args)).toJson(QJsonDocument::Compact)),
                mail.itemType, mail.itemIndex, mail.itemCount, WallClock::unixSeconds() + qint64(days) * 24 * 3600);
}

/// What another domain leaves: its text key, like ours, is plain Latin.
void keep(Call& call, MailToSend& mail) {
    // The mail built below points into this array, so it needs a name that lives until send
    // returns.
    const QByteArray text = mail.text.toLatin1();
    // A mail with no count is stored as type None, which takeItem later claims without giving
    // anything.
    send(call, mail.to, mail.from,
         {.type = mail.type,
          .text = text.constData(),
          .itemType = mail.itemCount > 0 ? MailItemType::Item : MailItemType::None,
          .itemIndex = mail.itemIndex,
          .itemCount = mail.itemCount},
         mail.args, mail.days);
}

/// Once, from the first seeded learner, to anyone who is not seeded.
void welcome(Call& call) {
    const LearnerId me = call.me().id;
    if (call.db.exists("SELECT 1 FROM mail_welcomed WHERE learner_id = ?", me))
        return;
    Society::meet(call);
    // A seeded learner leaves here without a mail_welcomed row, so this test is made again on each
    // call for them.
    if (Society::mannerOf(call, me))
        return;
    // From here on the first check ends the method, even when the welcome mails have long been
    // claimed or have run out.
    call.db.run("INSERT INTO mail_welcomed VALUES (?)", me);
    // With no seeded learner to be found the mails still go out, with a null sender and an empty
    // name.
    const auto sender = call.db.value<LearnerId>("SELECT learner_id FROM society ORDER BY learner_id LIMIT 1");
    const QString name = sender && call.learner(*sender) ? call.learner(*sender)->nickname : QString();
    // An empty list gives a null pointer here, and the rename mail is then left out.
    const auto rename = ItemTable::GetInfosByKind(ItemKind::ChangeNickname).value(0);
    send(call, me, sender,
         {.text = "mail_welcome", .itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = WelcomeRubies}, {name},
         WelcomeDays);
    if (rename)
        send(call, me, sender, {.text = "mail_welcome_rename", .itemIndex = rename->Index, .itemCount = 1}, {name},
             WelcomeDays);
    send(call, me, sender,
         {.text = "mail_welcome_keys", .itemIndex = ItemTable::GetGoldKeyItemIndex(), .itemCount = WelcomeGoldKeys},
         {name}, WelcomeDays);
}

MailListAck mails(Call& call, const MailListReq&) {
    // This goes before the query, so that a newcomer's first list already holds the welcome.
    welcome(call);
    MailListAck ack{.mailList = {}};
    // One reading of the clock serves both the query and the minutes left, so no listed mail can
    // show a negative time.
    const qint64 now = WallClock::unixSeconds();
    std::map<LearnerId, MemberItemPtr> senders; // most mail comes from a few
    for (const auto& [guid, sender, type, text, args, itemType, itemIndex, itemCount, ends] :
         call.db.rows<QByteArray, std::optional<LearnerId>, MailType, QString, QString, MailItemType, int, int, qint64>(
             "SELECT guid, sender_id, mail_type, str_index, args, item_type, item_index, item_count, ends FROM mails "
             "WHERE learner_id = ? AND claimed = 0 AND ends > ? ORDER BY ends, rowid LIMIT ?",
             call.me().id, now, MailsListed)) {
        MemberItemPtr from;
        if (sender) {
            // Each sender is looked up once per list. One who is not found stays in the map as
            // null and is not looked up again.
            auto [found, isNew] = senders.try_emplace(*sender);
            if (const Learner* learner = isNew ? call.learner(*sender) : nullptr)
                found->second = Learners::memberItem(call, *learner);
            from = found->second;
        }
        QStringList argList;
        for (const auto& arg : QJsonDocument::fromJson(args.toUtf8()).array())
            argList.append(arg.toString());
        // The time left is rounded down to whole minutes: 119 seconds show as 1 and 59 as 0. It is
        // capped so that a far end time fits an int.
        ack.mailList.edit().append(std::make_shared<MailItem>(
            MailItem{.mailGUID = guid,
                     .memberItem = from,
                     .mailType = type,
                     .message = QString(),
                     .itemType = itemType,
                     .itemIndex = itemIndex,
                     .itemCount = itemCount,
                     .remainTimeMinute = int(std::min<qint64>((ends - now) / 60, std::numeric_limits<int>::max())),
                     .strIndex = text,
                     .argList = argList,
                     .linkUrl = QString()}));
    }
    return ack;
}

// Gives the item's type, index and count, and marks the mail as claimed. It gives nothing for a
// mail that is unknown, another learner's, already claimed or past its end. The update can go by
// the guid alone, since the query before it has checked the owner.
std::optional<std::tuple<MailItemType, int, int>> claim(Call& call, const QByteArray& mail) {
    const auto found = call.db.row<MailItemType, int, int>(
        "SELECT item_type, item_index, item_count FROM mails WHERE guid = ? AND learner_id = ? AND claimed = 0 "
        "AND ends > ?",
        mail, call.me().id, WallClock::unixSeconds());
    if (found)
        call.db.run("UPDATE mails SET claimed = 1 WHERE guid = ?", mail);
    return found;
}

/// Gives what the mail carries. The count answered is what the learner has of it now: for rubies and gold keys
/// the new balance.
MailItemGetAck takeItem(Call& call, const MailItemGetReq& request) {
    const auto found = claim(call, request.mailGUID);
    if (!found)
        return {};
    const auto& [type, index, count] = *found;
    // The mail is already claimed at this point, so one that carries nothing leaves the list too.
    if (type == MailItemType::None || index <= 0 || count <= 0)
        return {.itemType = type, .itemIndex = 0, .itemCount = 0};
    Learner& me = call.me();
    Items::give(call.db, me, index, count);
    // Read after the giving, so that it includes the gift: a learner with 20 rubies who takes 50
    // is answered 70.
    const UserItemInfoPtr held = Items::holding(call.db, me, index);
    return {.itemType = type, .itemIndex = index, .itemCount = held->itemCount, .itemRemainDays = held->remainDays};
}

/// Takes the invitation out of the mailbox; the challenges' domain joins the learner to it. The answer names the
/// challenge joined, and nothing for an invitation that is used, out of date or of a month that is over.
MailChallengeInvitationAcceptAck acceptChallenge(Call& call, const MailChallengeInvitationAcceptReq& request) {
    // The arguments are read before the claim, because this query finds unclaimed mail only. It
    // also tests the mail's type, which claim does not.
    const auto args = call.db.value<QString>(
        "SELECT args FROM mails WHERE guid = ? AND learner_id = ? AND claimed = 0 AND mail_type = ?", request.mailGUID,
        call.me().id, MailType::ChallengeInvitation);
    // Another mail keeps what it carries.
    if (!args || !claim(call, request.mailGUID))
        return {};
    ChallengeInvitationTaken taken;
    for (const auto& arg : QJsonDocument::fromJson(args->toUtf8()).array())
        taken.args.append(arg.toString());
    // The mail is claimed before this call and is not given back, so an invitation that joins the
    // learner to nothing is used up as well.
    call.announce(taken);
    MailChallengeInvitationAcceptAck ack;
    if (taken.joined)
        ack.challengeType = *taken.joined;
    return ack;
}

// A count gives a row even when no mail matches, so the value can be read without a check.
qint16 liveMails(Call& call) {
    return qint16(*call.db.value<int>("SELECT count(*) FROM mails WHERE learner_id = ? AND claimed = 0 AND ends > ?",
                                      call.me().id, WallClock::unixSeconds()));
}

// Welcoming first lets a newcomer's count include the welcome mails before the mailbox is ever
// opened.
void countMails(Call& call, ThPacket::StudyBuilding::BuildingInfoAck& info) {
    welcome(call);
    info.mailCount = liveMails(call);
}

/// Mail sent or run out while home shows changes its count there.
void countMailsChanged(Call& call, ThPacket::Etc::ChangedInfoAck& changes) {
    changes.mailCount = liveMails(call);
}

} // namespace

void serveMailBox(Router& router) {
    router.tables("MailBox", {Tables});
    router.on(&mails);
    router.on(&takeItem, Router::Grants);
    router.on(&acceptChallenge, Router::Changes);
    router.when(&countMails);
    router.when(&countMailsChanged);
    router.when(&keep);
}

} // namespace Server
