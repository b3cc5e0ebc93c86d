/*
 * Pages through a card's rows for the study lists: Init and restart ask for the first page,
 * OnScrolledToEnd for the next, and pageArrived ends the loading state.
 */
#include "collection/study/StudyListPage.h"

#include "tables/Card.h"
#include "tables/UtilContents.h"

void StudyListPage::Init(const std::shared_ptr<Card>& card) {
    m_card = card;
    m_description.Init(*card, !UtilContents::IsOnlyVoca(card->contentsType));
    RequestData();
}

void StudyListPage::OnScrolledToEnd() {
    // The first page must have come, and no further one be under way, before the page number moves
    // on.
    if (m_IsLoading || !IsInit || m_rows.atEnd())
        return;
    m_IsLoading = true;
    m_rows.next();
    emit stateChanged();
    RequestData();
}

int StudyListPage::pageArrived(int count) {
    const int skip = m_rows.arrived(count);
    m_isNoticeShown = m_rows.page() == 1 && count == 0;
    IsInit = true;
    m_IsLoading = false;
    emit stateChanged();
    return skip;
}

void StudyListPage::restart() {
    m_rows.restart();
    emit stateChanged();
    emit countChanged();
    RequestData();
}

void StudyListPage::rowRemoved(qsizetype left) {
    const bool emptied = m_rows.removed(left);
    emit countChanged();
    if (emptied)
        restart();
}
