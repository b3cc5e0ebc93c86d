#pragma once

#include "cards/CardDescriptionControl.h"
#include "core/LatestAnswer.h"
#include "core/PagedRows.h"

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
    /// What the learner wrote has gone to the server, so the field that held it may be emptied.
    void written();

protected:
    /// Asks for the page `m_rows.page()`, through `m_pages`.
    virtual void RequestData() = 0;
    /// A page of `count` rows has come: how many of its first rows the list shows already, for the rest to be added.
    int pageArrived(int count);
    /// Asks for the first page again, once the list is empty.
    void restart();
    /// A row that the learner deleted has gone from the list, the rows after it moving up in its place, `left` rows
    /// staying; one that leaves it empty starts it again from its first page.
    void rowRemoved(qsizetype left);

    std::shared_ptr<Card> m_card;
    PagedRows m_rows;
    /// Only the page asked for last is taken: one asked for before the list started again is dropped.
    LatestAnswer m_pages;

private:
    CardDescriptionControl m_description{this};
    bool m_IsLoading = false;
    bool m_isNoticeShown = false;
};
