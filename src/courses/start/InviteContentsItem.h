#pragma once

#include "protocol/Forward.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// A row of the list of courses that another learner can be invited to study.
class InviteContentsItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString contentsName MEMBER m_contentsName NOTIFY changed)
    Q_PROPERTY(QString roomCount MEMBER m_roomCount NOTIFY changed)
    Q_PROPERTY(bool canInvite MEMBER m_canInvite NOTIFY changed)
public:
    void Init(const QByteArray& userGUID, const LearningTogetherContentsInfo& info);
    Q_INVOKABLE void OnClickInvite();

signals:
    void changed();

private:
    QByteArray m_UserGUID;
    ContentsType m_contentsType{};
    QString m_contentsName;
    QString m_roomCount;
    bool m_canInvite = false;
};
