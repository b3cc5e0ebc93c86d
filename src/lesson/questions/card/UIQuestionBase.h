#pragma once

#include "lesson/questions/QuestionScreen.h"
#include "lesson/questions/card/QuestionWordControl.h"

/// A row of blanks that shows an answer sheet as it fills, and then its grading.
class UIQuestionBase : public QuestionScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList words READ words NOTIFY wordsChanged)
    Q_PROPERTY(bool holdsLetters MEMBER m_holdsLetters NOTIFY wordsChanged)
    Q_PROPERTY(int nextBlank READ nextBlank NOTIFY nextBlankChanged)
public:
    using QuestionScreen::QuestionScreen;

    /// Removes the words; with `isResetInit` the next Init() is a first opening too.
    virtual void Reset(bool isResetInit);
    /// Grades a chosen meaning. `correctAnswer` is empty if it is not to be shown.
    virtual void CheckCorrectInterpretation(const QString& /*correctAnswer*/) {}

    /// Turns every word that has not been given into an empty blank.
    void SetBlankExcludeHint();
    /// Shows in each empty blank what belongs there.
    void showAllHints();
    void DeleteAllHint();
    void EnableCollider(bool on);

    /// The blank that the next piece goes into, or -1.
    int nextBlank() const;

    QList<QuestionWordControl*> QuestionWordControlList;
    /// The grading has been shown to its end.
    bool IsCompletedPlayDirection = false;

signals:
    void wordsChanged();
    void nextBlankChanged();
    void stamped();

protected:
    /// One control for each character, or for each word with its sentence marks drawn after it.
    void buildLetters(const QString& text);
    void buildWords(const QStringList& words);
    /// Marks one word by the verdict.
    static void grade(QuestionWordControl& word, bool isAnswerRight, const Pieces& correctAnswer,
                      const Positions& incorrectIndex);
    /// A wrong word was tapped. False if there is no hint to show for it.
    virtual bool showWordHint(int /*index*/) { return false; }

    /// The answer has been graded, so a tap on a word no longer takes it back.
    bool m_isSubmitted = false;

private:
    QVariantList words() const { return QVariant::fromValue(QuestionWordControlList).value<QVariantList>(); }
    void addWord(const QString& word, const QString& trailing);
    void onWordTapped(QuestionWordControl& word);

    bool m_holdsLetters = false;
};
