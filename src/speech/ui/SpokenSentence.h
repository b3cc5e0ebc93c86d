#pragma once

#include "engine/Routine.h"
#include "speech/grading/STTComparison.h"

#include <QtQml/qqmlregistration.h>

/// The text to be said, coloured by what is happening to it: read by the native voice, heard, or graded.
class SpokenSentence : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString markup READ markup NOTIFY changed)
public:
    static constexpr auto HeardColor = "#067D7F";

    using QObject::QObject;

    /// The text with some words as blanks: half of them at challenge difficulty 1, and nearly all at 2.
    static QString blanked(const QString& text, int difficulty);

    const QString& markup() const { return m_markup; }
    /// Shows a text in its base colour.
    void setText(const QString& text);

    /// Uncovers the text in that many seconds, as the native voice reads it: the part not read yet stands in a colour
    /// of the edition's, and the part read takes the base colour again.
    void PlaySubtitle(double duration);
    void endSubtitle();

    /// Lights up as many words as were heard, or as many characters if it was one word. It counts and does not
    /// compare, and the lit part only grows. Speech of which nothing was understood moves it on slowly.
    void SetPartialText(QString heard);
    /// Shows the whole text with the words marked that the recogniser did not hear rightly. The wrong words count the
    /// words of the text as grading speaks it, and each marks the written word that it comes from.
    void SetWrongText(const QString& text, ResultType grade, QList<STTComparison::WrongInfo> wrongWords);
    /// Colours the words by their assessment and underlines the weak ones.
    void showScores(const QList<Speech::WordsItem>& words);
    bool isUnderlined(int wordIndex) const;

signals:
    void changed();

private:
    void show(const QString& markup);
    void showLit(qsizetype length, const QString& color);
    Routine runSubtitle(double duration);

    QString m_text;
    QString m_markup;
    qsizetype m_heardLength = 0;
    int m_emptyResults = 0;
    bool m_isSubtitled = false;
    Routine m_subtitle;
};
