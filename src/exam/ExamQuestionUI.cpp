/*
 * Runs the questions of an exam, each built from one card: choose the chunk missing from a
 * sentence, choose a word by its meaning, or rebuild a sentence from tiles in one of two ways.
 * Init must come first, as it clears the previous record and lays out choices or slots that the
 * other methods index into. Clicks then change that state and emit changed() for the view,
 * GetScore and ShowScore judge it, and saved() with restore() carry a half-done question over by
 * repeating Init and laying the kept order and answers on top.
 */
#include "exam/ExamQuestionUI.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "exam/Popup_Exam.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "operations/UserCard.h"
#include "protocol/Login.h"
#include "protocol/UserCard.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/aids/LearningAidTables.h"

#include <QJsonArray>

#include <algorithm>
#include <numeric>

namespace {

QString header(int number, const QString& prompt) {
    return format("{0}. {1}", number, prompt);
}

/// Replaces every occurrence; false when there was none.
bool replaceAll(QString& text, const QString& what, const QString& with) {
    // Every string contains the empty one, and replacing it would put the blank between all the
    // letters, so an empty search text counts as not found.
    if (what.isEmpty() || !text.contains(what))
        return false;
    text.replace(what, with);
    return true;
}

} // namespace

// Clears what belongs to one answer, so an object can be used for another card. Whether clicks are
// accepted is not part of it and stays as SetInteractable last left it.
void ExamQuestionUI::resetRecord() {
    m_logData = {};
    m_SelectedIndex.reset();
    m_verdict = Verdict::None;
    m_note.clear();
    m_isNoteShown = false;
}

// The card may not be null. The chunk is picked before the layout, because layOut reads
// m_ChunkIndex for the choices, the blank and the note alike.
void ExamQuestionUI::Init(std::shared_ptr<const Card> card, int number) {
    resetRecord();
    m_Card = std::move(card);
    m_Number = number;
    m_interpretation = header(number, m_Card->sentenceInterpret);
    m_sentence = m_Card->sentence;

    pickChunk(choiceLevel());
    layOut();
}

// The one source of the level for canAsk, Init and restore, so that a card is tested with the same
// examples it is later asked with. Level3 also makes pickChunk look for the best match and not
// draw at random.
AnswerLevel ExamQuestionUI::choiceLevel() {
    return MyAccount::IsVoca() ? AnswerLevel::Level3 : AnswerLevel::Level1;
}

AnswerLevel ExamQuestionUI::listeningLevel() {
    return AppConfig::Instance().AppType == LanguageType::Korean ? AnswerLevel::Level1 : AnswerLevel::Level2;
}

// A vocabulary-only exam needs the word as the answer and its meaning as the prompt. Otherwise the
// card must have examples at both levels, so that it can serve as a choice or as a listening
// question.
bool ExamQuestionUI::canAsk(const Card& card, bool isOnlyVoca) {
    if (isOnlyVoca)
        return !card.vocabulary.isEmpty() && !card.vocaInterpret.isEmpty();
    return card.GetExampleCount(choiceLevel()) > 0 && card.GetExampleCount(listeningLevel()) > 0;
}

// Null entries are passed over, and an empty list gives false.
bool ExamQuestionUI::canAskAny(const QList<std::shared_ptr<Card>>& cards) {
    const bool isOnlyVoca = UtilContents::IsOnlyVoca(MyAccount::CurrentContentsType());
    return std::ranges::any_of(cards, [isOnlyVoca](const auto& card) { return card && canAsk(*card, isOnlyVoca); });
}

// Rebuilds everything that follows from m_ChunkIndex, so it must run again whenever that index
// changes, as in restore. Without an example at that index the choices shrink to a single empty
// text.
void ExamQuestionUI::layOut() {
    const AnswerLevel level = choiceLevel();
    m_Example = {};
    if (const Card::Example* example = m_Card->GetExample(level, m_ChunkIndex))
        m_Example = *example;
    m_examples = QStringList{m_Example.correctExample} + m_Example.wrongExamples;
    LearningExtensions::Shuffle(m_examples);
    // The shuffle loses the place of the right choice, so it is looked up by its text: "b" in c,
    // b, a gives 1.
    m_CorrectIndex = std::max(int(m_examples.indexOf(m_Example.correctExample)), 0);
    // The record holds the card, the right answer and the answer given; the last stays empty until
    // a choice is made.
    m_logData = {QString::number(m_Card->cardIndex), m_examples.value(m_CorrectIndex), QString()};
    m_sentence = blankedSentence(level);
    m_marks = QList<Mark>(m_examples.size(), Mark::None);
    m_note = explanationOf(*m_Card, m_ChunkIndex);
    emit changed();
}

