#pragma once

#include "collection/study/StudyQnAPage.h"

/// The questions of a card's board, drawn as posts of every other board are.
class CardBoardPosts : public CardBoardCells {
public:
    QObject* make(const std::shared_ptr<ThPacket::Board::BoardItemInPacket>& post, bool portraitOpens, QObject* owner,
                  const Changes& changes) override;
    QUrl view() const override;
};
