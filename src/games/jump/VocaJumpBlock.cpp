/*
 * Holds a word as a row of cells, some of them blank, and judges the letters entered into them.
 * The setup picks the run of missing places, Insert and Remove fill and empty those cells, and
 * cells() hands the result to the view. m_cells and blankIndexes describe the same places and have
 * to change together. Movement is separate: drift() lowers y frame by frame, either at the block's
 * speed or by what is left of a pull.
 */
#include "games/jump/VocaJumpBlock.h"

#include "core/Random.h"
#include "games/jump/GameInfo.h"
#include "tables/Card.h"

VocaJumpBlock::VocaJumpBlock(const GameInfo& game, QObject* parent) : QObject(parent), m_game(game) {}

void VocaJumpBlock::Init(const std::shared_ptr<Card>& card, int number, double blockSpeed) {
    m_Card = card;
    IsCompleted = false;
    Voca = card ? card->vocabulary : QString();
    index = number;
    setObjectName("BLOCK_" + QString::number(number));
    speed = blockSpeed;
    m_isArrowShown = false;
    // Draws from Voca, so the new card's word has to be stored first.
    Init();
}

int VocaJumpBlock::drawStart(const QString& voca, int blank) {
    const int length = int(voca.size());
    if (length - blank - 1 <= 0)
        return 0;
    int start = 0;
    do {
        // The upper bound is excluded: 6 characters with 2 missing give a start of 0 to 2, so the
        // run ends at place 3 at the latest. A space is drawn again, as the run has to begin with
        // a letter.
        start = Random::range(0, length - blank - 1);
    } while (voca.at(start) == ' ');
    return start;
}

void VocaJumpBlock::Init() {
    const int blank = std::min(maxBlank(Voca), m_game.Blank());
    // The points follow the length of the run, before the spaces inside it are left out below.
    point = m_game.GenerateBlockPoint(blank);
    const int start = drawStart(Voca, blank);
    blankIndexes.clear();
    for (int place = start; place < start + blank && place < Voca.size(); ++place) {
        if (Voca.at(place) != ' ')
            blankIndexes.append(place);
    }
    m_cells.clear();
    for (int place = 0; place < Voca.size(); ++place) {
        const bool isBlank = blankIndexes.contains(place);
        m_cells.append({.CorrectWord = Voca.at(place),
                        .Word = isBlank ? QChar() : Voca.at(place),
                        .IsBlank = isBlank,
                        .IsEmpty = isBlank});
    }
    emit changed();
}

VocaJumpBlock::Judgement VocaJumpBlock::Insert(QChar letter) {
    if (IsCompleted)
        return Judgement::Waiting;
    for (Cell& cell : m_cells) {
        if (cell.IsBlank && cell.IsEmpty) {
            cell.Word = letter;
            cell.IsEmpty = false;
            emit letterEntered();
            break;
        }
    }
    emit changed();
    // No verdict until every missing cell is filled. The given cells already match, so only the
    // entered letters decide it.
    if (std::ranges::any_of(m_cells, &Cell::IsEmpty))
        return Judgement::Waiting;
    if (std::ranges::all_of(m_cells, [](const Cell& cell) { return cell.Word == cell.CorrectWord; }))
        return Judgement::Right;
    ResetWrong();
    return Judgement::Wrong;
}

void VocaJumpBlock::Remove() {
    // Insert fills from the left, so searching from the right takes back the latest letter.
    for (auto cell = m_cells.rbegin(); cell != m_cells.rend(); ++cell) {
        if (cell->IsBlank && !cell->IsEmpty) {
            cell->Word = QChar();
            cell->IsEmpty = true;
            emit changed();
            return;
        }
    }
}

void VocaJumpBlock::ResetWrong() {
    for (Cell& cell : m_cells) {
        if (cell.IsBlank) {
            cell.Word = QChar();
            cell.IsEmpty = true;
        }
    }
    emit changed();
}

void VocaJumpBlock::Completed() {
    IsCompleted = true;
    for (Cell& cell : m_cells) {
        cell.Word = cell.CorrectWord;
        cell.IsBlank = false;
        cell.IsEmpty = false;
    }
    m_isArrowShown = false;
    emit changed();
}

void VocaJumpBlock::SetFeverMode() {
    if (IsCompleted)
        return;
    while (blankIndexes.size() > 1) {
        Cell& cell = m_cells[blankIndexes.takeFirst()];
        // The cell's flags fall back to false, which turns it into a given letter, and its place
        // leaves blankIndexes as well. A wrong letter entered there is overwritten by the correct
        // one.
        cell = {.CorrectWord = cell.CorrectWord, .Word = cell.CorrectWord};
    }
    emit changed();
}

void VocaJumpBlock::SetArrow(bool isShown) {
    m_isArrowShown = isShown;
    emit changed();
}

void VocaJumpBlock::drift(double frameTime) {
    if (m_pullLeft > 0) {
        // The step is capped at what is left, so a pull covers exactly its distance: 300 over 0.3
        // seconds is 1000 a second, or 16 in a frame of 0.016 seconds.
        const double step = std::min(m_pullLeft, m_pullSpeed * frameTime);
        m_pullLeft -= step;
        y -= step;
    } else {
        y -= frameTime * speed;
    }
    emit moved();
}

void VocaJumpBlock::pull(double distance, double time) {
    // Applies the rest of a running pull first; otherwise that distance would be lost when
    // m_pullLeft is overwritten.
    finishPull();
    m_pullLeft = distance;
    m_pullSpeed = distance / time;
}

void VocaJumpBlock::finishPull() {
    y -= m_pullLeft;
    m_pullLeft = 0;
    emit moved();
}

void VocaJumpBlock::setPlace(double placeX, double placeY) {
    x = placeX;
    y = placeY;
    emit moved();
}

QString VocaJumpBlock::interpretation() const {
    return m_Card ? m_Card->vocaInterpret : QString();
}

QVariantList VocaJumpBlock::cells() const {
    const bool isEasy = m_game.Difficulty == GameDifficulty::Easy;
    QVariantList list;
    for (const Cell& cell : m_cells) {
        // On Easy an empty cell shows its correct letter, yet it still counts as empty and has to
        // be entered.
        const bool showsHint = cell.IsBlank && cell.IsEmpty && isEasy;
        const QChar shown = showsHint ? cell.CorrectWord : cell.Word;
        list.append(QVariantMap{{"letter", shown.isNull() ? QString() : QString(shown)},
                                {"blank", cell.IsBlank},
                                {"empty", cell.IsEmpty},
                                {"hint", showsHint}});
    }
    return list;
}

QString VocaJumpBlock::missingLetters() const {
    QString letters;
    for (const int place : blankIndexes)
        letters += Voca.at(place);
    return letters;
}

QChar VocaJumpBlock::nextMissingLetter() const {
    for (const int place : blankIndexes) {
        if (m_cells[place].IsEmpty)
            return Voca.at(place);
    }
    // With every missing place filled, the first one answers; a word without missing places gives
    // a space.
    return blankIndexes.isEmpty() ? QChar(' ') : Voca.at(blankIndexes.first());
}
