/*
 * Looks up a service's key in a JSON resource by tool name and running edition, both compared as
 * text; the first match wins.
 */
#include "services/APIKeyInfo.h"

#include "core/AppConfig.h"
#include "core/Resources.h"
#include "protocol/Enum.h"

#include <QJsonArray>
#include <QJsonDocument>

QString APIKeyInfo::GetKey(APIName tool) {
    // Parsed on the first call and kept for the rest of the run.
    static const QJsonArray keys =
        QJsonDocument::fromJson(Resources::read("AssetsData/APIKeyData.json").value())["Keys"].toArray();
    const QString name = enumName(tool);
    const QString edition = Language::name(AppConfig::Instance().AppType);
    for (const QJsonValue key : keys) {
        if (key["ToolName"] == name && key["StudyLanguageType"] == edition)
            return key["Key"].toString();
    }
    return {};
}
