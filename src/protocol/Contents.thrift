// The course catalogue and the options of a course.

include "Common.thrift"

namespace cpp ThPacket.Contents

struct LearningTogetherContentsListReq {
    1: optional binary userGUID
}

struct LearningTogetherContentsListAck {
    1: optional list<Common.LearningTogetherContentsInfo> contentsInfoList
}

struct ActivatedContentsInfoListReq {}

struct ActivatedContentsInfoListAck {
    1: optional list<Common.ActivatedContentsInfo> contentsInfoList
}

struct ServiceContentsInfoListReq {}

struct ServiceContentsInfoListAck {
    1: optional list<Common.ServiceContentsInfo> contentsInfoList
}

struct ContentsLikeUpdateNtf {
    1: optional Common.ContentsType contentsType
    2: optional bool like
}

struct ContentsDeleteReq {
    1: optional Common.ContentsType contentsType
}

struct ContentsDeleteAck {
    1: optional i32 goldKey
    2: optional Common.UserItemInfo resetItemInfo
}

struct ContentsOptionReq {}

struct ContentsOptionAck {
    1: optional bool acceptInvitation
    2: optional bool friendRoomGetNewCard
}

struct ContentsLockNtf {
    1: optional Common.ContentsType contentsType
    2: optional bool contentsLock
}

struct ChangeContentsLanguageNtf {
    1: optional Common.LanguageType languageType
}

struct SpecifiedContentsInfoListReq {
    1: optional list<Common.ContentsType> contentsTypes
}

struct SpecifiedContentsInfoListAck {
    1: optional list<Common.ServiceContentsInfo> contentsInfoList
}

service Contents {
    LearningTogetherContentsListAck LearningTogetherContentsListReq(1: LearningTogetherContentsListReq request)
    ActivatedContentsInfoListAck ActivatedContentsInfoListReq(1: ActivatedContentsInfoListReq request)
    ServiceContentsInfoListAck ServiceContentsInfoListReq(1: ServiceContentsInfoListReq request)
    void ContentsLikeUpdateNtf(1: ContentsLikeUpdateNtf request)
    ContentsDeleteAck ContentsDeleteReq(1: ContentsDeleteReq request)
    ContentsOptionAck ContentsOptionReq(1: ContentsOptionReq request)
    void ContentsLockNtf(1: ContentsLockNtf request)
    void ChangeContentsLanguageNtf(1: ChangeContentsLanguageNtf request)
    SpecifiedContentsInfoListAck SpecifiedContentsInfoListReq(1: SpecifiedContentsInfoListReq request)
}
