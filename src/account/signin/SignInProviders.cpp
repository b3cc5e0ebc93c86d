/*
 * Works out which providers to offer and what to call them. Edition and country choose the
 * candidates, and the plugged-in port then strikes out those it does not offer. Both sign-in
 * popups build their rows from the result.
 */
#include "account/signin/SignInProviders.h"

#include "core/AppConfig.h"
#include "tables/StringTable.h"

QString providerName(LoginType provider) {
    switch (provider) {
    case LoginType::Google: return StringTable::GetString(3355);
    case LoginType::Facebook: return StringTable::GetString(3312);
    case LoginType::Kakao: return StringTable::GetString("kakao");
    case LoginType::Line: return StringTable::GetString("text_logintype_line");
    case LoginType::Apple: return StringTable::GetString("text_logintype_apple");
    case LoginType::GameCenter: return StringTable::GetString("text_logintype_gamecenter");
    case LoginType::Email: return StringTable::GetString(3264);
    // A type without a text here, such as None, goes by its enum name.
    default: return enumName(provider);
    }
}

QList<LoginType> offeredProviders() {
    QList<LoginType> providers{LoginType::Google, LoginType::Facebook};
    if (AppConfig::learnsEnglishIn(CountryType::Korea))
        providers << LoginType::Kakao;
    if (AppConfig::learnsEnglishIn(CountryType::Japan))
        providers << LoginType::Line;
    // Asked last, so that Google and Facebook are checked too. The order stays: if Facebook is
    // refused, Google and Kakao remain in that order.
    providers.removeIf([](LoginType provider) { return !SignInProviders::get().isOffered(provider); });
    return providers;
}

bool isDevelopmentServer() {
    const auto type = AppConfig::Instance().ConnectType;
    return type == PacketConst::ConnectType::LocalHost || type == PacketConst::ConnectType::Dev;
}
