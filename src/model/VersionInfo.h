#pragma once

#include "core/Singleton.h"

#include <QList>
#include <QString>

/// What the version check has learned from the service. It lasts for the whole run.
struct VersionInfo : NonMonoSingletonBase<VersionInfo> {
    struct Config {
        QString contactEmail;
        bool enableRubyShop = false;
    };

    Config appConfig;
    /// The policy list as received. Whoever has the terms accepted stores it in the preference PolicyInfo.
    QString PolicyInfos;
    /// These two are indexed by CountryType. An update means that the learner has new terms to accept.
    QList<int> PolicyVersion;
    QList<bool> PolicyUpdate;
    /// This build is the one under store review.
    bool inProgressReview = false;
};
