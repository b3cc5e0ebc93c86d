#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The badge on a button or a tab: a count, or the mark for something new.
class NotificationsBadgeControl1 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
public:
    using QObject::QObject;

    static constexpr int DefaultMaximumCount = 999;

    int Count = 0;

    /// The count as a badge shows it: past the maximum, "+" and the maximum.
    static QString countText(int count, int maximumCount = DefaultMaximumCount);

    /// Hidden unless the count is above 0.
    void Init(int count);
    /// The maximum stays for later counts.
    void Init(int count, int maximumCount);
    void Init(bool isNew);
    void Show(bool isShow);
    Q_INVOKABLE void Minus() { Init(Count - 1); }
    void Clear() { Init(0); }

    bool isShown() const { return m_isShown; }
    const QString& text() const { return m_text; }

signals:
    void changed();

private:
    QString m_text;
    int m_maximumCount = DefaultMaximumCount;
    bool m_isShown = false;
};
