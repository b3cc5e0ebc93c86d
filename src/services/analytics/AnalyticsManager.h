#pragma once

#include "engine/GenericMonoSingleton.h"

#include <QMap>
#include <QVariant>

/// The steps of a new learner's first session, in order.
enum class FirstTimeLog {
    StartOpening,
    CompleteOpening,
    AgreePermission,
    ShowSelectLoginPlatform,
    SelectLogin,
    StartDownload,
    CompleteDownload,
    AuthenticationSuccess,
    StartTutorial,
    SubmitNickName,
    AgreePolicy1,
    AgreePolicy2,
    ClickRecommender,
    SubmitRecommender,
    CreateAccount,
    StartSurvey,
    CompleteSurvey,
    OnBuilding,
    StartLearning,
    VocaMultipleChoice,
    VocaSpelling,
    Sentence,
    Speaking,
    CompleteLearning,
    AppGuide,
    CompleteTutorial,
    ObtainCards,
};

/// The one front through which the game reports what the learner does. Away from the live server only the product
/// analytics hear of it.
///
///     auto& analytics = AnalyticsManager::Instance();
///     analytics.SetLogEventParameter("Type", "Landing");
///     analytics.LogEvent("myinfo_unknown_card", true, false, true, true);
class AnalyticsManager : public QObject, public GenericMonoSingleton<AnalyticsManager> {
public:
    static constexpr bool KeepAcrossScenes = true;

    AnalyticsManager();
    ~AnalyticsManager() override;

    bool IsInitialized() const { return m_forwarders != nullptr; }

    /// Adds a parameter to the next event, whoever logs that. An empty key or a null value is ignored.
    void SetLogEventParameter(const QString& key, const QVariant& value);

    /// `isClear` drops the parameters afterwards; `amplitude` adds the product analytics and the server's event log.
    void LogEvent(const QString& action, bool isUserAction = false, bool isFirstTime = false, bool isClear = true,
                  bool amplitude = false);
    void LogEventAmplitude(const QString& action);
    void LogLearning(const QString& action, bool isClear = true, bool amplitude = false);
    /// Notes that a store purchase is about to start, naming the product by its title and its index.
    void LogRequestRevenue(const QString& productTitle, int productIndex);
    /// Sets the parameters and logs a user action to every service, or with `amplitude` false to all but the product
    /// analytics and the server's event log.
    void logUserAction(const QString& action, const QVariantMap& parameters = {}, bool amplitude = true);

    /// Reports the step, after all earlier ones that this run has not reported. Only ObtainCards takes a count.
    void LogFirstTimeExperience(FirstTimeLog log, int cardIndex = 0);
    void LogFirstTimeExperience(const QString& logName);

    void SetUserProperty(const QString& key, const QVariant& value, bool enableFirebase = true);
    /// Reports the signed-in learner's profile.
    void SetUserAccount();
    void setUserId(const QString& id);

private:
    struct Forwarders;

    void InitInstance() override;

    std::unique_ptr<Forwarders> m_forwarders;
    QMap<QString, QString> m_parameters;
    int m_reportedSteps = 0;
};
