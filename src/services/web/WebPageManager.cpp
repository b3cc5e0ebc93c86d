/*
 * Builds the addresses of the help, legal, blog and inquiry pages from the app's settings. Those
 * that open a page here go through SafeBrowsing::LaunchURL(), which checks the address before the
 * device sees it; the inquiry and preview addresses are only returned.
 */
#include "services/web/WebPageManager.h"

#include "core/Format.h"
#include "engine/Device.h"
#include "protocol/Common.h"
#include "services/ServiceAddress.h"
#include "services/ServiceRequests.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/web/UrlExtension.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

constexpr int BlogAddress = 706;
constexpr ThPacket::Enumerator FAQTypes[] = {{0, "FAQ"}, {1, "Ranking"}, {2, "Subscription"}};

// AppType picks the edition and the interface language the folder: an English AppType with a
// Korean interface opens "site/help/English/korean/faq" for the FAQ.
void openHelp(const QString& page) {
    const QString edition = AppConfig::Instance().AppType == LanguageType::English ? "English" : "Korean";
    SafeBrowsing::LaunchURL(
        serviceAddress(format("site/help/{0}/{1}/{2}", edition, WebPageManager::GetCountry(), page)));
}

void openLegal(const QString& page) {
    SafeBrowsing::LaunchURL(
        serviceAddress(format("site/Support/terms/index/{0}/{1}.html", WebPageManager::GetCountry(), page)));
}

} // namespace

void WebPageManager::OpenFAQ(FAQType type) {
    const QString name = ThPacket::enumeratorName(FAQTypes, static_cast<int>(type));
    // The bounds rely on FAQ and Subscription being the first and last values. A type outside them
    // opens no page, but is still logged and counted for the quests.
    if (type >= FAQType::FAQ && type <= FAQType::Subscription)
        openHelp(name.toLower());

    auto& analytics = AnalyticsManager::Instance();
    // The parameters are set before LogEvent() so that they belong to this event.
    analytics.SetLogEventParameter("Action Name", "FAQ");
    analytics.SetLogEventParameter("FAQ Type", name);
    analytics.LogEvent("CS", true);
    ServiceRequests::get().reportQuestProgress(QuestCompleteType::Guide_FAQ);
    ServiceRequests::get().reportQuestProgress(QuestCompleteType::SevenDays_VisitFAQ);
}

void WebPageManager::OpenBlog() {
    // The string table holds a pattern, into which the service's address is put.
    SafeBrowsing::LaunchURL(format(StringTable::GetString(BlogAddress), serviceAddress("site")));
}

void WebPageManager::OpenTerms() {
    openLegal("policy");
}

void WebPageManager::OpenPrivacy() {
    if (AppConfig::learnsEnglishIn(CountryType::Korea))
        openHelp("privacy");
    else
        openLegal("privacy");
}

void WebPageManager::OpenPolicy() {
    openLegal("manage");
}

QString WebPageManager::inquiryAddress() {
    // Interface languages without an entry here use the "English" folder.
    static const QMap<LanguageType, QString> folders{{LanguageType::Korean, "Korea"},
                                                     {LanguageType::Japanese, "Japan"}};
    const QString folder = folders.value(AppConfig::Instance().UILanguageType, "English");
    return serviceAddress(format("site/Support/inquiry/index/{0}/Inquiry.html", folder));
}

QString WebPageManager::coursePreviewPattern() {
    const bool isJapan = AppConfig::learnsEnglishIn(CountryType::Japan);
    // Learners of English in Japan get the "japanese" folder whatever their interface language is.
    return serviceAddress("site/courses/" + (isJapan ? "japanese" : GetCountry()) + "/{0}");
}

QString WebPageManager::GetCountry() {
    const LanguageType language = AppConfig::Instance().UILanguageType;
    if (language == LanguageType::Korean)
        return "korean";
    return language == LanguageType::Japanese ? "japanese" : "english";
}

bool SafeBrowsing::LaunchURL(const QString& url) {
    if (!UrlExtension::isWebAddress(url))
        return false;
    if (Device::Instance().openUrl(url))
        return true;
    // The result stays false although the learner can copy the address, so callers can tell that
    // no browser opened.
    Popup_UGUI_MessageBox::OfferToCopy(StringTable::GetString("page_cannot_open"), url);
    return false;
}
