#pragma once

#include "hearing/ScoreResult.h"
#include "ui/popup/PopupBase.h"

/// One word, phoneme by phoneme, with the score of each.
class Popup_PronounceDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_PronounceDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString word MEMBER m_word NOTIFY changed)
    Q_PROPERTY(QString score MEMBER m_score NOTIFY changed)
    /// Each has a symbol, its ipa, a score and that score's color.
    Q_PROPERTY(QVariantList phonemes MEMBER m_phonemes NOTIFY changed)
public:
    static void Create(const Speech::WordsItem& wordsItem);
    void Init(const Speech::WordsItem& wordsItem);
    Q_INVOKABLE void OnClickPhonemesPronunciation();

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    QString m_word;
    QString m_score;
    QVariantList m_phonemes;
};
