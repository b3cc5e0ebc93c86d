#pragma once

#include "cards/CardDescriptionControl.h"
#include "core/LatestAnswer.h"

#include <QAbstractListModel>

#include <memory>

struct Card;

/// A page of the study popup that lists what the server holds about a card, a page at a time as the view comes to its
/// end, with a notice when there is nothing at all.
class StudyListPage : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(bool noticeShown MEMBER m_isNoticeShown NOTIFY stateChanged)
    Q_PROPERTY(bool loading MEMBER m_IsLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isInit MEMBER IsInit NOTIFY stateChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    bool IsInit = false;
    void Init(const std::shared_ptr<Card>& card);

    /// The view has come to the end of the list.
    Q_INVOKABLE void OnScrolledToEnd();

    CardDescriptionControl* description() { return &m_description; }

signals:
    void stateChanged();
    /// The count of the card's rows may have changed.
    void countChanged();

protected:
    /// Asks for the page `m_Page`, through `m_pages`.
    virtual void RequestData() = 0;
    /// A page of `count` rows has come, once they are in the list.
    void pageLoaded(int count);
    /// Asks for the first page again, once the list is empty.
    void restart();

    std::shared_ptr<Card> m_card;
    int m_Page = 1;
    /// Only the page asked for last is taken: one asked for before the list started again is dropped.
    LatestAnswer m_pages;

private:
    CardDescriptionControl m_description{this};
    int m_ItemCountInCurPage = 0;
    bool m_IsLoading = false;
    bool m_isNoticeShown = false;
};
