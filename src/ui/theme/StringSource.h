#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// Gives QML the string table, the formatter and the markup. Views use it through `Strings` and `RichLabel`.
class StringSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision MEMBER m_revision NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
public:
    StringSource();

    Q_INVOKABLE QString text(const QString& key, const QVariantList& values) const;
    Q_INVOKABLE QString format(const QString& pattern, const QVariantList& values) const;
    Q_INVOKABLE QString richText(const QString& markup, int pixelSize) const;
    /// What a learner wrote, such as a name, to stand in markup and show as it was written.
    Q_INVOKABLE QString asWritten(const QString& text) const;

    /// Characters that Chinese, Japanese and Korean share are drawn as the interface language writes them.
    QString fontFamily() const;

signals:
    void changed();

private:
    int m_revision = 0;
};
