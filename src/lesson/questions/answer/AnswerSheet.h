#pragma once

#include "lesson/engine/AnswerInfo.h"

#include <QObject>
#include <QStringList>

/// The learner's answer: one slot for each piece that is expected. A step owns and changes it; the blanks on the card
/// and the buttons under it follow its signals.
class AnswerSheet : public QObject {
    Q_OBJECT
public:
    static constexpr int NoSlot = -1;

    enum class Kind {
        Chunks,        ///< Sentence marks at a piece's end make no difference.
        Letters,       ///< One character to a slot.
        KoreanLetters, ///< One jamo to a slot; what is shown and judged is the syllables that they compose.
    };

    /// Where the answer is wrong, and what belongs there. Positions count pieces as shown: syllables for jamo.
    struct Mistakes {
        QList<int> positions;
        QStringList expected;
    };

    /// Starts afresh with every slot open.
    void open(Kind kind, const QStringList& expected);
    /// Fills a slot for the learner, for good.
    void give(int slot);

    /// Fills the first open slot and gives its number; NoSlot if all are filled.
    int place(const QString& piece);
    /// Opens a slot that the learner has filled. Syllables depend on the order of their letters, so jamo go with all
    /// that came after them.
    void take(int slot);
    /// Opens all the slots from this one on that the learner has filled, the last first.
    void takeFrom(int slot);

    Kind kind() const { return m_kind; }
    int size() const { return static_cast<int>(m_slots.size()); }
    AnswerInfo at(int slot) const { return m_slots.value(slot); }
    QString expected(int slot) const { return m_expected.value(slot); }
    bool isPlaced(int slot) const;
    bool isRight(int slot) const;
    bool isFull() const { return firstOpen() == NoSlot; }

    int firstOpen() const;
    /// The first slot that is open or wrong.
    int firstUnsolved() const;
    /// The last slot that the learner has filled with this piece, or with any if it is empty.
    int lastPlaced(const QString& piece = {}) const;
    /// The expected pieces of the open slots.
    QStringList missing() const;

    /// The answer as it is judged: a text for each slot, or for each syllable.
    QStringList texts() const;
    /// The syllables of the learner's own jamo.
    QString placedSyllables() const;
    Mistakes mistakes() const;

signals:
    void placed(int slot);
    void taken(int slot);

private:
    void release(int slot);

    Kind m_kind = Kind::Chunks;
    QStringList m_expected;
    QList<AnswerInfo> m_slots;
};
