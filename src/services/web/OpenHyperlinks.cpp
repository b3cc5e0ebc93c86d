/*
 * Launches the clicked link first and logs it only after the browser has taken it, so a refused or
 * unopened address leaves no click.
 */
#include "services/web/OpenHyperlinks.h"

#include "model/MyAccount.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/WebPageManager.h"

void OpenHyperlinks::open(const QString& link) const {
    if (!SafeBrowsing::LaunchURL(link) || !m_logsClicks)
        return;
    QVariantMap parameters{{"Link", link}};
    if (!MyAccount::NickName().isEmpty())
        parameters.insert("Nickname", MyAccount::NickName());
    AnalyticsManager::Instance().logUserAction("Click Board Link", parameters);
}