QJsonObject ExamQuestionUI::saved() const {
    QJsonObject kept{{"choices", QJsonArray::fromStringList(m_examples)}, {"choice", selectedIndex()}};
    // Only this kind picks a chunk, so a vocabulary question has none to keep.
    if (kind() == Kind::Choice)
        kept.insert("chunk", m_ChunkIndex);
    return kept;
}

// Starts from a fresh question and replaces its parts one by one, so unusable saved data leaves a
// question that still works. The chunk goes first because the choices depend on it. The chosen
// index goes last, and only if the kept order was accepted, since it means nothing in any other
// order.
void ExamQuestionUI::restore(std::shared_ptr<const Card> card, int number, const QJsonObject& saved) {
    Init(std::move(card), number);
    const int chunk = saved.value("chunk").toInt(-1);
    if (kind() == Kind::Choice && chunk != m_ChunkIndex && chunk >= 0 &&
        chunk < m_Card->GetExampleCount(choiceLevel())) {
        m_ChunkIndex = chunk;
        layOut();
    }
    if (reorderChoices(saved.value("choices")))
        restoreChoice(saved.value("choice"));
    emit changed();
}

bool ExamQuestionUI::reorderChoices(const QJsonValue& order) {
    const QStringList kept = order.toVariant().toStringList();
    // The kept list must hold the same texts the same number of times, which fails if the card's
    // examples have changed since. The array check is needed as well, because a lone string would
    // also convert to a list of one.
    if (!order.isArray() || !std::ranges::is_permutation(kept, m_examples))
        return false;
    const QString correct = m_examples.value(m_CorrectIndex);
    m_examples = kept;
    // The right choice moves with its text: if "b" stood at 1 in a, b, c and the kept order is b,
    // c, a, the index becomes 0.
    m_CorrectIndex = std::max(int(m_examples.indexOf(correct)), 0);
    return true;
}

// Does what OnToggle does to the selection and the record, but without answered(), as the learner
// has not just answered. A missing or foreign index leaves the question unanswered.
void ExamQuestionUI::restoreChoice(const QJsonValue& choice) {
    const int index = choice.toInt(-1);
    if (index < 0 || index >= m_examples.size())
        return;
    m_SelectedIndex = index;
    m_logData[2] = m_examples.at(index);
}

void ExamQuestionUI::pickChunk(AnswerLevel level) {
    const int count = m_Card->GetExampleCount(level);
    if (level != AnswerLevel::Level3) {
        // With no examples the index is 0 and no draw is made from an empty range; layOut copes
        // with the missing example.
        m_ChunkIndex = count > 0 ? Random::index(count) : 0;
        return;
    }
    m_ChunkIndex = 0;
    float best = 0;
    for (int index = 0; index < count; ++index) {
        const float similarity = StringExtension::CalculateSimilarity(
            m_Card->vocabulary.toLower(), m_Card->GetExample(level, index)->correctExample.toLower());
        // Keeps the chunk most like the card's word, ignoring case, and lets a draw decide ties.
        // With similarities 0.2, 0.8 and 0.8, index 1 replaces index 0, and index 2 replaces it
        // only if the draw says so.
        if (similarity > best || (similarity == best && Random::range(0, 2) == 1)) {
            best = std::max(best, similarity);
            m_ChunkIndex = index;
        }
    }
}

