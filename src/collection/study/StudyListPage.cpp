#include "collection/study/StudyListPage.h"

#include "tables/Card.h"
#include "tables/UtilContents.h"

void StudyListPage::Init(const std::shared_ptr<Card>& card) {
    m_card = card;
    m_description.Init(*card, !UtilContents::IsOnlyVoca(card->contentsType));
    RequestData();
}

void StudyListPage::OnScrolledToEnd() {
    if (m_IsLoading || !IsInit || m_ItemCountInCurPage == 0)
        return;
    m_IsLoading = true;
    ++m_Page;
    emit stateChanged();
    RequestData();
}

void StudyListPage::pageLoaded(int count) {
    m_ItemCountInCurPage = count;
    m_isNoticeShown = m_Page == 1 && count == 0;
    IsInit = true;
    m_IsLoading = false;
    emit stateChanged();
}

void StudyListPage::restart() {
    m_Page = 1;
    m_ItemCountInCurPage = 0;
    emit stateChanged();
    emit countChanged();
    RequestData();
}
