#pragma once

#include "cards/CardPlayerSoundController.h"
#include "tables/Card.h"

#include <QJsonObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

/// One question of the exam's paper: a card's sentence with one chunk blanked, to be picked among choices. The other
/// kinds derive from it, and the paper drives each only through the virtual operations.
class ExamQuestionUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam makes its questions")
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(int number READ number NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(QString sentence MEMBER m_sentence NOTIFY changed)
    Q_PROPERTY(QStringList examples MEMBER m_examples NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QVariantList marks READ marks NOTIFY changed)
    Q_PROPERTY(Verdict verdict MEMBER m_verdict NOTIFY changed)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY changed)
    Q_PROPERTY(bool noteShown MEMBER m_isNoteShown NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER m_isInteractable NOTIFY changed)
public:
    enum class Kind { Choice, Voca, Listening, Word };
    Q_ENUM(Kind)
    enum class Verdict { None, Correct, Wrong };
    Q_ENUM(Verdict)
    /// What a choice shows once the paper is marked.
    enum class Mark { None, Right, Wrong };
    Q_ENUM(Mark)

    static constexpr auto EmptyFormat = "_________";
    static constexpr int ChoiceCount = 3;

    explicit ExamQuestionUI(QObject* parent = nullptr) : QObject(parent) {}

    virtual Kind kind() const { return Kind::Choice; }
    virtual bool IsSelected() const { return m_SelectedIndex.has_value(); }
    virtual void Init(std::shared_ptr<const Card> card, int number);
    virtual int GetScore();
    /// Marks the question; true when it is right.
    virtual bool ShowScore();
    virtual void SetInteractable(bool interactable);
    /// The question as it is laid out, with the answer given so far.
    virtual QJsonObject saved() const;
    /// Makes the question over that card as saved() kept it, answer and all. What does not fit the card is laid out
    /// afresh, and unanswered.
    virtual void restore(std::shared_ptr<const Card> card, int number, const QJsonObject& saved);

    /// A choice was tapped.
    Q_INVOKABLE void OnToggle(int index);
    void ShowNote();

    int number() const { return m_Number; }
    int selectedIndex() const { return m_SelectedIndex.value_or(-1); }
    int correctIndex() const { return m_CorrectIndex; }
    const Card& card() const { return *m_Card; }
    /// The card index, the right answer (or "True" or "False" once scored), and the one chosen.
    const std::array<QString, 3>& logData() const { return m_logData; }
    /// Whether the card holds what a paper's question on it asks: its word and its meaning, or its sentence's pieces
    /// at the levels that the paper asks them at.
    static bool canAsk(const Card& card, bool isOnlyVoca);
    /// Whether a paper of the current course over these cards would have a question: with none, it is not begun.
    static bool canAskAny(const QList<std::shared_ptr<Card>>& cards);

signals:
    void changed();
    /// The learner changed the answer.
    void answered();

protected:
    void resetRecord();
    /// Puts the choices in that order, if it holds just the choices that there are.
    bool reorderChoices(const QJsonValue& order);
    void restoreChoice(const QJsonValue& choice);
    QVariantList marks() const;
    /// The texts of the note for the learner's contents language, from the card's explanation row.
    static QString explanationOf(const Card& card, std::optional<int> hintIndex);

    std::shared_ptr<const Card> m_Card;
    int m_Number = 0;
    int m_CorrectIndex = 0;
    std::optional<int> m_SelectedIndex;
    int m_ChunkIndex = 0;
    Card::Example m_Example;
    QString m_interpretation;
    QString m_sentence;
    QStringList m_examples;
    QList<Mark> m_marks;
    Verdict m_verdict = Verdict::None;
    QString m_note;
    bool m_isNoteShown = false;
    bool m_isInteractable = false;
    std::array<QString, 3> m_logData;

    static AnswerLevel listeningLevel();

private:
    static AnswerLevel choiceLevel();
    /// The choices and the blanked sentence of the picked chunk.
    void layOut();
    void pickChunk(AnswerLevel level);
    QString blankedSentence(AnswerLevel level) const;
};

/// The word's meaning is shown; the learner picks the word among three.
class ExamQuestionVocaUI : public ExamQuestionUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam makes its questions")
public:
    using ExamQuestionUI::ExamQuestionUI;
    Kind kind() const override { return Kind::Voca; }
    void Init(std::shared_ptr<const Card> card, int number) override;
};

/// The card's sentence is heard; the learner puts its chunks in order.
class ExamQuestionListeningUI : public ExamQuestionUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam makes its questions")
    Q_PROPERTY(QVariantList slotItems READ slotItems NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
public:
    using ExamQuestionUI::ExamQuestionUI;
    Kind kind() const override { return Kind::Listening; }
    bool IsSelected() const override;
    void Init(std::shared_ptr<const Card> card, int number) override;
    int GetScore() override;
    bool ShowScore() override;
    QJsonObject saved() const override;
    void restore(std::shared_ptr<const Card> card, int number, const QJsonObject& saved) override;

    /// A tile was tapped.
    Q_INVOKABLE virtual void OnClickAnswer(int tileIndex);
    /// A slot was tapped: a filled one gives its chunk back.
    Q_INVOKABLE virtual void OnClickSelectedWord(int slotIndex);
    Q_INVOKABLE void OnClickRemoveAll();
    Q_INVOKABLE void OnClickPlaySound();
    void stopSound();

    const QStringList& correctAnswers() const { return m_CorrectAnswers; }
    const QStringList& viewAnswers() const { return m_ViewAnswers; }
    const QStringList& userAnswers() const { return m_UserAnswers; }
    /// The slots as they are shown, and the tiles.
    QVariantList slotItems() const;
    QVariantList tiles() const;

protected:
    struct Slot {
        QString chunk;
        QString text; ///< Empty while nothing fills it.
        bool isWrong = false;
        /// What a tap on a filled slot gives back: the answer's position and the tile.
        std::optional<std::pair<int, int>> binding;
    };
    struct Tile {
        QString text;
        bool isEnabled = true;
    };

    void loadSound();
    void setUp(AnswerLevel level, bool isShuffled);
    void moveSlot(int slot, int position);
    int displayPosition(int slot) const;

    QList<Slot> m_slots;
    QList<Tile> m_tiles;
    QList<int> m_order;
    QStringList m_CorrectAnswers;
    QStringList m_ViewAnswers;
    QStringList m_UserAnswers;
    int m_FilledCount = 0;
    CardPlayerSoundController m_sound{this};
};

/// The card's sentence is heard; the learner fills its blanks in order. One tile may fill several.
class ExamQuestionWordUI : public ExamQuestionListeningUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The exam makes its questions")
public:
    using ExamQuestionListeningUI::ExamQuestionListeningUI;
    Kind kind() const override { return Kind::Word; }
    bool IsSelected() const override { return m_UnfilledCount == 0; }
    void Init(std::shared_ptr<const Card> card, int number) override;
    /// Laid out afresh: no paper keeps this kind.
    void restore(std::shared_ptr<const Card> card, int number, const QJsonObject&) override {
        Init(std::move(card), number);
    }
    void OnClickAnswer(int tileIndex) override;
    void OnClickSelectedWord(int slotIndex) override;

private:
    int m_UnfilledCount = 0;
};
