#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The line under the answer row that gives the card's meaning, or the meaning that the learner chose.
class InterpretationLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
    Q_PROPERTY(bool leftAligned MEMBER m_isLeftAligned NOTIFY changed)
    Q_PROPERTY(Verdict verdict MEMBER m_verdict NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
public:
    enum class Verdict { None, Right, Wrong };
    Q_ENUM(Verdict)

    using QObject::QObject;

    /// Fades a text in. An empty one fades out the text before it.
    void setText(const QString& text, bool isLeftAligned) {
        m_isShown = !text.isEmpty();
        if (m_isShown) {
            m_text = text;
            m_isLeftAligned = isLeftAligned;
        }
        emit changed();
        emit faded();
    }
    QString shownText() const { return m_isShown ? m_text : QString(); }

    void setVerdict(Verdict verdict) {
        m_verdict = verdict;
        emit changed();
        if (verdict != Verdict::None)
            emit judged();
    }
    Verdict verdict() const { return m_verdict; }

    /// Transparent stands for the usual colour.
    void setColor(const QColor& color) {
        m_color = color;
        emit changed();
    }

signals:
    void changed();
    void faded();
    void judged();

private:
    QString m_text;
    bool m_isShown = false;
    bool m_isLeftAligned = false;
    Verdict m_verdict = Verdict::None;
    QColor m_color = Qt::transparent;
};
