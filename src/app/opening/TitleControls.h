#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

struct SceneLoad;

/// The title's panel: a sample dialogue in the language that is learned, and a hint that changes.
class SplashControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The start scene has one")
    Q_PROPERTY(QString question READ question CONSTANT)
    Q_PROPERTY(QString reply READ reply CONSTANT)
    Q_PROPERTY(QString hint MEMBER m_hint NOTIFY hintChanged)
    Q_PROPERTY(QString editionTitle READ editionTitle CONSTANT)
    Q_PROPERTY(bool partnerShown READ isPartnerShown CONSTANT)
public:
    SplashControl();

    static QString question();
    static QString reply();
    static QString editionTitle();
    static bool isPartnerShown();

signals:
    void hintChanged();

private:
    Routine RepeatText();

    QString m_hint;
};

/// The title's animation, in which three word tiles are filled in like the answer to a question.
class StartAnimationControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The start scene has one")
    Q_PROPERTY(QString wrongWord MEMBER m_wrongWord NOTIFY changed)
    Q_PROPERTY(QString closingWord MEMBER m_closingWord NOTIFY changed)
    Q_PROPERTY(QString language MEMBER m_language NOTIFY changed)
    Q_PROPERTY(bool partnerShown READ isPartnerShown CONSTANT)
public:
    StartAnimationControl();

    static bool isPartnerShown();
    /// Lets a scene that is loading take over once the title has played; after a restart, without waiting for that.
    Routine Outro(std::shared_ptr<SceneLoad> asyncScene);

signals:
    void changed();

private:
    Routine PlayTitle();

    QString m_wrongWord;
    QString m_closingWord;
    QString m_language;
    Routine m_title;
};
