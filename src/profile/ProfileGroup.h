#pragma once

#include "profile/Portrait.h"

/// The compact header of a post or a ranking row: portrait, nickname, level and study group.
class ProfileGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY changed)
    Q_PROPERTY(int level MEMBER m_level NOTIFY changed)
    Q_PROPERTY(QString group MEMBER m_group NOTIFY changed)
public:
    using QObject::QObject;

    void Init(const MemberItemPtr& member);
    void SetLevel(int level);
    void SetGroup(const QString& groupName);

    Portrait* portrait() { return &m_portrait; }

signals:
    void changed();

private:
    Portrait m_portrait{this};
    QString m_nickname;
    QString m_group;
    int m_level = 1;
};
