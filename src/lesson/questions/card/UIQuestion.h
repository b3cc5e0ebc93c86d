#pragma once

#include "cards/CardUIControl.h"
#include "lesson/questions/card/InterpretationLine.h"
#include "lesson/questions/card/UIPronunciation.h"

/// The upper half of a lesson: the card's picture or word, the row in which the answer is built, and its meaning.
class UIQuestion : public UIQuestionBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CardUIControl* cardUI MEMBER CardUI CONSTANT)
    Q_PROPERTY(UIPronunciation* pronunciation READ pronunciation CONSTANT)
    Q_PROPERTY(InterpretationLine* interpretation READ interpretation CONSTANT)
    Q_PROPERTY(bool vocabularyShown MEMBER m_isVocabularyShown NOTIFY changed)
    Q_PROPERTY(bool wordsShown READ areWordsShown NOTIFY changed)
    Q_PROPERTY(bool speakerAnimationShown MEMBER m_isSpeakerAnimationShown NOTIFY changed)
    Q_PROPERTY(bool interpretationButtonShown MEMBER m_isInterpretationButtonShown NOTIFY changed)
    Q_PROPERTY(QString speakingSentence MEMBER m_speakingSentence NOTIFY changed)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY changed)
    /// The subtitle's part read aloud, and the part still to come.
    Q_PROPERTY(QString readColor READ readColor CONSTANT)
    Q_PROPERTY(QString unreadColor READ unreadColor CONSTANT)
    Q_PROPERTY(int hintIndex MEMBER m_hintIndex NOTIFY changed)
    Q_PROPERTY(QString hintText MEMBER m_hintText NOTIFY changed)
public:
    explicit UIQuestion(QObject* parent = nullptr);

    /// A step opens the card with Reset(true) and then this.
    void Init(LearningBase* learning) override;
    void Reset(bool isResetInit) override;

    /// The row for spelling: a blank for each letter, or for each word of a long phrase.
    void CreateVocaWord();
    void CreateSentenceWord(AnswerLevel answerLevel);
    /// A blank for each word of the sentence, or for each letter of a very short one.
    void CreateSentenceWordPerLetter();

    /// Shows or hides the word on a word card's face.
    void EnableSentence(bool state) { set(m_isVocabularyShown, state); }
    void showWords(bool on) { set(m_areWordsShown, on); }
    bool areWordsShown() const { return m_areWordsShown && m_subtitle.isEmpty(); }
    static QString readColor();
    static QString unreadColor();
    void showSpeakerAnimation(bool on) { set(m_isSpeakerAnimationShown, on); }
    /// Lets a touch on the interpretation line emit interpretationClicked().
    void showInterpretationButton(bool on) { set(m_isInterpretationButtonShown, on); }
    /// Shows the word's reading over it, if it has one of its own.
    void showPronunciation();
    /// The sentence to be spoken, in markup, in the place of the row. An empty one hides it.
    void setSpeakingSentence(const QString& markup) { set(m_speakingSentence, markup); }
    void hideHintTooltips() { set(m_hintIndex, -1); }

    void SetInterpretation(const QString& text, bool isLeftAlignment) { m_line->setText(text, isLeftAlignment); }
    void ChangeInterpretationColor(const QColor& color) { m_line->setColor(color); }

    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;
    void CheckCorrectInterpretation(const QString& correctAnswer) override;

    /// Plays the step's word or sentence once it has loaded. soundFinished() follows even if it never does.
    void PlaySound();
    void OnClickPlaySound();
    /// Turns a newly won card face up.
    void PlayTurnOverCard();
    /// Gives a newly won card its picture from the course's content pack.
    Q_INVOKABLE void OnCompletedTurnOver();
    Q_INVOKABLE void OnClickContinue();

    UIPronunciation* pronunciation() const { return m_pronunciation; }
    InterpretationLine* interpretation() const { return m_line; }

    CardUIControl* CardUI;
    bool IsObtain = false;

signals:
    void changed();
    void soundFinished();
    void subtitleStarted(double delay, double duration);
    void interpretationClicked();
    void praised();
    void turnedOver();

private:
    template <class T>
    void set(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            emit changed();
    }

    void showCard();
    bool IsUnscrambleType() const;
    void showSyllables(bool isDeleteHint);
    Routine PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex);
    Routine PlayCheckInterpretationDirection(QString correctAnswer);
    Routine loadAndPlay();
    void OnCompleteSound();
    void endSubtitle();

    void onPiecePlaced(int slot) override;
    void onPieceTaken(int slot) override;
    bool showWordHint(int index) override;

    UIPronunciation* m_pronunciation;
    InterpretationLine* m_line;
    Routine m_grading;
    Routine m_loading;

    bool m_isVocabularyShown = true;
    bool m_areWordsShown = true;
    bool m_isSpeakerAnimationShown = false;
    bool m_isInterpretationButtonShown = false;
    QString m_speakingSentence;
    QString m_subtitle;
    int m_hintIndex = -1;
    QString m_hintText;
};
