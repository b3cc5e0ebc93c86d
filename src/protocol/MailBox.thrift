// Mail and its attachments.

include "Common.thrift"

namespace cpp ThPacket.MailBox

struct MailItem {
    1: optional binary mailGUID
    2: optional Common.MemberItem memberItem
    3: optional Common.MailType mailType
    4: optional string message
    5: optional Common.MailItemType itemType
    6: optional i32 itemIndex
    7: optional i32 itemCount
    8: optional i32 remainTimeMinute
    9: optional string strIndex // key of the text to show when message is empty
    10: optional list<string> argList // the arguments of that text
    11: optional string linkUrl
}

struct MailItemGetReq {
    1: optional binary mailGUID
}

struct MailItemGetAck {
    1: optional Common.MailItemType itemType
    2: optional i32 itemIndex
    3: optional i32 itemCount
    5: optional i16 itemRemainDays
}

struct MailListReq {}

struct MailListAck {
    1: optional list<MailItem> mailList
}

struct MailChallengeInvitationAcceptReq {
    1: optional binary mailGUID
}

struct MailChallengeInvitationAcceptAck {
    1: optional Common.ChallengeType challengeType
}

service MailBox {
    MailItemGetAck MailItemGetReq(1: MailItemGetReq request)
    MailListAck MailListReq_V2(1: MailListReq request)
    MailChallengeInvitationAcceptAck MailChallengeInvitationAcceptReq(1: MailChallengeInvitationAcceptReq request)
}
