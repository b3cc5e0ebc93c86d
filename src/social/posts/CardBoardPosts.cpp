/*
 * Turns a card's board question into an ordinary post cell and names the QML that draws it, so the
 * caller handles only a QObject and a URL.
 */
#include "social/posts/CardBoardPosts.h"

#include "collection/study/StudyQnAPage.h"
#include "profile/Portrait.h"
#include "protocol/Board.h"
#include "social/posts/BoardListItem.h"

QObject* CardBoardPosts::make(const std::shared_ptr<ThPacket::Board::BoardItemInPacket>& post, bool portraitOpens,
                              QObject* owner, const Changes& changes) {
    // Belongs to its Qt parent, which deletes it, as no PostList holds it.
    auto* cell = new BoardListItem(owner);
    cell->SetEditLimit(StudyQnAPage::MaxLength);
    cell->Init(PostItem::fromBoard(BoardType::StudyInCard, *post));
    cell->profile()->portrait()->SetCanClick(portraitOpens);
    cell->OnLike = changes.liked;
    cell->OnComment = changes.commented;
    cell->OnChange = changes.edited;
    cell->OnDelete = changes.deleted;
    return cell;
}

QUrl CardBoardPosts::view() const {
    return QUrl("qrc:/qt/qml/Lumora/Social/BoardListItemView.qml");
}
