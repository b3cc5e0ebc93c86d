/*
 * Checks how the configuration gets its edition, server addresses and connection type from
 * options, from a JSON file or from a chosen environment. The fixture writes JSON to a temporary
 * file for the loader and keeps the explanation of a failure. The tests then read the fields of
 * the object that Instance() returns.
 */
#include "core/AppConfig.h"

#include "core/UtilString.h"
#include "support/Printers.h"

#include <QTemporaryFile>
#include <gmock/gmock.h>

using PacketConst::ConnectType;

class Configuration : public testing::Test {
protected:
    bool loadFile(const QByteArray& json) {
        QTemporaryFile file;
        file.open();
        file.write(json);
        // Closing writes out the buffered bytes, so the loader finds them under the file's name.
        // The file is deleted when this function returns, so loading has to happen within it.
        file.close();
        return config.load({.configFile = file.fileName()}, error);
    }

    AppConfig& config = AppConfig::Instance();
    QString error;
};

TEST_F(Configuration, EditionAndServerDecideTheAddresses) {
    ASSERT_TRUE(config.load({.edition = LanguageType::Korean}, error));
    EXPECT_EQ(config.ConnectType, ConnectType::LocalHost);
    EXPECT_TRUE(config.IPAdressDownload.endsWith("/content/LumoraKorean/"));

    // Naming no edition gives English, even after the Korean load above. The server lacks its
    // final slash and gains one, while an address without a scheme is refused further down.
    ASSERT_TRUE(config.load({.server = "http://127.0.0.1:9"}, error));
    EXPECT_EQ(config.IPAdress, "http://127.0.0.1:9/");
    EXPECT_EQ(config.IPAdressDownload, "http://127.0.0.1:9/content/LumoraEnglish/");
    EXPECT_FALSE(config.load({.server = "localhost:9"}, error));
}

TEST_F(Configuration, AnEditionWithoutAnEntryGetsTheDefaults) {
    // The edition is Korean but the one entry is English, so its "QA" and "2" must not show up in
    // the results.
    ASSERT_TRUE(loadFile(R"({"AppType": "Korean", "idAddress": "https://a.example", "idAddressDownload":
        "https://b.example/", "AppVersionInfo": {"English": {"GoogleServerVersion": "2", "ConnectType": "QA"}}})"));
    EXPECT_EQ(config.ConnectType, ConnectType::Dev);
    EXPECT_EQ(UtilString::GetPacketVersion(), "1.0.0");
}

TEST_F(Configuration, ACorruptFileIsExplainedAndChangesNothing) {
    // Each file is paired with a part of its explanation. The last two also lack "idAddress" yet
    // must be explained by their own wrong value, so the order of the loader's checks matters
    // here.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"AppType\": ", "at byte"},
        {"[]", "not a JSON object"},
        {"{}", "\"idAddress\" must be"},
        {R"({"AppType": "Klingon"})", "\"AppType\" must be"},
        {R"({"AppVersionInfo": {"English": {"ConnectType": 5}}})", "\"ConnectType\" must be"},
    };
    // Taken before the failing loads and compared after the last, so a change by any of them
    // shows.
    const QString address = config.IPAdress;
    for (const auto& [json, explanation] : cases) {
        EXPECT_FALSE(loadFile(json));
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(explanation));
    }
    EXPECT_FALSE(config.load({.configFile = "no-such-file.json"}, error));
    EXPECT_EQ(config.IPAdress, address);
}

TEST_F(Configuration, EnvironmentsDifferByEdition) {
    config.SetIPAdress(ConnectType::DevQA);
    EXPECT_EQ(config.IPAdress, "http://devqa.lumora.example:49936/");
    EXPECT_TRUE(config.IPAdressDownload.endsWith("/LumoraEnglish_Dev/"));
    // DevQA has its own server but is recorded as Dev.
    EXPECT_EQ(config.ConnectType, ConnectType::Dev);

    config.AppType = LanguageType::Korean;
    config.SetIPAdress(ConnectType::Real);
    // NotConnect must leave the addresses and type that Real has just set.
    config.SetIPAdress(ConnectType::NotConnect);
    EXPECT_EQ(config.IPAdress, "https://live.lumora.example:49937/");
    EXPECT_TRUE(config.IPAdressDownload.endsWith("/LumoraKorean/"));
    EXPECT_EQ(config.ConnectType, ConnectType::Real);
}