QString ExamQuestionUI::blankedSentence(AnswerLevel level) const {
    const QString& chunk = m_Example.correctExample;
    // Here the sentence is put together from the examples themselves, so the blank falls exactly
    // on the chosen chunk even if the same text occurs twice: "I", "like", "tea" with index 1
    // gives "I", the blank, "tea".
    if (AppConfig::Instance().AppType == LanguageType::English) {
        QString text;
        const auto* examples = m_Card->GetExampleList(level);
        for (int index = 0; examples && index < examples->size(); ++index)
            text += (index == m_ChunkIndex ? QString(EmptyFormat) : examples->at(index).correctExample) + ' ';
        return text.trimmed();
    }
    QString sentence = m_Card->sentence;
    // The card's word is tried only when the chunk does not occur, and a failed try leaves the
    // sentence untouched for the next one.
    if (replaceAll(sentence, chunk, EmptyFormat) || replaceAll(sentence, m_Card->vocabulary, EmptyFormat))
        return sentence;
    QStringList words = m_Card->sentence.split(' ', Qt::SkipEmptyParts);
    for (int word = 0; word + 1 < words.size(); ++word) {
        // Finds a chunk that the sentence splits with a space. For the chunk "ab", the words "xa"
        // and "by" join to "xaby" and become one word, x, the blank and y. If no pair matches
        // either, the sentence is returned without a blank.
        QString joined = words.at(word) + words.at(word + 1);
        if (!chunk.isEmpty() && joined.contains(chunk)) {
            words[word] = joined.replace(chunk, EmptyFormat);
            words.removeAt(word + 1);
            return words.join(' ');
        }
    }
    return m_Card->sentence;
}

// Prefers the hint for the chunk and falls back to the general explanation: with two hints, index
// 1 gives the second and index 2 the explanation. The text is empty without a table row or an
// account, and for languages other than the two below, and ShowNote then shows nothing.
QString ExamQuestionUI::explanationOf(const Card& card, std::optional<int> hintIndex) {
    const auto row = ExplanationTableInfo::GetInfo(card.contentsType, card.cardIndex);
    const auto account = MyAccount::AccountData();
    if (!row || !account)
        return {};
    const auto pick = [&](const QStringList& hints, const QString& explanation) {
        if (hintIndex && hints.size() > *hintIndex)
            return hints.at(*hintIndex);
        return explanation;
    };
    switch (*account->contentsLanguageType) {
    case LanguageType::Korean: return pick(row->Hint, row->Explanation);
    case LanguageType::Japanese: return pick(row->Hint_Japanese, row->Explanation_Japanese);
    default: return {};
    }
}

int ExamQuestionUI::GetScore() {
    // An unanswered question has no selected index, which equals no number, so it scores 0.
    return m_SelectedIndex == m_CorrectIndex ? 1 : 0;
}

bool ExamQuestionUI::ShowScore() {
    // Starts from clean marks, so that a second call does not add to those of the first.
    m_marks.fill(Mark::None);
    if (m_SelectedIndex == m_CorrectIndex) {
        m_verdict = Verdict::Correct;
        emit changed();
        return true;
    }
    m_verdict = Verdict::Wrong;
    // An unanswered question gets no wrong mark, only the one on the right choice.
    if (m_SelectedIndex && *m_SelectedIndex < m_marks.size())
        m_marks[*m_SelectedIndex] = Mark::Wrong;
    if (m_CorrectIndex < m_marks.size())
        m_marks[m_CorrectIndex] = Mark::Right;
    ShowNote();
    emit changed();
    return false;
}

void ExamQuestionUI::ShowNote() {
    m_isNoteShown = !m_note.isEmpty();
    emit changed();
}

void ExamQuestionUI::SetInteractable(bool interactable) {
    m_isInteractable = interactable;
    emit changed();
}

// A later click replaces the earlier choice. Selection and record are both updated before the
// signals, so a listener to answered() finds them in agreement.
void ExamQuestionUI::OnToggle(int index) {
    if (!m_isInteractable || index < 0 || index >= m_examples.size())
        return;
    m_SelectedIndex = index;
    m_logData[2] = m_examples.at(index);
    emit changed();
    emit answered();
}

QVariantList ExamQuestionUI::marks() const {
    QVariantList marks;
    for (const Mark mark : m_marks)
        marks.append(QVariant::fromValue(mark));
    return marks;
}

void ExamQuestionVocaUI::Init(std::shared_ptr<const Card> card, int number) {
    resetRecord();
    m_Card = std::move(card);
    m_Number = number;
    m_interpretation = header(number, StringTable::GetString("ui_text_exam_question_type3"));
    m_sentence = m_Card->vocaInterpret;
    // Takes at most two wrong words, so there are up to three choices, and fewer when the card has
    // fewer. mid() makes a new list, so adding the word does not touch the card.
    m_examples = m_Card->vocaWrongExamples.mid(0, 2) << m_Card->vocabulary;
    LearningExtensions::Shuffle(m_examples);
    m_CorrectIndex = std::max(int(m_examples.indexOf(m_Card->vocabulary)), 0);
    m_logData = {QString::number(m_Card->cardIndex), m_examples.value(m_CorrectIndex), QString()};
    m_marks = QList<Mark>(m_examples.size(), Mark::None);
    // There is no chunk here to choose a hint by, so the general explanation is used.
    m_note = explanationOf(*m_Card, std::nullopt);
    emit changed();
}

