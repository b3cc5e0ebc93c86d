// What the client reports about itself.

include "Common.thrift"

namespace cpp ThPacket.Log

enum ClientLogType {
    None = 0,
    Log = 1,
    Warning = 2,
    Error = 3,
    Critical = 4,
}

struct CountLogNtf {
    1: optional string type
    2: optional i32 count
}

struct ShadowingLogNtf {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
}

struct ConversionDataNtf {
    1: optional string conversionData
    2: optional string deviceID (secret)
    3: optional string appsFlyerID
}

struct ClientLogNtf {
    1: optional ClientLogType type
    2: optional string message
    3: optional string stackTrace
}

struct AdvertiserIDNtf {
    1: optional string advertiser_id
}

struct ClientEventLogNtf {
    1: optional string eventName
    2: optional map<string, string> properties
}

service Log {
    void CountLogNtf(1: CountLogNtf request)
    void ShadowingLogNtf(1: ShadowingLogNtf request)
    void ConversionDataNtf(1: ConversionDataNtf request)
    void ClientLogNtf(1: ClientLogNtf request)
    void AdvertiserIDNtf(1: AdvertiserIDNtf request)
    void ClientEventLogNtf(1: ClientEventLogNtf request)
}
