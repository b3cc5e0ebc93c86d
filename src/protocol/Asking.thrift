// Sending a card to a friend.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Asking

struct AskingCardItem {
    1: optional Common.BasicCardInfo cardInfo
    2: optional bool newCard
    3: optional string sentence
    4: optional string sentenceInterpret
}

struct AskingReq {
    1: optional binary roomGUID
    2: optional i32 cardIndex
}

struct AskingAck {
    1: optional PacketResult.Asking result
}

service Asking {
    AskingAck AskingReq(1: AskingReq request)
}
