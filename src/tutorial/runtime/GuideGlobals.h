#pragma once

#include "core/Singleton.h"

#include <QString>
#include <QVariantHash>

/// The variables that every graph shares with the game by name: "Version", "ClickedButtonIndex", "Count" and the like.
class GuideGlobals : public NonMonoSingletonBase<GuideGlobals> {
public:
    int integer(const QString& name, int otherwise = 0) const;
    bool boolean(const QString& name) const { return m_values.value(name).toBool(); }
    bool has(const QString& name) const { return m_values.contains(name); }
    void set(const QString& name, const QVariant& value) { m_values.insert(name, value); }
    /// Gives a variable its first value, unless the game has set it already.
    void offer(const QString& name, const QVariant& value);

private:
    QVariantHash m_values;
};
