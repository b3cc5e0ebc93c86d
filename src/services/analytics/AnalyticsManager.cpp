/*
 * Collects parameters for the next event and passes both on to the analytics forwarders and the
 * game's server. The other logging methods end in LogEvent(), which decides who hears of the event
 * and when the shared parameters are dropped. First-session steps go through a counter that fills
 * in skipped steps. InitInstance() must have created the forwarders before anything is logged or
 * any property is set.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectIdUtil.h"
#include "core/UtilApp.h"
#include "core/WallClock.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/iOSKeyChain.h"
#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "services/ServiceRequests.h"
#include "services/analytics/Forwarders.h"

#include <array>

namespace {

// Indexed by FirstTimeLog, so the order must follow the enum.
constexpr std::array FirstTimeLogArray = {
    "Start Opening",
    "Complete Opening",
    "Agree Permission",
    "Show SelectLoginPlatform",
    "SelectLogin",
    "Start Download",
    "Complete Download",
    "Authentication Success",
    "Start Tutorial",
    "SubmitNickName",
    "AgreePolicy1",
    "AgreePolicy2",
    "ClickRecommender",
    "SubmitRecommender",
    "Create Account",
    "Start Survey",
    "Complete Survey",
    "On Building",
    "[Tutorial] Start Learning",
    "[Tutorial] Voca MultipleChoice",
    "[Tutorial] Voca Spelling",
    "[Tutorial] Sentence",
    "[Tutorial] Speaking",
    "[Tutorial] Complete Learning",
    "Show App Guide",
    "Complete Tutorial",
    "Obtain Cards {0}",
};
// Catches a step added to the enum or to this list alone, though not two names swapped.
static_assert(FirstTimeLogArray.size() == static_cast<size_t>(FirstTimeLog::ObtainCards) + 1);

QString firstOpenName(int step) {
    return QString("[[First Open]] ") + FirstTimeLogArray.at(step);
}

// A null QString inside a QVariant does not make the variant itself null in Qt 6, hence the second
// test. An empty but non-null string counts as present.
bool isAbsent(const QVariant& value) {
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

} // namespace

struct AnalyticsManager::Forwarders {
    Analytics_Firebase firebase;
    Analytics_Amplitude amplitude;
    Analytics_AppsFlyer appsFlyer;
    Analytics_Facebook facebook;
};

// Both are defined here, where Forwarders is complete, because unique_ptr needs the full type to
// delete it.
AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::InitInstance() {
    // Must come first, as LogEvent() uses the forwarders without a check.
    m_forwarders = std::make_unique<Forwarders>();
    LogEvent("Start Lumora", true);
}

void AnalyticsManager::SetLogEventParameter(const QString& key, const QVariant& value) {
    if (!key.isEmpty() && !isAbsent(value))
        m_parameters.insert(key, formatValue(value));
}

void AnalyticsManager::LogEvent(const QString& action, bool isUserAction, bool isFirstTime, bool isClear,
                                bool amplitude) {
    const QString name = isUserAction ? "[[User]] " + action : action;
    // Comes before the check below, so product analytics get the event even where the other
    // services and the server do not.
    if (amplitude)
        m_forwarders->amplitude.Log(name, m_parameters);
    if (!UtilApp::CanAnalyticLog()) {
        // Clears even when isClear is false, so parameters meant to carry over to a second event
        // do not survive here.
        m_parameters.clear();
        return;
    }

    if (isFirstTime)
        ServiceRequests::get().reportFirstTimeStep(name);
    if (amplitude)
        ServiceRequests::get().reportEvent(name, m_parameters);
    m_forwarders->facebook.Log(name, m_parameters);
    m_forwarders->firebase.Log(name, m_parameters);
    m_forwarders->appsFlyer.Log(name, m_parameters);
    if (isClear)
        m_parameters.clear();
}

void AnalyticsManager::LogEventAmplitude(const QString& action) {
    LogEvent(action, false, false, true, true);
}

void AnalyticsManager::LogRequestRevenue(const QString& productTitle, int productIndex) {
    SetLogEventParameter("Product Index", productIndex);
    LogEvent(format("Request Payment - {0}", productTitle));
}

void AnalyticsManager::LogLearning(const QString& action, bool isClear, bool amplitude) {
    LogEvent("[[Learning]] " + action, false, false, isClear, amplitude);
}

void AnalyticsManager::logUserAction(const QString& action, const QVariantMap& parameters, bool amplitude) {
    // These join the parameters already waiting, and replace those with the same key.
    for (const auto& [key, value] : parameters.asKeyValueRange())
        SetLogEventParameter(key, value);
    LogEvent(action, true, false, true, amplitude);
}

void AnalyticsManager::LogFirstTimeExperience(FirstTimeLog log, int cardIndex) {
    // Card counts bypass the step counter: they can be reported repeatedly and do not trigger the
    // earlier steps. A cardIndex of 3 gives "[[First Open]] Obtain Cards 3".
    if (log >= FirstTimeLog::ObtainCards) {
        LogFirstTimeExperience(format(firstOpenName(static_cast<int>(FirstTimeLog::ObtainCards)), cardIndex));
        return;
    }

    // Set aside because LogEvent() clears the parameters after each step, and the filled-in steps
    // must not carry them. If the step was reported before, the loop does not run and they are
    // dropped.
    const auto parameters = std::exchange(m_parameters, {});
    const int step = static_cast<int>(log);
    // With the counter at 2 and step 5 logged, steps 2, 3, 4 and 5 go out, the last with the
    // parameters, and the counter ends at 6. Logging step 4 after that sends nothing.
    for (; m_reportedSteps <= step; ++m_reportedSteps) {
        if (m_reportedSteps == step)
            m_parameters = parameters;
        LogFirstTimeExperience(firstOpenName(m_reportedSteps));
    }
}

void AnalyticsManager::LogFirstTimeExperience(const QString& logName) {
    LogEvent(logName, false, true);
}

void AnalyticsManager::SetUserProperty(const QString& key, const QVariant& value, bool enableFirebase) {
    if (key.isEmpty() || isAbsent(value))
        return;
    if (enableFirebase)
        m_forwarders->firebase.SetUserProperty(key, value);
    // Amplitude gets the property whatever enableFirebase says.
    m_forwarders->amplitude.SetProperty({{key, value}});
}

void AnalyticsManager::SetUserAccount() {
    const auto account = MyAccount::AccountData();
    // Without account data nothing is sent, not even the user id.
    if (!account)
        return;

    // Stored by its name, as the sign-in writes it.
    const QString loginName = UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::LoginType);
    // A missing or unknown name counts as None.
    const LoginType loginType = enumFromName<LoginType>(loginName).value_or(LoginType::None);
    QVariantMap profile{
        {"Nickname", MyAccount::NickName()},
        {"User GUID", ObjectIdUtil::ToHexString(MyAccount::UserGUID())},
        {"Country Type", Language::name(AppConfig::Instance().CountryType)},
        {"Login Type", enumName(loginType)},
        {"Year Of Birth", int{account->yearOfBirth}},
        {"Level", MyAccount::Level()},
        {"Ruby", MyAccount::Ruby()},
        {"Gold Key", MyAccount::GoldKey()},
        {"Login Date", formatValue(WallClock::now())},
    };
    // Left out when empty, so the profile carries no blank entry; the study group is treated
    // alike.
    if (!MyAccount::CountryCode().isEmpty())
        profile.insert("Country Code", MyAccount::CountryCode());
    if (!MyAccount::StudyGroupName().isEmpty())
        profile.insert("Study Group", MyAccount::StudyGroupName());

    m_forwarders->firebase.SetUserProperty(profile);
    m_forwarders->amplitude.SetProperty(profile);
    setUserId(iOSKeyChain::analyticsId());
}

void AnalyticsManager::setUserId(const QString& id) {
    m_forwarders->amplitude.SetUserID(id);
}
