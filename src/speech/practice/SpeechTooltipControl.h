#pragma once

#include "hearing/ScoreResult.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The bubble over a weak word: its phonemes in the colours of their scores, and buttons to hear it and to look
/// closer. Its view points left or right by where the word lies, and hides it on a press elsewhere.
class SpeechTooltipControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY changed)
    Q_PROPERTY(int wordIndex READ wordIndex NOTIFY changed)
    Q_PROPERTY(QString phonemes READ phonemes NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows it at the sentence's word of that index.
    void Init(const Speech::WordsItem& wordsItem, int wordIndex);
    Q_INVOKABLE void hide();

    Q_INVOKABLE void OnClickNativeSound() { emit nativeWordWanted(m_WordIndex); }
    Q_INVOKABLE void OnClickUserSound() { emit voiceWordWanted(m_WordsItem); }
    Q_INVOKABLE void OnClickDetail();

    bool isShown() const { return m_isShown; }
    int wordIndex() const { return m_WordIndex; }
    QString phonemes() const;

signals:
    void changed();
    void nativeWordWanted(int wordIndex);
    void voiceWordWanted(const Speech::WordsItem& wordsItem);

private:
    Speech::WordsItem m_WordsItem;
    int m_WordIndex = 0;
    bool m_isShown = false;
};
