#pragma once

#include "core/Language.h"
#include "core/Singleton.h"
#include "core/StartConfigAsset.h"

#include <QStringList>

/// The values that hold for the whole app: edition, language, country and addresses. It starts out as the built-in
/// build configuration says.
class AppConfig : public NonMonoSingletonBase<AppConfig> {
public:
    /// What the command line may change.
    struct Overrides {
        QString configFile; ///< Replaces the built-in configuration.
        std::optional<LanguageType> edition;
        QString server;  ///< One server for both the game's operations and, below "content/", its content.
        QString country; ///< Two capital letters, which stand in for the country that the look-up would find.
        /// Test groups that the learner is put in whatever the server says, each "TITLE=GROUP" or
        /// "TITLE=GROUP:FILE".
        QStringList testGroups;
    };

    AppConfig();

    /// Loads the build configuration and takes the values from it. On a fault nothing changes, and `error` is a
    /// sentence for the user.
    [[nodiscard]] bool load(const Overrides& overrides, QString& error);

    /// Takes the edition, connect type, store and addresses from the build configuration.
    void InitConfig();
    /// Takes the two addresses from the build configuration.
    void SetIPAdress();
    /// Takes them from one of the service's environments; the other types change nothing.
    void SetIPAdress(PacketConst::ConnectType type);

    /// The edition's folder on the content network: "LumoraEnglish" or "LumoraKorean".
    static QString editionFolder(LanguageType edition);
    /// Whether the learner studies Korean.
    static bool isKoreanEdition() { return Instance().AppType == LanguageType::Korean; }
    /// Whether the learner studies English from that country.
    static bool learnsEnglishIn(::CountryType country) {
        return Instance().AppType == LanguageType::English && Instance().CountryType == country;
    }

    LanguageType AppType = LanguageType::English; ///< The edition: the language that is learned.
    LanguageType UILanguageType = LanguageType::Korean;
    ::CountryType CountryType = ::CountryType::Global;
    PacketConst::ConnectType ConnectType = PacketConst::ConnectType::Dev;
    ::AndroidStoreType AndroidStoreType = ::AndroidStoreType::GooglePlay;
    QString IPAdress;         ///< The base of every request's address.
    QString IPAdressDownload; ///< The base of every content address.
    ::StartConfigAsset StartConfigAsset;
    QString CountryOverride;        ///< Empty unless the command line named the country.
    QStringList TestGroupOverrides; ///< As the command line named them: "TITLE=GROUP" or "TITLE=GROUP:FILE".
};
