#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Opens the links of a rich text in the browser; only web addresses, since other learners write them too.
///
///     RichLabel { onLinkActivated: link => links.open(link); OpenHyperlinks { id: links; logsClicks: true } }
class OpenHyperlinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool logsClicks MEMBER m_logsClicks NOTIFY changed)
public:
    using QObject::QObject;

    Q_INVOKABLE void open(const QString& link) const;

signals:
    void changed();

private:
    bool m_logsClicks = false;
};