bool ExamQuestionListeningUI::IsSelected() const {
    return m_FilledCount == m_CorrectAnswers.size();
}

// Uses the card's information if it is already at hand; otherwise Init goes on while it is asked
// for. An answer without card information leaves the sound as it was.
void ExamQuestionListeningUI::loadSound() {
    if (const BasicCardInfoPtr info = UserCardProcessor::GetBasicCardInfo(m_Card->contentsType, m_Card->cardIndex)) {
        m_sound.Init(info, CardPlayerTabType(0));
        return;
    }
    const auto take = [this](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoAck>& ack) {
        if (ack && ack->cardInfo)
            m_sound.Init(ack->cardInfo.ptr(), CardPlayerTabType(0));
    };
    Packet::UserCard::BasicCardInfoReq(m_Card->contentsType, m_Card->cardIndex, {this, take});
}

void ExamQuestionListeningUI::Init(std::shared_ptr<const Card> card, int number) {
    resetRecord();
    m_Card = std::move(card);
    m_Number = number;
    loadSound();
    m_interpretation = header(number, StringTable::GetString("ui_text_exam_question_type2"));
    setUp(listeningLevel(), true);
    emit changed();
}

// Sets up two numberings that must not be mixed. Slots follow the sentence, one for each chunk,
// and m_order lists them as displayed; m_UserAnswers goes by displayed position. The tiles are
// shuffled separately from the slots.
void ExamQuestionListeningUI::setUp(AnswerLevel level, bool isShuffled) {
    m_CorrectAnswers = LearningExtensions::CreateCorrectUserAnswer(*m_Card, level, false);
    m_ViewAnswers = m_CorrectAnswers;
    m_slots.clear();
    m_order.clear();
    m_UserAnswers.clear();
    m_FilledCount = 0;
    for (int index = 0; index < m_CorrectAnswers.size(); ++index) {
        m_slots.append({.chunk = m_CorrectAnswers.at(index)});
        m_order.append(index);
        // The draw covers the full count while the order is still growing, so a place past its end
        // means last: with four chunks, slot 0 drawn for place 3 goes to place 0.
        if (isShuffled)
            moveSlot(index, Random::index(m_CorrectAnswers.size()));
        m_UserAnswers.append(QString());
    }
    LearningExtensions::Shuffle(m_ViewAnswers);
    m_tiles.clear();
    for (const QString& chunk : std::as_const(m_ViewAnswers))
        m_tiles.append({.text = chunk});
    m_logData = {QString::number(m_Card->cardIndex), QString(), QString()};
}

QJsonObject ExamQuestionListeningUI::saved() const {
    QJsonArray order;
    for (const int slot : m_order)
        order.append(slot);
    QJsonArray fills;
    for (int slot = 0; slot < m_slots.size(); ++slot) {
        // Each fill is slot, position, tile: 2, 0, 1 means that slot 2 stands first and took its
        // text from tile 1. Empty slots are left out.
        if (const auto& binding = m_slots.at(slot).binding)
            fills.append(QJsonArray{slot, binding->first, binding->second});
    }
    return {{"order", order}, {"tiles", QJsonArray::fromStringList(m_ViewAnswers)}, {"fills", fills}};
}

