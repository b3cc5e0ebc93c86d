/*
 * Turns the start configuration from JSON into a checked StartConfigAsset. Each field passes
 * through a converter that gives nothing for an unfit value, and FieldReader either stores the
 * result or notes a fault. The nested readers share one list of faults, so a single run reports
 * everything that is wrong. With any fault at all, parse gives no configuration, only the joined
 * messages.
 */
#include "core/StartConfigAsset.h"

#include "core/Format.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <array>

namespace {

// In the order of PacketConst::ConnectType, counted from 0, since both directions convert by
// position: "Dev" is 2. A value added to the enum needs its name at the same place here.
constexpr std::array ConnectTypeNames{"NotConnect", "LocalHost", "Dev", "DevQA", "QA", "Real"};

std::optional<PacketConst::ConnectType> asConnectType(const QJsonValue& value) {
    const auto found = std::find(ConnectTypeNames.begin(), ConnectTypeNames.end(), value.toString());
    if (found == ConnectTypeNames.end())
        return std::nullopt;
    return static_cast<PacketConst::ConnectType>(found - ConnectTypeNames.begin());
}

std::optional<LanguageType> asLanguage(const QJsonValue& value) {
    return Language::fromName(value.toString());
}

std::optional<AndroidStoreType> asStore(const QJsonValue& value) {
    return value == "GooglePlay" ? std::optional(AndroidStoreType::GooglePlay) : std::nullopt;
}

std::optional<QString> asAddress(const QJsonValue& value) {
    return StartConfigAsset::baseAddress(value.toString());
}

std::optional<QString> asText(const QJsonValue& value) {
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

// toInt falls back to -1 for text, for fractions such as 2.5 and for numbers beyond an int, so one
// comparison refuses these together with negative counts.
std::optional<int> asCount(const QJsonValue& value) {
    return value.toInt(-1) >= 0 ? std::optional(value.toInt()) : std::nullopt;
}

std::optional<QJsonObject> asObject(const QJsonValue& value) {
    return value.isObject() ? std::optional(value.toObject()) : std::nullopt;
}

/// Reads the fields of one JSON object and notes each that is wrong.
struct FieldReader {
    QJsonObject object;
    // A reference, so that readers made for nested objects add to the same list; it must outlive
    // them all.
    QStringList& faults;

    // A missing key arrives as an undefined value, which the converter has to refuse. On a fault
    // the field keeps what it held.
    template <class T>
    void require(const QString& key, T& field, std::optional<T> (*convert)(const QJsonValue&), const char* expected) {
        if (const auto value = convert(object.value(key)))
            field = *value;
        else
            faults.append(format("\"{0}\" must be {1}", key, expected));
    }

    // A missing key is no fault and leaves the default. A key that is present must convert, so an
    // explicit null is refused.
    template <class T>
    void read(const QString& key, T& field, std::optional<T> (*convert)(const QJsonValue&), const char* expected) {
        if (object.contains(key))
            require(key, field, convert, expected);
    }
};

AppVersionInfo readVersionInfo(FieldReader fields) {
    AppVersionInfo info;
    fields.read("BundleVersion", info.BundleVersion, asText, "a text");
    fields.read("BuildNumber", info.BuildNumber, asCount, "a whole number");
    fields.read("AppleServerVersion", info.AppleServerVersion, asText, "a text");
    fields.read("GoogleServerVersion", info.GoogleServerVersion, asText, "a text");
    fields.read("ConnectType", info.ConnectType, asConnectType, "NotConnect, LocalHost, Dev, DevQA, QA or Real");
    return info;
}

AppVersionInfoConfig readEditions(FieldReader fields) {
    AppVersionInfoConfig editions;
    for (const QString& name : fields.object.keys()) {
        QJsonObject entry;
        // If this fails, `entry` stays empty and the reader below finds no keys in it, so one
        // wrong entry is noted once and not again for each of its fields.
        fields.require(name, entry, asObject, "an object");
        if (const auto edition = Language::fromName(name))
            editions[*edition] = readVersionInfo({entry, fields.faults});
        else
            fields.faults.append(format("\"{0}\" is no edition", name));
    }
    return editions;
}

} // namespace

QString PacketConst::connectTypeName(ConnectType type) {
    // at() throws for a value beyond the names.
    return ConnectTypeNames.at(static_cast<size_t>(type));
}

// The entry for the edition set in AppType, or a default one if the file lists none. Within the
// class the plain name means the map, hence the `::` before the type.
AppVersionInfo StartConfigAsset::versionInfo() const {
    const auto entry = AppVersionInfo.find(AppType);
    return entry != AppVersionInfo.end() ? entry->second : ::AppVersionInfo{};
}

std::optional<StartConfigAsset> StartConfigAsset::parse(const QByteArray& json, QString& error) {
    QJsonParseError syntax;
    const QJsonDocument document = QJsonDocument::fromJson(json, &syntax);
    // Two cases end here: broken syntax, told with its byte offset, and valid JSON whose top level
    // is something else, such as an array, where the parser has no error to report.
    if (!document.isObject()) {
        error = syntax.error ? format("{0} at byte {1}", syntax.errorString(), syntax.offset) : "not a JSON object";
        return std::nullopt;
    }

    StartConfigAsset asset;
    QStringList faults;
    QJsonObject editions;
    FieldReader fields{document.object(), faults};
    fields.read("AppType", asset.AppType, asLanguage, "a language, such as English or Korean");
    fields.read("androidStoreType", asset.androidStoreType, asStore, "GooglePlay");
    fields.require("idAddress", asset.idAddress, asAddress, "an http or https address");
    fields.require("idAddressDownload", asset.idAddressDownload, asAddress, "an http or https address");
    fields.read("AppVersionInfo", editions, asObject, "an object");
    // Without the key, `editions` is still empty and gives an empty map.
    asset.AppVersionInfo = readEditions({editions, faults});

    error = faults.join("; ");
    return faults.isEmpty() ? std::optional(asset) : std::nullopt;
}

// Gives the address with a slash at its end, so that a path can be appended directly: one ending
// in "/api" comes back ending in "/api/". A query or fragment is refused because an appended path
// would become part of it.
std::optional<QString> StartConfigAsset::baseAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const bool isWeb = url.scheme() == "http" || url.scheme() == "https";
    if (!url.isValid() || !isWeb || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return std::nullopt;
    return address.endsWith('/') ? address : address + '/';
}
