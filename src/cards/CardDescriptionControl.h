/*
 * Offers QML two texts and a visibility flag for each, all announced by a single changed() signal,
 * so one emit makes bindings to all four read again.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

struct Card;

/// A card's text over its interpretation.
class CardDescriptionControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(bool sentenceShown MEMBER m_isSentenceShown NOTIFY changed)
    Q_PROPERTY(bool interpretationShown MEMBER m_isInterpretationShown NOTIFY changed)
public:
    using QObject::QObject;

    /// The card's sentence, or else its word.
    void Init(const Card& card, bool isSentence);
    void Init(const QString& sentence, const QString& interpretation);
    void ShowSentence(bool isShow);
    void ShowInterpretation(bool isShow);

signals:
    void changed();

private:
    QString m_sentence;
    QString m_interpretation;
    // Both texts start visible, and Init() leaves these flags as they are, so a hidden text stays
    // hidden for the next card.
    bool m_isSentenceShown = true;
    bool m_isInterpretationShown = true;
};
