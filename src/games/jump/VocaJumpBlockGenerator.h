#pragma once

#include "games/jump/VocaJumpBlock.h"

#include <QList>

/// The column of word blocks: a fixed set, each placed again above the top one with the next card once it has drifted
/// out of sight. Heights are in layout units from the column's top, upwards; the bottom is at -Height.
class VocaJumpBlockGenerator : public QObject {
    Q_OBJECT
public:
    static constexpr int BlockCount = 15;
    static constexpr double MinPoint = 3;
    static constexpr double MaxPoint = 6;
    static constexpr int startY = -1300;
    static constexpr double Width = 1000;
    static constexpr double Height = 1400;
    static constexpr double PullTime = 0.3;

    VocaJumpBlockGenerator(GameInfo& game, QObject* parent);

    /// Places every block from the bottom up, numbering them from 0.
    void Init(const QList<std::shared_ptr<Card>>& cards);
    /// Moves the blocks; one out of sight comes back on top with the next card.
    void Update(double frameTime);
    void MoveAllBlock(double distance);
    void SetSpeed(double speed);

    /// The block of that number, or null.
    VocaJumpBlock* find(int number) const;
    const QList<VocaJumpBlock*>& blocks() const { return use; }

    /// Blocks placed during a fever come in fever mode, so that the fever keys can solve them.
    bool isFever = false;

signals:
    void placed();

private:
    void SetStartPos(VocaJumpBlock* block, bool isStart);

    GameInfo& m_game;
    QList<std::shared_ptr<Card>> m_cards;
    QList<VocaJumpBlock*> use;
    int s_Index = 0;
};
