#pragma once

#include <QObject>

/// The keys and client ids of the outside services, from the resource AssetsData/APIKeyData.json.
namespace APIKeyInfo {
Q_NAMESPACE

enum class APIName {
    None = 0,
    Amplitude_Real = 3,
    Amplitude_Dev = 4,
    Appsflyer = 5,
    Android_App_ID = 6,
    iOS_App_ID = 7,
    Google_oAuth = 11,
    Google_oAuth_IOS = 12,
};
Q_ENUM_NS(APIName)

/// The running edition's; empty if it has none.
QString GetKey(APIName tool);

} // namespace APIKeyInfo

using APIKeyInfo::APIName;
