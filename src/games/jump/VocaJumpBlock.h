#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct Card;
class GameInfo;

/// One word block of the column: the card's word with a run of its letters missing, and its meaning.
class VocaJumpBlock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int index MEMBER index NOTIFY changed)
    Q_PROPERTY(double x MEMBER x NOTIFY moved)
    Q_PROPERTY(double y MEMBER y NOTIFY moved)
    Q_PROPERTY(QString interpretation READ interpretation NOTIFY changed)
    /// Each letter cell: {letter, blank, empty, hint}.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(bool arrow MEMBER m_isArrowShown NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER IsCompleted NOTIFY changed)
public:
    enum class Judgement { Waiting, Right, Wrong };

    struct Cell {
        QChar CorrectWord;
        QChar Word;
        bool IsBlank = false;
        bool IsEmpty = false;
    };

    VocaJumpBlock(const GameInfo& game, QObject* parent);

    /// Sets the block up for a card under the next number.
    void Init(const std::shared_ptr<Card>& card, int number, double speed);
    /// Draws the missing letters anew at the current level, dropping what was entered.
    void Init();
    /// The letter goes into the first empty missing cell; a full word is judged, and a wrong one emptied.
    Judgement Insert(QChar letter);
    /// Empties the last missing cell that holds a letter.
    void Remove();
    void ResetWrong();
    /// Shows the finished word.
    void Completed();
    /// All but the last missing letter are filled in.
    void SetFeverMode();
    void SetArrow(bool isShown);

    static int maxBlank(const QString& voca) { return std::max(int(voca.size()) - 2, 1); }
    /// The first of a run of `blank` places that are missing: for 3 or more characters never the last two.
    static int drawStart(const QString& voca, int blank);

    /// Moves by frame, unless a pull is under way; a pull moves it over its own time.
    void drift(double frameTime);
    /// Pulls the block down by `distance` over `time` seconds.
    void pull(double distance, double time);
    /// Ends a pull at once.
    void finishPull();
    void setPlace(double placeX, double placeY);

    QString interpretation() const;
    QVariantList cells() const;
    const QString& voca() const { return Voca; }
    const std::shared_ptr<Card>& card() const { return m_Card; }
    const QList<int>& blanks() const { return blankIndexes; }
    QString missingLetters() const;
    /// The correct letter of the first missing place that is still empty, or of the first missing place.
    QChar nextMissingLetter() const;

    int index = 0;
    int point = 0;
    double x = 0;
    double y = 0;
    double speed = 100;
    bool IsCompleted = false;

signals:
    void changed();
    void moved();
    void letterEntered();

private:
    const GameInfo& m_game;
    std::shared_ptr<Card> m_Card;
    QString Voca;
    QList<Cell> m_cells;
    QList<int> blankIndexes;
    bool m_isArrowShown = false;
    double m_pullLeft = 0;
    double m_pullSpeed = 0;
};
