#pragma once

#include "core/Singleton.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class QJsonObject;

/// What the version check has learned from the service. It lasts for the whole run.
struct VersionInfo : NonMonoSingletonBase<VersionInfo> {
    enum class Update { None, Optional, Forced };

    static Update updateFor(const QVersionNumber& local, const QVersionNumber& store);
    /// This build's version, and the store's as the sync file gives it: major, minor and patch, or null.
    static QVersionNumber localVersion();
    static QVersionNumber storeVersion(const QJsonObject& syncFile);

    /// Whether the service's sync file holds all that the version check relies on.
    static bool isUsable(const QJsonObject& syncFile);
    /// Takes what a usable sync file says: configuration, policy versions, store review, the courses' videos and the
    /// country of their downloads.
    static void read(const QJsonObject& syncFile);

    struct Config {
        QString contactEmail;
        bool enableRubyShop = false;

        /// A line that asks the learner to write to the service, `pattern` with its address; none where the service
        /// names no address.
        QString writeToLine(const QString& pattern) const;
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
