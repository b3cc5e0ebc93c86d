#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "services/links/LandingFields.h"

/// Turns links from outside into landings, and makes the short links that learners share.
class DynamicLinksManager : public QObject, public GenericMonoSingleton<DynamicLinksManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;

    /// A link's keys are these names in lower case.
    enum class Key {
        Message,
        Dest,
        Tab,
        ContentsType,
        CouponCode,
        RecomendedCode,
        UserGUID,
        Index,
        RoomType,
        RoomGUID,
        Type,
        Log,
    };
    Q_ENUM(Key)

    DynamicLinksManager();

    void InitializeFirebase();
    /// What every long link of this edition begins with.
    QString domain() const { return m_domain; }
    /// And every short one.
    QString shortLinkPrefix() const { return m_uriPrefix; }

    // Of these two together, one link is accepted for each stay in the foreground.
    void OnDynamicLink(const QString& link);
    void OnKakaoLink(const QString& param);
    void acceptNextLink() { m_canAction = true; }
    /// Takes a whole link or its query. One that repeats the last is dropped, unless it is a coupon's.
    void OnLink(const QString& originalString);
    void TestLink(const QString& param);

    void ParseParameter(const QString& param);
    const LandingFields& DeeplinksParameter() const { return m_parameters; }
    void Clear() { m_parameters.clear(); }
    /// The learner signs out, or their sign-in by itself fails: a link that still waits for home was opened for them,
    /// not for whoever signs in next.
    void DropWaiting();

    static QString CreateParameter(Key key, const QString& value);
    static QString CreateParameters(const QList<std::pair<Key, QString>>& parameters);
    /// Answers with the short link, null if none could be made, and the query.
    void CreateUrl(const QString& parameter, const Callback<QString, QString>& callback);

private:
    QString queryOf(QString link) const;
    void act(const QString& query);
    Routine Action();
    Routine Action_Legacy();
    void logArrival() const;

    QString m_domain;
    QString m_uriPrefix;
    QString m_query;
    LandingFields m_parameters;
    Routine m_action;
    bool m_canAction = true;
};
