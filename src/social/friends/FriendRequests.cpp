#include "social/friends/FriendRequests.h"

#include "core/Format.h"
#include "core/Markup.h"
#include "core/Rounding.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "operations/StudyMember.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

namespace FriendRequests {

namespace {

void tell(Outcome outcome, const QString& nickname) {
    switch (outcome) {
    case Outcome::Sent: Popup_ToastMessage::show(StringTable::GetString("noti_24047")); break;
    case Outcome::Befriended: Popup_ToastMessage::show(StringTable::GetString("noti_24033")); break;
    case Outcome::Refused:
        Popup_ToastMessage::show(format(StringTable::GetString("noti_24006"), escapeMarkup(nickname)));
        break;
    case Outcome::Unanswered: break;
    }
}

/// The other learner's profile tells whether the two are friends now; where they are not, the request came to
/// `otherwise`. A request taken that made them friends was an acceptance of theirs, which lowers the count of requests
/// received. A refused one made them none: one who took an earlier request meanwhile, or whom the learner befriended on
/// another device, is no refusal, and the count stays, since no request of theirs was answered here.
void settle(const QByteArray& userGUID, const QString& nickname, Outcome otherwise, const Callback<Outcome>& done) {
    Packet::User::OtherUserInfoReq(
        userGUID, Answer<ThPacket::User::OtherUserInfoAck>::permanent([nickname, otherwise, done](const auto& profile) {
            if (!profile || profile->friendState != FriendState::Friend) {
                tell(otherwise, nickname);
                done(otherwise);
                return;
            }
            befriended(otherwise == Outcome::Sent);
            done(Outcome::Befriended);
        }));
}

} // namespace

void ask(const QByteArray& userGUID, const QString& nickname, const Callback<Outcome>& done) {
    using Result = ThPacket::PacketResult::FriendRequest;
    const auto answered = [userGUID, nickname, done](const auto& ack) {
        if (!ack) {
            done(Outcome::Unanswered);
            return;
        }
        if (ack->result != Result::Success) {
            settle(userGUID, nickname, Outcome::Refused, done);
            return;
        }
        // Asking a learner whom one has blocked lifts the block, as the block list will show.
        MyAccount::SetBlocked(userGUID, false);
        settle(userGUID, nickname, Outcome::Sent, done);
    };
    Packet::StudyMember::FriendRequestReq(userGUID,
                                          Answer<ThPacket::StudyMember::FriendRequestAck>::permanent(answered));
}

void befriended(bool acceptedTheirs) {
    if (acceptedTheirs)
        lowerRequestCount();
    Popup_UGUI_Friends::Refresh();
    tell(Outcome::Befriended, {});
}

void lowerRequestCount() {
    if (const auto contents = MyAccount::ContentsInfo())
        setRequestCount(*contents->friendRequestCount - 1);
}

void setRequestCount(int count) {
    const auto contents = MyAccount::ContentsInfo();
    const qint16 held = clampedCount16(count);
    if (!contents || *contents->friendRequestCount == held)
        return;
    contents->friendRequestCount = held;
    emit AccountEvents::Instance().contentsInfoChanged();
}

} // namespace FriendRequests
