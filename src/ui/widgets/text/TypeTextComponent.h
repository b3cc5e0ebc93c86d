#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

/// Reveals a text character by character. A RichLabel shows it: `markup: typist.text`.
///
/// "[speed=0.2]" in the text sets the seconds a character takes from there on. Markup appears whole, never typed.
class TypeTextComponent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text NOTIFY changed)
public:
    QString Text() const { return m_shownText; }

    /// A speed above 0 also becomes the default for later texts.
    Q_INVOKABLE void SetText(const QString& text, double speed = 0);
    Q_INVOKABLE void SkipTypeText();
    Q_INVOKABLE bool IsSkippable() const { return m_reveal.isRunning(); }
    void SetOnComplete(Callback<> onComplete);

    /// SetText() with its completion callback.
    void TypeText(const QString& text, double speed, Callback<> onComplete);

signals:
    void changed();
    void completed();

private:
    static constexpr double StandardSpeed = 0.05;

    Routine reveal(QString text);
    void show(const QString& text);
    void complete();

    double m_defaultSpeed = StandardSpeed;
    QString m_shownText;
    QString m_finalText;
    Routine m_reveal;
    Callback<> m_onComplete;
};
