/*
 * Turns the service's sync file into state that lasts for the run: configuration, policy versions,
 * the review flag and the courses' videos. isUsable has to accept a file before read takes it,
 * because readPolicies uses each policy's country as an index into lists as long as the policy
 * array. Versions are compared as three numbers, and updateFor turns the difference into no
 * update, an optional one or a forced one.
 */
#include "model/VersionInfo.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/UtilApp.h"
#include "core/UtilString.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/UtilAppProtocol.h"
#include "tables/DownloadTable.h"
#include "tables/UtilContents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

constexpr int VersionSegments = 3;

/// Major, minor and patch; null if the text has fewer numbers.
QVersionNumber versionOf(const QString& text) {
    const QList<int> segments = QVersionNumber::fromString(text).segments();
    return segments.size() < VersionSegments ? QVersionNumber() : QVersionNumber(segments.first(VersionSegments));
}

std::optional<CountryType> countryOf(const QJsonValue& entry) {
    return Language::countryFromName(entry["country"].toString());
}

/// A version beyond an int's range, as a sync file can give, reads as none.
int policyVersionOf(const QJsonValue& policy) {
    const double version = policy["version"].toDouble();
    // Converting a double outside int's range is undefined, so the range is tested first:
    // 3000000000 gives 0, as does a missing version.
    const bool fits = version >= std::numeric_limits<int>::min() && version <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(version) : 0;
}

// Missing keys read as empty and false, so a config without enableRubyShop switches the shop off.
// Without any config object, read skips this and the earlier values stay.
void ReadConfig(const QJsonValue& config) {
    auto& appConfig = VersionInfo::Instance().appConfig;
    appConfig.contactEmail = config["contactEmail"].toString();
    appConfig.enableRubyShop = config["enableRubyShop"].toBool();
    MyAccount::Util::SetEnableBuyRuby(appConfig.enableRubyShop);
}

/// The stored list is what the learner has accepted; it is replaced here only if it cannot be compared.
void readPolicies(const QJsonArray& policies) {
    auto& info = VersionInfo::Instance();
    // Wrapped in an object under the same key that the stored text is read with below, so that
    // this text can be stored as it is.
    info.PolicyInfos = QJsonDocument(QJsonObject{{"policyInfos", policies}}).toJson(QJsonDocument::Compact);
    info.PolicyVersion.fill(0, policies.size());
    info.PolicyUpdate.fill(false, policies.size());

    const QString storedText = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::PolicyInfo);
    const QJsonArray stored = QJsonDocument::fromJson(storedText.toUtf8())["policyInfos"].toArray();
    const auto hasVersion = [](const QJsonValue& policy) { return policy["version"].isDouble(); };
    // Entries are compared by position, so both lists need the same length and each stored version
    // must be a number. Broken or absent text reads as an empty array.
    const bool isComparable = stored.size() == policies.size() && std::all_of(stored.begin(), stored.end(), hasVersion);
    if (!isComparable)
        UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::PolicyInfo, info.PolicyInfos);

    for (qsizetype i = 0; i < policies.size(); ++i) {
        const auto country = static_cast<qsizetype>(countryOf(policies[i]).value_or(CountryType::Korea));
        info.PolicyVersion[country] = policyVersionOf(policies[i]);
        // Any difference counts, a lower version too. Where the stored list was just replaced,
        // nothing is flagged.
        info.PolicyUpdate[country] = isComparable && policyVersionOf(stored[i]) != policyVersionOf(policies[i]);
    }
}

/// A build under store review talks to the test servers for the rest of the run.
void ReadReview(const QJsonArray& reviews) {
    bool& inProgressReview = VersionInfo::Instance().inProgressReview;
    for (const QJsonValue review : reviews) {
        if (review["store"].toString() != enumName(UtilApp::GetStoreType()) || !review["inProgress"].toBool())
            continue;
        // With several open entries for this store, the last one decides the flag.
        inProgressReview = versionOf(review["version"].toString()) == VersionInfo::localVersion();
        if (inProgressReview)
            AppConfig::Instance().SetIPAdress(PacketConst::ConnectType::QA);
    }
}

void ReadContentsInfo(ContentsType contentsType, const QJsonArray& entries) {
    QList<ContentsVideoInfo> videos;
    for (const QJsonValue entry : entries) {
        if (const auto country = countryOf(entry)) {
            videos.append({*country, entry["tutorialVideoUrl"].toString(), entry["courseVideoUrl"].toString(),
                           entry["tutorialLearningResultVideoUrl"].toString()});
        }
    }
    // Without an entry for a known country, the list from an earlier read stays.
    if (!videos.isEmpty())
        MyAccount::ContentsVideoInfo().insert(contentsType, videos);
}

} // namespace

QVersionNumber VersionInfo::localVersion() {
    return versionOf(UtilString::GetPacketVersion());
}

QVersionNumber VersionInfo::storeVersion(const QJsonObject& file) {
    return versionOf(file["version"]["googlePacketVersion"].toString());
}

VersionInfo::Update VersionInfo::updateFor(const QVersionNumber& local, const QVersionNumber& store) {
    // A build newer than the store's needs nothing. With 2.3.1 installed, a store at 2.3.4 makes
    // the update optional and one at 2.4.0 makes it forced.
    if (local >= store)
        return Update::None;
    const bool isOnlyPatch =
        local.majorVersion() == store.majorVersion() && local.minorVersion() == store.minorVersion();
    return isOnlyPatch ? Update::Optional : Update::Forced;
}

QString VersionInfo::Config::writeToLine(const QString& pattern) const {
    return contactEmail.trimmed().isEmpty() ? QString() : format(pattern, contactEmail);
}

bool VersionInfo::isUsable(const QJsonObject& file) {
    const QJsonValue policyInfos = file["version"]["policyInfos"];
    const QJsonArray policies = policyInfos.toArray();
    const auto fitsList = [&policies](const QJsonValue& policy) {
        const auto country = countryOf(policy);
        // With two policies, only countries numbered 0 and 1 fit the lists that readPolicies sizes
        // by the array.
        return country && static_cast<qsizetype>(*country) < policies.size();
    };
    const QVersionNumber store = storeVersion(file);
    if (store.isNull() || !policyInfos.isArray() || !std::all_of(policies.begin(), policies.end(), fitsList))
        return false;
    // The inspection flag may be absent only when the update is forced.
    return file["serverInspectionNotice"]["inProgress"].isBool() || updateFor(localVersion(), store) == Update::Forced;
}

void VersionInfo::read(const QJsonObject& file) {
    if (file.contains("config"))
        ReadConfig(file["config"]);
    readPolicies(file["version"]["policyInfos"].toArray());
    ReadReview(file["reviews"].toArray());

    DownloadTable::Clear();
    DownloadTable::SetCountry(AppConfig::Instance().CountryType);
    for (const ContentsType course : UtilContents::GetContentsList())
        ReadContentsInfo(course, file[enumName(course) + "Info"].toArray());
}
