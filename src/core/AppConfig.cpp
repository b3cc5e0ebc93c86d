/*
 * Loads the build configuration, lays the command line's changes over it and takes the app's live
 * values from the result. Loading works on a local copy and stores it only once every check has
 * passed, after which InitConfig() copies it into the live fields. Choosing one of the service's
 * environments changes the live addresses and connect type alone, so a later InitConfig() brings
 * the configuration's own back.
 */
#include "core/AppConfig.h"

#include "core/Format.h"
#include "core/TestGroupText.h"

#include <QFile>

#include <array>

namespace {

using Connect = PacketConst::ConnectType;

constexpr auto BuiltInConfig = ":/AssetsData/StartConfigAsset.json";
constexpr auto ContentNetwork = "https://content.lumora.example/";

struct Environment {
    Connect type;
    const char* host;
    int englishPort;
    int koreanPort;
    const char* folderSuffix;
    // The type that the app takes on afterwards: DevQA has its own host and ports but goes on as
    // Dev.
    Connect connectsAs;
};

constexpr auto Environments = std::to_array<Environment>({
    {Connect::Dev, "https://dev.lumora.example", 49935, 49937, "_Dev", Connect::Dev},
    {Connect::DevQA, "http://devqa.lumora.example", 49936, 49938, "_Dev", Connect::Dev},
    {Connect::QA, "https://qa.lumora.example", 49935, 49937, "_QA", Connect::QA},
    {Connect::Real, "https://live.lumora.example", 49935, 49937, "", Connect::Real},
});

std::optional<StartConfigAsset> readAsset(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = format("Cannot read the configuration {0}: {1}.", path, file.errorString());
        return std::nullopt;
    }
    QString fault;
    auto asset = StartConfigAsset::parse(file.readAll(), fault);
    if (!asset)
        error = format("The configuration {0} is not valid: {1}.", path, fault);
    return asset;
}

// The old edition's folder is looked up before AppType changes. The search text has no closing
// slash, so a suffix stays: "/LumoraEnglish_Dev/" becomes "/LumoraKorean_Dev/".
void switchEdition(StartConfigAsset& asset, LanguageType edition) {
    asset.idAddressDownload.replace('/' + AppConfig::editionFolder(asset.AppType),
                                    '/' + AppConfig::editionFolder(edition));
    asset.AppType = edition;
}

} // namespace

// A fault here is only logged, and the fields keep the defaults from their declarations.
AppConfig::AppConfig() {
    if (QString error; !load({}, error))
        qCritical().noquote() << error;
}

bool AppConfig::load(const Overrides& overrides, QString& error) {
    auto asset = readAsset(overrides.configFile.isEmpty() ? BuiltInConfig : overrides.configFile, error);
    if (!asset)
        return false;
    // Comes before the server, whose content address is built from the edition set here.
    if (overrides.edition)
        switchEdition(*asset, *overrides.edition);
    if (!overrides.server.isEmpty()) {
        const auto server = StartConfigAsset::baseAddress(overrides.server);
        if (!server) {
            error = format("The server \"{0}\" is not an http or https address.", overrides.server);
            return false;
        }
        asset->idAddress = *server;
        asset->idAddressDownload = format("{0}content/{1}/", *server, editionFolder(asset->AppType));
    }
    // Empty means no override. "KR" passes; "kr" and "KOR" do not.
    if (!overrides.country.isEmpty() &&
        (overrides.country.size() != 2 ||
         !std::ranges::all_of(overrides.country, [](QChar c) { return c >= 'A' && c <= 'Z'; }))) {
        error = format("The country \"{0}\" is not two capital letters, such as KR.", overrides.country);
        return false;
    }
    for (const QString& group : overrides.testGroups) {
        if (!TestGroupText::parse(group)) {
            error = format("The test group \"{0}\" is not {1}.", group, QString(TestGroupText::Form));
            return false;
        }
    }
    // Nothing from here on can fail, which is what keeps the old values whole on any fault above.
    StartConfigAsset = *asset;
    CountryOverride = overrides.country;
    TestGroupOverrides = overrides.testGroups;
    InitConfig();
    return true;
}

void AppConfig::InitConfig() {
    AppType = StartConfigAsset.AppType;
    ConnectType = StartConfigAsset.ConnectType();
    AndroidStoreType = StartConfigAsset.androidStoreType;
    SetIPAdress();
}

void AppConfig::SetIPAdress() {
    IPAdress = StartConfigAsset.idAddress;
    IPAdressDownload = StartConfigAsset.idAddressDownload;
}

// Uses the current AppType, so the edition must be settled first. For the Korean edition, DevQA
// gives port 49938, the folder "LumoraKorean_Dev/" and the connect type Dev.
void AppConfig::SetIPAdress(PacketConst::ConnectType type) {
    const auto environment = std::ranges::find(Environments, type, &Environment::type);
    if (environment == Environments.end())
        return;
    const int port = AppType == LanguageType::Korean ? environment->koreanPort : environment->englishPort;
    IPAdress = format("{0}:{1}/", environment->host, port);
    IPAdressDownload = ContentNetwork + editionFolder(AppType) + environment->folderSuffix + '/';
    ConnectType = environment->connectsAs;
}

// Any language but Korean gets the English folder.
QString AppConfig::editionFolder(LanguageType edition) {
    return edition == LanguageType::Korean ? "LumoraKorean" : "LumoraEnglish";
}