void ExamQuestionListeningUI::restore(std::shared_ptr<const Card> card, int number, const QJsonObject& saved) {
    Init(std::move(card), number);
    const QStringList tiles = saved.value("tiles").toVariant().toStringList();
    QList<int> order;
    for (const QJsonValue slot : saved.value("order").toArray())
        order.append(slot.toInt(-1));
    QList<int> everySlot(m_slots.size());
    std::iota(everySlot.begin(), everySlot.end(), 0);
    // Tiles and order are accepted only together, because the fills point into both. A missing or
    // unreadable entry became -1, which is no slot, so it fails this check and the fresh question
    // stays.
    if (!std::ranges::is_permutation(tiles, m_ViewAnswers) || !std::ranges::is_permutation(order, everySlot)) {
        emit changed();
        return;
    }
    m_ViewAnswers = tiles;
    m_tiles.clear();
    for (const QString& chunk : std::as_const(m_ViewAnswers))
        m_tiles.append({.text = chunk});
    m_order = order;
    for (const QJsonValue fill : saved.value("fills").toArray()) {
        const QJsonArray at = fill.toArray();
        const int slot = at.at(0).toInt(-1);
        const int position = at.at(1).toInt(-1);
        const int tile = at.at(2).toInt(-1);
        // Each fill must point to an existing slot, position and tile, all three still unused,
        // with the tile's text matching the slot's chunk. One bad fill is skipped without losing
        // the rest, and a short entry reads as -1 and is skipped too.
        if (slot < 0 || slot >= m_slots.size() || position < 0 || position >= m_UserAnswers.size() || tile < 0 ||
            tile >= m_tiles.size() || !m_tiles.at(tile).isEnabled || !m_slots.at(slot).text.isEmpty() ||
            !m_UserAnswers.at(position).isEmpty() || m_slots.at(slot).chunk != m_tiles.at(tile).text)
            continue;
        m_slots[slot].text = m_tiles.at(tile).text;
        m_slots[slot].binding = std::pair{position, tile};
        m_UserAnswers[position] = m_tiles.at(tile).text;
        m_tiles[tile].isEnabled = false;
        ++m_FilledCount;
    }
    emit changed();
}

int ExamQuestionListeningUI::displayPosition(int slot) const {
    return int(m_order.indexOf(slot));
}

/// As a sibling moves: taken out, then put in at the position, or last when the position lies beyond.
void ExamQuestionListeningUI::moveSlot(int slot, int position) {
    // For example, moving slot 0 to position 2 in 0, 1, 2, 3 gives 1, 2, 0, 3: the position counts
    // after the removal.
    m_order.removeOne(slot);
    m_order.insert(std::clamp(position, 0, int(m_order.size())), slot);
}

void ExamQuestionListeningUI::OnClickAnswer(int tileIndex) {
    if (!m_isInteractable || tileIndex < 0 || tileIndex >= m_tiles.size() || !m_tiles.at(tileIndex).isEnabled)
        return;
    const QString word = m_tiles.at(tileIndex).text;
    // A tile goes only to a slot that expects its text, so a mistake shows in the order of the
    // answers and not in a slot's text.
    const auto slot = std::ranges::find_if(m_slots, [&](const Slot& s) { return s.text.isEmpty() && s.chunk == word; });
    if (slot == m_slots.end())
        return;
    const int slotIndex = int(slot - m_slots.begin());
    const int position = int(m_UserAnswers.indexOf(QString()));
    if (position < 0)
        return;
    // Swaps the slot with the one standing at the first free position. With the order 2, 0, 1 and
    // slot 1 wanted at position 0, slot 2 first moves to 1, giving 0, 2, 1, and slot 1 then goes
    // to the front: 1, 0, 2. The - 1 allows for the push that the second move gives the displaced
    // slot.
    if (displayPosition(slotIndex) != position) {
        moveSlot(m_order.at(position), displayPosition(slotIndex) - 1);
        moveSlot(slotIndex, position);
    }
    slot->text = word;
    m_UserAnswers[position] = word;
    slot->binding = std::pair{position, tileIndex};
    m_tiles[tileIndex].isEnabled = false;
    ++m_FilledCount;
    emit changed();
    emit answered();
}

void ExamQuestionListeningUI::OnClickSelectedWord(int slotIndex) {
    if (!m_isInteractable || slotIndex < 0 || slotIndex >= m_slots.size() || !m_slots.at(slotIndex).binding)
        return;
    Slot& slot = m_slots[slotIndex];
    // Copied out before the binding is reset, since both numbers are still needed to free the
    // answer and the tile. The slot keeps its displayed place.
    const auto [position, tileIndex] = *slot.binding;
    slot.text.clear();
    slot.binding.reset();
    m_UserAnswers[position].clear();
    m_tiles[tileIndex].isEnabled = true;
    --m_FilledCount;
    emit changed();
    emit answered();
}

