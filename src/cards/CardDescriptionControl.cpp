/*
 * Fills the text pair that QML draws; both Init() forms end in the string one, and each setter
 * emits the shared changed() signal after storing its values.
 */
#include "cards/CardDescriptionControl.h"

#include "tables/Card.h"

void CardDescriptionControl::Init(const Card& card, bool isSentence) {
    if (isSentence)
        Init(card.sentence, card.sentenceInterpret);
    else
        Init(card.vocabulary, card.vocaInterpret);
}

void CardDescriptionControl::Init(const QString& sentence, const QString& interpretation) {
    m_sentence = sentence;
    m_interpretation = interpretation;
    emit changed();
}

void CardDescriptionControl::ShowSentence(bool isShow) {
    m_isSentenceShown = isShow;
    emit changed();
}

void CardDescriptionControl::ShowInterpretation(bool isShow) {
    m_isInterpretationShown = isShow;
    emit changed();
}
