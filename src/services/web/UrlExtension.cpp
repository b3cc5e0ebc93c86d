/*
 * Reads and extends the queries of addresses by matching text, decides what counts as a web
 * address, and turns a notice's type into the place it leads to. Parsing and SetUrlQuery() both
 * cut the address at its first '#', so a fragment is neither read as part of the query nor pushed
 * in front of added pairs.
 */
#include "services/web/UrlExtension.h"

#include "core/Format.h"
#include "core/UtilString.h"
#include "protocol/Enum.h"

#include <QRegularExpression>
#include <QUrl>

std::optional<UrlExtension::Query> UrlExtension::ParseUrlQueryString(const QString& url) {
    // Inside the brackets '|' and the second '^' are plain characters, so a value ends at '?',
    // '|', '^' or '&'. "?a=1|b=2" gives a=1 and b=2, while "?a=&b=2" gives only b, as a value
    // needs at least one character.
    static const QRegularExpression pair(R"([?|&]([\w\.]+)=([^?|^&]+))");
    const QString beforeFragment = url.section('#', 0, 0);
    Query query;
    for (const auto& match : pair.globalMatch(beforeFragment)) {
        if (std::ranges::count(query, match.captured(1), &Query::value_type::first) > 0)
            return std::nullopt;
        query.append({match.captured(1), match.captured(2)});
    }
    return query;
}

bool UrlExtension::HasUrlQueryString(const QString& url) {
    const auto query = ParseUrlQueryString(url);
    // A repeated key makes the parser return nothing, but the address still has a query.
    return !query || !query->isEmpty();
}

QString UrlExtension::SetUrlQuery(const QString& url, const Query& parameters) {
    QString address = url.section('#', 0, 0);
    const QString fragment = url.mid(address.size());
    if (!address.contains('?'))
        address += '?';
    for (const auto& [key, value] : parameters) {
        if (!address.endsWith('?') && !address.endsWith('&'))
            address += '&';
        address += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return address + fragment;
}

bool UrlExtension::isWebAddress(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == u"http" || parsed.scheme() == u"https") && !parsed.host().isEmpty();
}

std::optional<LinkURL> LinkURL::fromNotice(const QString& subType, const QString& subInfo) {
    const QMap<QString, LinkURL> links{
        {"Web", {Type::Web, subInfo}},
        {"Store", {Type::Store, UtilString::GetAppStoreUrl()}},
        {"Scene", {Type::Scene, subInfo}},
        {"ThirdPartyOfferAgree", {Type::ServerReqeust, subType}},
        {"PremiumWebView", {Type::PremiumWebView, {}}},
        {"PremiumShop", {Type::PremiumShop, {}}},
        {"Tutoring", {Type::Tutoring, subInfo}},
    };
    return links.contains(subType) ? std::optional(links[subType]) : std::nullopt;
}

QString LinkURL::ToString() const {
    // The numbers follow the order of Type and must change with it.
    static constexpr ThPacket::Enumerator names[] = {
        {0, "Scene"},          {1, "Web"},         {2, "Store"},   {3, "ServerReqeust"},
        {4, "PremiumWebView"}, {5, "PremiumShop"}, {6, "Tutoring"}};
    return format("[LinkURL] : {0}, {1}", ThPacket::enumeratorName(names, static_cast<int>(LinkType)), URL);
}
