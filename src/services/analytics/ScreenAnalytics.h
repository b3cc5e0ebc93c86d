/*
 * Passes user actions in dialogs and video events on to AnalyticsManager, through the interfaces
 * DialogAnalytics and VideoAnalytics.
 */
#pragma once

#include "services/analytics/AnalyticsManager.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/video/Popup_Streaming.h"

class DialogEventLog : public DialogAnalytics {
public:
    void logUserAction(const QString& event) override { AnalyticsManager::Instance().logUserAction(event); }
};

class VideoEventLog : public VideoAnalytics {
public:
    void log(const QString& event, const QVariantMap& parameters) override {
        auto& analytics = AnalyticsManager::Instance();
        /* The parameters are handed over one by one before LogEvent, which takes just the name and
           flags. */
        for (const auto& [key, value] : parameters.asKeyValueRange())
            analytics.SetLogEventParameter(key, value);
        analytics.LogEvent(event, true, true, true, true);
    }
};
