#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace UrlExtension {

using Query = QList<std::pair<QString, QString>>;

/// The pairs as they stand, not decoded; "|" separates them too. Nothing if a key occurs twice.
std::optional<Query> ParseUrlQueryString(const QString& url);
bool HasUrlQueryString(const QString& url);
/// Adds the pairs, percent-encoded, to the address's query.
QString SetUrlQuery(const QString& url, const Query& parameters);

/// An http or https address with a host, written as an address must be.
bool isWebAddress(const QString& url);

} // namespace UrlExtension

/// Where an in-app notice leads.
struct LinkURL {
    enum class Type { Scene, Web, Store, ServerReqeust, PremiumWebView, PremiumShop, Tutoring };

    Type LinkType = Type::Scene;
    QString URL;

    /// Nothing for a notice that leads nowhere.
    static std::optional<LinkURL> fromNotice(const QString& subType, const QString& subInfo);
    QString ToString() const;
};
