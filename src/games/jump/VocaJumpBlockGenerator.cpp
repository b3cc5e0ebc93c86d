/*
 * Recycles a fixed set of blocks as an endless column. `use` is ordered from the bottom block to
 * the top one, and each placement measures its gap from the last entry, so a block is appended
 * only after it has its place. s_Index numbers the placements and also picks the card.
 */
#include "games/jump/VocaJumpBlockGenerator.h"

#include "core/Random.h"
#include "games/jump/GameInfo.h"
#include "tables/Card.h"

namespace {

constexpr double GapUnit = 100;
constexpr double OutOfSight = 200;
constexpr double LetterWidth = 35;
constexpr double BlockMargin = 55;
constexpr double MeaningLetterWidth = 24;

} // namespace

VocaJumpBlockGenerator::VocaJumpBlockGenerator(GameInfo& game, QObject* parent) : QObject(parent), m_game(game) {}

void VocaJumpBlockGenerator::Init(const QList<std::shared_ptr<Card>>& cards) {
    m_cards = cards;
    m_cards.removeAll(nullptr);
    s_Index = 0;
    // Deletes the blocks of the previous run, so pointers taken from blocks() or find() do not
    // outlive this call.
    qDeleteAll(use);
    use.clear();
    for (int made = 0; made < BlockCount; ++made)
        SetStartPos(new VocaJumpBlock(m_game, this), true);
    emit placed();
}

void VocaJumpBlockGenerator::SetStartPos(VocaJumpBlock* block, bool isStart) {
    if (!isStart)
        use.removeOne(block);
    const double gap = Random::rangeFloat(float(MinPoint), float(MaxPoint));
    double base = startY;
    if (!use.isEmpty()) {
        // The gap is measured from where the top block will come to rest; a pull still under way
        // would otherwise change it afterwards.
        use.last()->finishPull();
        base = std::trunc(use.last()->y);
    }
    // The first two rounds keep the given order: with 10 cards, the shuffles come before numbers
    // 20, 30 and so on.
    if (!m_cards.isEmpty() && s_Index % m_cards.size() == 0 && s_Index > m_cards.size())
        Random::shuffle(m_cards);
    const std::shared_ptr<Card> card = m_cards.isEmpty() ? nullptr : m_cards.at(s_Index % m_cards.size());
    block->Init(card, s_Index++, m_game.Speed);
    if (isFever)
        block->SetFeverMode();

    const double half = std::max((LetterWidth * double(block->voca().size()) + BlockMargin) / 2,
                                 MeaningLetterWidth * double(block->interpretation().size()) / 2);
    // Keeps the wider of word and meaning inside the column: 6 letters with a short meaning take
    // 265, half is 132.5, so x stays within 367.5 of the middle. A block wider than the column is
    // centred.
    const double reach = std::max(0.0, Width / 2 - half);
    block->setPlace(std::trunc(Random::rangeFloat(float(-reach), float(reach))), base + gap * GapUnit);
    use.append(block);
}

void VocaJumpBlockGenerator::Update(double frameTime) {
    // Walks a copy, because SetStartPos removes the block from `use` and appends it again.
    for (VocaJumpBlock* block : QList(use)) {
        if (block->y < -(Height + OutOfSight))
            SetStartPos(block, false);
        else
            block->drift(frameTime);
    }
}

void VocaJumpBlockGenerator::MoveAllBlock(double distance) {
    for (VocaJumpBlock* block : std::as_const(use))
        block->pull(distance, PullTime);
}

void VocaJumpBlockGenerator::SetSpeed(double speed) {
    for (VocaJumpBlock* block : std::as_const(use))
        block->speed = speed;
}

VocaJumpBlock* VocaJumpBlockGenerator::find(int number) const {
    const auto found = std::ranges::find(use, number, &VocaJumpBlock::index);
    return found == use.end() ? nullptr : *found;
}
