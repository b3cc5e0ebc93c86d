#pragma once

#include "core/Callback.h"
#include "engine/Routine.h"

struct HttpResponse;

/// Fetches the service's sync file before sign-in, and acts on it: configuration, policy versions, updates, store
/// review, maintenance and the courses' videos.
class VersionController : public QObject {
public:
    /// Whether an address is the English edition's own store page. Always false in the Korean edition.
    static bool IsBasicAppStoreUrl(const QString& storeUrl);

    /// `onPassed` never runs after a forced update or a maintenance notice, whose only way out quits the game.
    void check(Callback<> onPassed);

private:
    void SyncInfoDownload();
    void onDownloaded(const HttpResponse& response);
    void offerRetry();
    void offerUpdate();

    Callback<> m_onPassed;
    Routine m_deadline;
};
