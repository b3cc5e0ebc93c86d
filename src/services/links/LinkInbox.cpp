/*
 * Sorts an address from the command line by scheme and host and hands it to the link, push or
 * attribution manager. A short link is first exchanged for its long form over HTTP, and then takes
 * the same way as a long one.
 */
#include "services/links/LinkInbox.h"

#include "engine/Engine.h"
#include "engine/Http.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/links/DynamicLinksManager.h"
#include "services/links/PushNotificationManager.h"

#include <QUrlQuery>

namespace {

// The order matters: OnDynamicLink shares one acceptance per stay in the foreground with messenger
// links, so it is renewed first.
void deliverLink(const QString& link) {
    DynamicLinksManager::Instance().acceptNextLink();
    DynamicLinksManager::Instance().OnDynamicLink(link);
}

} // namespace

Routine LinkInbox::open(QString address) {
    // Waits for a first scene, since an address may come at launch. `address` is taken by value to
    // outlive this wait.
    co_await until([] { return Engine::scenes().activeScene() != nullptr; });

    const QUrl url(address);
    QMap<QString, QString> data;
    // Of a repeated key the last value stays.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        data.insert(key, value);

    if (url.scheme() != "lumora") {
        // The local server's port changes from run to run, so a short link is known by its path.
        const QString prefix = QUrl(DynamicLinksManager::Instance().shortLinkPrefix()).path();
        if (url.path().startsWith(prefix))
            followShortLink(url.fileName());
    } else if (url.host() == "push") {
        // Lifted first, or TestPush would drop the push as untapped.
        PushNotificationManager::Instance().IgnorePush = false;
        PushNotificationManager::Instance().OnMessageReceived(data);
    } else if (url.host() == "messenger") {
        DynamicLinksManager::Instance().acceptNextLink();
        DynamicLinksManager::Instance().OnKakaoLink(url.query());
    } else if (url.host() == "attribution") {
        if (data.contains("conversion"))
            AppsFlyerManager::Instance().onConversionDataSuccess(data["conversion"]);
        AppsFlyerManager::Instance().onAppOpenAttribution(data["open"]);
    } else {
        deliverLink(address);
    }
}

void LinkInbox::followShortLink(const QString& id) {
    const auto onAnswer = [](const HttpResponse& response) {
        // The body is the long link as plain text; a failed request delivers nothing.
        if (response.isSuccess())
            deliverLink(QString::fromUtf8(response.body));
    };
    Http::get(DynamicLinksManager::Instance().shortLinkPrefix() + QUrl::toPercentEncoding(id) + "?format=text",
              {this, onAnswer});
}
