/*
 * Holds one slot for each expected piece, and a slot is empty, given as a hint, or placed by the
 * learner. After open(), place() fills the first empty slot and take() empties one, each telling
 * the listening screens by a signal. Hints are never taken back. Korean letters are placed singly
 * but judged as composed syllables, which is why they are also taken and read out differently.
 */
#include "lesson/questions/answer/AnswerSheet.h"

#include "core/Hangul.h"
#include "lesson/questions/answer/AnswerHelpers.h"

using LearningExtensions::characters;

// Drops all earlier answers without any signal, so the screens have to be laid out anew by whoever
// calls this.
void AnswerSheet::open(Kind kind, const QStringList& expected) {
    m_kind = kind;
    m_expected = expected;
    m_slots = QList<AnswerInfo>(expected.size());
}

// Overwrites whatever the slot holds and emits nothing. The slot must exist.
void AnswerSheet::give(int slot) {
    m_slots[slot] = {.Answer = m_expected[slot], .IsHint = true};
}

int AnswerSheet::place(const QString& piece) {
    const int slot = firstOpen();
    // An empty piece would leave the slot open, yet announce it as filled.
    if (slot == NoSlot || piece.isEmpty())
        return NoSlot;
    m_slots[slot] = {.Answer = piece};
    emit placed(slot);
    return slot;
}

void AnswerSheet::take(int slot) {
    if (!isPlaced(slot))
        return;
    // The letters after this one were composed together with it, so they go as well.
    if (m_kind == Kind::KoreanLetters)
        takeFrom(slot);
    else
        release(slot);
}

void AnswerSheet::takeFrom(int slot) {
    // Once nothing is placed, lastPlaced() returns NoSlot too, and the loop would then release a
    // slot that does not exist.
    if (slot == NoSlot)
        return;
    // Goes from the back, one signal to a piece. Hints in between stay where they are.
    for (int last = lastPlaced(); last >= slot; last = lastPlaced())
        release(last);
}

void AnswerSheet::release(int slot) {
    m_slots[slot].Reset();
    emit taken(slot);
}

bool AnswerSheet::isPlaced(int slot) const {
    const AnswerInfo answer = at(slot);
    return !answer.IsEmpty() && !answer.IsHint;
}

bool AnswerSheet::isRight(int slot) const {
    const QString piece = at(slot).Answer;
    if (piece.isEmpty())
        return false;
    // Chunks may differ in the sentence marks at their ends; letters must match exactly.
    return m_kind == Kind::Chunks ? LearningExtensions::IsCorrect(expected(slot), piece) : expected(slot) == piece;
}

int AnswerSheet::firstOpen() const {
    for (int slot = 0; slot < size(); ++slot) {
        if (m_slots[slot].IsEmpty())
            return slot;
    }
    return NoSlot;
}

// Stops at a wrong piece as well as at an empty slot, whereas firstOpen() looks for empty ones
// only.
int AnswerSheet::firstUnsolved() const {
    for (int slot = 0; slot < size(); ++slot) {
        if (!isRight(slot))
            return slot;
    }
    return NoSlot;
}

// An empty `piece` stands for any. Hints are passed over.
int AnswerSheet::lastPlaced(const QString& piece) const {
    for (int slot = size() - 1; slot >= 0; --slot) {
        if (isPlaced(slot) && (piece.isEmpty() || m_slots[slot].Answer == piece))
            return slot;
    }
    return NoSlot;
}

QStringList AnswerSheet::missing() const {
    QStringList pieces;
    for (int slot = 0; slot < size(); ++slot) {
        if (m_slots[slot].IsEmpty())
            pieces.append(m_expected[slot]);
    }
    return pieces;
}

// For Korean letters the entries are syllables, so there can be fewer of them than slots: ㅎ, ㅏ and
// ㄴ make the one entry 한.
QStringList AnswerSheet::texts() const {
    QStringList pieces;
    for (const AnswerInfo& answer : m_slots)
        pieces.append(answer.Answer);
    return m_kind == Kind::KoreanLetters ? characters(Hangul::compose(pieces.join(QString()))) : pieces;
}

QString AnswerSheet::placedSyllables() const {
    QString letters;
    for (int slot = 0; slot < size(); ++slot) {
        if (isPlaced(slot))
            letters += m_slots[slot].Answer;
    }
    return Hangul::compose(letters);
}

// For Korean letters the positions count syllables, not slots, and so must not be used as slot
// numbers.
AnswerSheet::Mistakes AnswerSheet::mistakes() const {
    const bool composes = m_kind == Kind::KoreanLetters;
    const QString word = composes ? Hangul::compose(m_expected.join(QString())) : QString();
    const QStringList wanted = composes ? characters(word) : m_expected;
    const QStringList answer = texts();

    Mistakes found;
    for (int position = 0; position < wanted.size(); ++position) {
        // This form wants equal lengths: if a word of two syllables has only one so far, both
        // positions count as mistakes.
        if (composes ? LearningExtensions::IsCorrect(word, answer, position) : isRight(position))
            continue;
        found.positions.append(position);
        found.expected.append(wanted[position]);
    }
    return found;
}