void ExamQuestionListeningUI::OnClickRemoveAll() {
    if (!m_isInteractable)
        return;
    // Empties the slots but leaves m_order alone, so they stay where the answers had moved them.
    for (Slot& slot : m_slots) {
        slot.text.clear();
        slot.binding.reset();
    }
    for (Tile& tile : m_tiles)
        tile.isEnabled = true;
    m_UserAnswers.fill(QString());
    m_FilledCount = 0;
    emit changed();
    emit answered();
}

void ExamQuestionListeningUI::OnClickPlaySound() {
    if (Popup_Exam* exam = Popup_Exam::Instance())
        exam->stopQuestionSounds();
    m_sound.Play(false, true, false, 0, true, false);
}

void ExamQuestionListeningUI::stopSound() {
    m_sound.Stop();
}

// Also completes the record: the verdict is written as text in place of the right answer, so the
// record is final only after this call.
int ExamQuestionListeningUI::GetScore() {
    const bool isRight = LearningExtensions::IsCorrect(m_CorrectAnswers, m_UserAnswers);
    m_logData[1] = isRight ? "True" : "False";
    m_logData[2].clear();
    return isRight ? 1 : 0;
}

bool ExamQuestionListeningUI::ShowScore() {
    const bool isRight = LearningExtensions::IsCorrect(m_CorrectAnswers, m_UserAnswers);
    m_verdict = isRight ? Verdict::Correct : Verdict::Wrong;
    // With a right answer the loop does not start, and no slot is marked.
    for (int index = 0; !isRight && index < m_slots.size(); ++index)
        m_slots[index].isWrong = !LearningExtensions::IsCorrect(m_CorrectAnswers, m_UserAnswers, index);
    emit changed();
    return isRight;
}

QVariantList ExamQuestionListeningUI::slotItems() const {
    QVariantList items;
    for (const int index : m_order) {
        const Slot& slot = m_slots.at(index);
        // Items come in displayed order but carry their slot number, which is what
        // OnClickSelectedWord expects. An unfilled slot gives its own chunk, told apart by
        // "filled".
        items.append(QVariantMap{{"slot", index},
                                 {"text", slot.text.isEmpty() ? slot.chunk : slot.text},
                                 {"filled", !slot.text.isEmpty()},
                                 {"wrong", slot.isWrong}});
    }
    return items;
}

QVariantList ExamQuestionListeningUI::tiles() const {
    QVariantList items;
    for (const Tile& tile : m_tiles)
        items.append(QVariantMap{{"text", tile.text}, {"enabled", tile.isEnabled}});
    return items;
}

void ExamQuestionWordUI::Init(std::shared_ptr<const Card> card, int number) {
    resetRecord();
    m_Card = std::move(card);
    m_Number = number;
    loadSound();
    m_interpretation = header(number, StringTable::GetString("ui_text_exam_question_type2"));
    // Unshuffled, the slots stand in sentence order, so here a slot's number is also its answer's
    // position. The count of empty slots must be taken after this call.
    setUp(AnswerLevel::Level2, false);
    m_UnfilledCount = int(m_slots.size());
    emit changed();
}

void ExamQuestionWordUI::OnClickAnswer(int tileIndex) {
    if (!m_isInteractable || tileIndex < 0 || tileIndex >= m_tiles.size())
        return;
    // Fills the first gap with whatever tile was clicked, right or wrong. The tile stays enabled
    // and may be used again, and only m_UnfilledCount is kept up to date here.
    const auto slot = std::ranges::find_if(m_slots, [](const Slot& s) { return s.text.isEmpty(); });
    if (slot == m_slots.end())
        return;
    const int slotIndex = int(slot - m_slots.begin());
    slot->text = m_tiles.at(tileIndex).text;
    slot->binding = std::pair{slotIndex, tileIndex};
    m_UserAnswers[slotIndex] = slot->text;
    --m_UnfilledCount;
    emit changed();
}

void ExamQuestionWordUI::OnClickSelectedWord(int slotIndex) {
    if (!m_isInteractable || slotIndex < 0 || slotIndex >= m_slots.size() || !m_slots.at(slotIndex).binding)
        return;
    // The gap opened here is the next to be filled if no earlier slot is empty.
    m_slots[slotIndex].text.clear();
    m_slots[slotIndex].binding.reset();
    m_UserAnswers[slotIndex].clear();
    ++m_UnfilledCount;
    emit changed();
}
