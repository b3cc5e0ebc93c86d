/*
 * Keeps a copy of one scored word with its index and announces every change through one signal, so
 * that bindings on visibility, index and phoneme text are read again together.
 */
#include "speech/practice/SpeechTooltipControl.h"

#include "lesson/helpers/SpeechColors.h"
#include "speech/practice/Popup_PronounceDetail.h"

void SpeechTooltipControl::Init(const Speech::WordsItem& wordsItem, int wordIndex) {
    m_WordsItem = wordsItem;
    m_WordIndex = wordIndex;
    m_isShown = true;
    emit changed();
}

void SpeechTooltipControl::hide() {
    m_isShown = false;
    emit changed();
}

void SpeechTooltipControl::OnClickDetail() {
    Popup_PronounceDetail::Create(m_WordsItem);
}

QString SpeechTooltipControl::phonemes() const {
    return LearningExtensions::ToSpeechPhonemesResultColor(m_WordsItem.Phonemes, false);
}
