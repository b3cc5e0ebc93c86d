#pragma once

#include "lesson/questions/QuestionScreen.h"
#include "lesson/questions/inputs/ExampleControl.h"

class UIQuestionBase;

/// The buttons under the question card. A tap hands the button's piece to the step; the button stays used for as long
/// as the answer sheet holds that piece.
class AnswerInput : public QuestionScreen, protected ExampleOwner {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList examples READ examples NOTIFY examplesChanged)
    Q_PROPERTY(bool enableClick READ acceptsClicks NOTIFY enableClickChanged)
public:
    explicit AnswerInput(QObject* parent = nullptr, ExampleControl::Kind kind = ExampleControl::Kind::Toggle);

    /// Shows the input with no buttons yet.
    void Init(LearningBase* learning) override;
    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;
    void Undo() override { HideAllHintEffect(); }
    void Pass() override;
    Routine PlayStartAnimation(bool isFirst) override;

    Q_INVOKABLE void OnClickHint() { owner().askForHint(); }

    /// Takes back all that the learner has placed, and so frees every button.
    void ResetUI() { sheet()->takeFrom(0); }
    void RemoveExamples();
    void HideAllHintEffect();
    void EnableClick(bool on);
    bool acceptsClicks() const override { return IsEnableClick; }
    /// The first unused button for a piece, or null.
    ExampleControl* findUnused(const QString& piece) const;

    /// Buttons are kept for later questions, so some may be hidden.
    QList<ExampleControl*> ExampleControlArray;
    /// A hint is showing, so another would add nothing.
    bool IsShowHint = false;

signals:
    void examplesChanged();
    void enableClickChanged();
    /// New buttons are to come in: the question's first, or in place of others.
    void entered(bool isFirst);

protected:
    /// Shows one button for each piece.
    void deal(const QStringList& pieces, bool isShowAnswer);
    UIQuestionBase& card() const { return *Learning->UIQuestion; }
    /// Takes back the first wrong piece and all after it, and shows on the card what belongs in the first blank that
    /// then is open. Gives the button for that, if there is one.
    ExampleControl* hintNextChunk();

    void OnClickExample(ExampleControl& example) override;
    void onExampleHinted(ExampleControl& example) override;
    void onPiecePlaced(int) override {}
    void onPieceTaken(int slot) override;

    /// The button from which each filled slot has its piece.
    QHash<int, ExampleControl*> m_sources;

private:
    QVariantList examples() const { return QVariant::fromValue(ExampleControlArray).value<QVariantList>(); }
    bool speaks() const;

    const ExampleControl::Kind m_kind;
};
