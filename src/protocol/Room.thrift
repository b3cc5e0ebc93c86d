// Creating, listing and reserving friend rooms.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Room

struct CheckCreateRoomReq {
    1: optional binary userGUID
    2: optional Common.ContentsType contentsType
}

struct CheckCreateRoomAck {
    1: optional PacketResult.CreateRoom result
}

struct CreateRoomReq {
    1: optional binary userGUID
    2: optional Common.ContentsType contentsType
}

struct CreateRoomAck {
    1: optional PacketResult.CreateRoom result
    2: optional Common.RoomInfo roomInfo
}

struct DeleteRoomNtf {
    1: optional binary roomGUID
}

struct RoomExtensionReq {}

struct RoomExtensionAck {
    1: optional i32 totalRoomCount
    2: optional i32 goldKey
    3: optional i32 brick
}

struct RoomReserveReq {
    1: optional binary userGUID
    2: optional Common.ContentsType contentsType
}

struct RoomReserveAck {
    1: optional PacketResult.RoomReserve result
}

struct RoomReserveListReq {}

struct RoomReserveListAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct RoomReserveListAck {
    1: optional list<Common.MemberItem> memberItems
}

struct RoomReserveRefuseNtf {
    1: optional binary userGUID
}

struct RoomReserveRequestListReq {}

struct RoomReserveRequestListAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct RoomReserveRequestListAck {
    1: optional list<Common.MemberItem> memberItems
}

struct RoomReserveRequestCancleNtf {
    1: optional binary userGUID
}

struct ChangeAutoPushNtf {
    1: optional binary roomGUID
    2: optional bool autoPush
}

struct FriendRoomDirectReturnReq {
    1: optional binary roomGUID
}

struct FriendRoomDirectReturnAck {
    1: optional i32 goldKey
    2: optional bool roomGone // the room was no longer the learner's: nothing was done or paid
}

struct FriendRoomDirectReturnAllReq {
    1: optional bool integratedCourse
    2: optional list<Common.ContentsType> contentsTypeList
    3: optional list<binary> roomGUIDList // the rooms that the learner saw listed
}

struct FriendRoomDirectReturnAllAck {
    1: optional i32 goldKey
    2: optional i32 completedCount // the rooms whose turn was done and paid for
    3: optional i32 goneCount // of the rooms listed in the request, those no longer the learner's
}

struct FriendRoomWakeupReq {
    1: optional bool integratedCourse
    2: optional Common.ContentsType contentsType
}

struct FriendRoomWakeupAck {
    1: optional i32 goldKey
    2: optional i32 wakeupCount
}

struct FriendRoomCountReq {}

struct FriendRoomCountAck {
    1: optional i32 roomCount
}

struct FriendRoomListReq {}

struct FriendRoomListAck {
    1: optional list<Common.RoomInfo> friendRoomList
}

service Room {
    CheckCreateRoomAck CheckCreateRoomReq(1: CheckCreateRoomReq request)
    CreateRoomAck CreateRoomReq(1: CreateRoomReq request)
    void DeleteRoomNtf(1: DeleteRoomNtf request)
    RoomExtensionAck RoomExtensionReq(1: RoomExtensionReq request)
    RoomReserveAck RoomReserveReq(1: RoomReserveReq request)
    RoomReserveListAck_Bin RoomReserveListReq(1: RoomReserveListReq request)
    void RoomReserveRefuseNtf(1: RoomReserveRefuseNtf request)
    RoomReserveRequestListAck_Bin RoomReserveRequestListReq(1: RoomReserveRequestListReq request)
    void RoomReserveRequestCancleNtf(1: RoomReserveRequestCancleNtf request)
    void ChangeAutoPushNtf(1: ChangeAutoPushNtf request)
    FriendRoomDirectReturnAck FriendRoomDirectReturnReq(1: FriendRoomDirectReturnReq request)
    FriendRoomDirectReturnAllAck FriendRoomDirectReturnAllReq(1: FriendRoomDirectReturnAllReq request)
    FriendRoomWakeupAck FriendRoomWakeupReq(1: FriendRoomWakeupReq request)
    FriendRoomCountAck FriendRoomCountReq(1: FriendRoomCountReq request)
    FriendRoomListAck FriendRoomListReq(1: FriendRoomListReq request)
}
