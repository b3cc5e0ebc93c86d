/*
 * Fills the popup's properties from one assessed word, turning each phoneme into a map that QML
 * can read.
 */
#include "speech/practice/Popup_PronounceDetail.h"

#include "core/Format.h"
#include "lesson/helpers/SpeechColors.h"
#include "tables/aids/LearningAidTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

void Popup_PronounceDetail::Create(const Speech::WordsItem& wordsItem) {
    PopupCreator::CreatePopup<Popup_PronounceDetail>()->Init(wordsItem);
}

void Popup_PronounceDetail::Init(const Speech::WordsItem& wordsItem) {
    m_word = wordsItem.Word;
    m_score = format("{0}<size=50>%", wordsItem.AccuracyScore);
    // Init may be called again for another word, whose phonemes must not be added to the old ones.
    m_phonemes.clear();
    for (const Speech::PhonemesItem& phoneme : wordsItem.Phonemes) {
        m_phonemes.append(QVariantMap{{"symbol", phoneme.Phoneme},
                                      {"ipa", PronunciationTableInfo::GetIPAPronunciation(phoneme.Phoneme)},
                                      {"score", formatValue(phoneme.AccuracyScore, "N0") + '%'},
                                      {"color", LearningExtensions::ToSpeechScoreColor(phoneme.AccuracyScore)}});
    }
    // One signal serves all three properties, so it comes after the last of them is set.
    emit changed();
}

void Popup_PronounceDetail::OnClickPhonemesPronunciation() {
    // Only a message is shown here; no sound is played.
    Popup_ToastMessage::showString("learning_result_preparing");
}
