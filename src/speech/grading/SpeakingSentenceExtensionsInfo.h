#pragma once

#include <QStringList>

struct SpeakingSentenceExtensionsInfo {
    static QStringList GetInfo(const QString&) { return {}; }
};
