#pragma once

#include "core/Callback.h"
#include "core/Language.h"
#include "engine/GenericMonoSingleton.h"

struct HttpResponse;
struct NationInfo;

/// Decides the learner's country: by an address look-up or, failing that, by the device's locale.
class GeolocationGetter : public QObject, public GenericMonoSingleton<GeolocationGetter> {
public:
    static constexpr bool KeepAcrossScenes = true;

    /// Runs once, when the country is decided and the tables have been read for it.
    Callback<> OnComplete;

    void Init();
    bool IsComplete() const { return m_isComplete; }
    /// The United States if no country was found.
    std::shared_ptr<const NationInfo> GetCurrentNationInfo() const;

    static CountryType CodeToType(const QString& code);

private:
    void onLookedUp(const HttpResponse& response);

    QString m_code;
    bool m_isComplete = false;
};
