#pragma once

#include "core/Language.h"

#include <QString>

#include <map>
#include <optional>

namespace PacketConst {

/// Which server a build talks to. With NotConnect nothing goes on the wire.
enum class ConnectType { NotConnect = 0, LocalHost = 1, Dev = 2, DevQA = 3, QA = 4, Real = 5 };

QString connectTypeName(ConnectType type);

} // namespace PacketConst

enum class AndroidStoreType { GooglePlay = 0 };

/// One edition's versions, and its server.
struct AppVersionInfo {
    QString BundleVersion = "1.0.0";
    int BuildNumber = 1;
    QString AppleServerVersion = "1.0.0";
    QString GoogleServerVersion = "1.0.0";
    PacketConst::ConnectType ConnectType = PacketConst::ConnectType::Dev;
};

using AppVersionInfoConfig = std::map<LanguageType, AppVersionInfo>;

/// The build configuration: what a build teaches, and where its server and its content are.
struct StartConfigAsset {
    LanguageType AppType = LanguageType::English;
    AndroidStoreType androidStoreType = AndroidStoreType::GooglePlay;
    QString idAddress;         ///< The server's base address, ending in "/".
    QString idAddressDownload; ///< The content's base address, ending in "/".
    AppVersionInfoConfig AppVersionInfo;

    /// The entry of this asset's own edition; the defaults if it has none.
    ::AppVersionInfo versionInfo() const;

    QString BundleVersion() const { return versionInfo().BundleVersion; }
    int BuildNumber() const { return versionInfo().BuildNumber; }
    QString AppleServerVersion() const { return versionInfo().AppleServerVersion; }
    QString GoogleServerVersion() const { return versionInfo().GoogleServerVersion; }
    PacketConst::ConnectType ConnectType() const { return versionInfo().ConnectType; }

    /// Reads the JSON form, or says in `error` what is wrong with it.
    static std::optional<StartConfigAsset> parse(const QByteArray& json, QString& error);

    /// The address with its closing "/"; nothing unless it is a plain http or https address.
    static std::optional<QString> baseAddress(const QString& address);
};
