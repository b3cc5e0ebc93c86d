#pragma once

#include "cards/BadgeControl.h"
#include "cards/BookmarkControl.h"
#include "cards/CardTierControl.h"
#include "cards/DownloadCardRawImage.h"
#include "engine/Routine.h"

#include <QAbstractListModel>

class Popup_UGUI_MyCard;

/// One card of a collection grid: its number, picture or word, bookmark and medals.
class MyCardListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a page makes its cells")
    Q_PROPERTY(int number MEMBER m_number NOTIFY changed)
    Q_PROPERTY(bool isNew MEMBER m_isNew NOTIFY changed)
    Q_PROPERTY(bool isReview MEMBER m_isReview NOTIFY changed)
    Q_PROPERTY(bool imageCard MEMBER m_isImageCard CONSTANT)
    Q_PROPERTY(QString vocabulary MEMBER m_vocabulary CONSTANT)
    Q_PROPERTY(RawImage* image READ image CONSTANT)
    Q_PROPERTY(BookmarkControl* bookmark READ bookmark CONSTANT)
    Q_PROPERTY(BadgeControl* badges READ badges CONSTANT)
public:
    MyCardListItem(const BasicCardInfoPtr& card, QObject* parent);

    /// Puts it at a 1-based position of its page.
    void Init(int dataIndex, bool numberByPosition);
    /// Marks it new, or not, whatever the lesson results say.
    void SetNew(bool isNew) {
        m_isNew = isNew;
        emit changed();
    }
    /// Marks it as new to the learner or as one to review.
    void MarkNewOrReview(bool isNew) {
        m_isReview = !isNew;
        SetNew(isNew);
    }

    /// Loads the picture of a picture card, once its cell shows.
    Q_INVOKABLE void OnShown();
    Q_INVOKABLE void OnClickCard();

    const BasicCardInfoPtr& card() const { return m_card; }
    RawImage* image() { return &m_image; }
    BookmarkControl* bookmark() { return &m_bookmark; }
    BadgeControl* badges() { return &m_badges; }

signals:
    void changed();

private:
    BasicCardInfoPtr m_card;
    DownloadCardRawImage m_image{this};
    BookmarkControl m_bookmark{this};
    BadgeControl m_badges{this};
    QString m_vocabulary;
    int m_number = 0;
    int m_dataIndex = 0;
    bool m_isNew = false;
    bool m_isReview = false;
    bool m_isImageCard = false;
};

/// A grid of cards in rows of three to five, with a spacer row at the end. Each row is a list of cells.
class MyCardPage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the collection makes its pages")
    Q_PROPERTY(int cardsPerRow READ cardsPerRow NOTIFY rowsChanged)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY rowsChanged)
    Q_PROPERTY(bool isInit READ isInit NOTIFY rowsChanged)
    /// While the view puts its list where the page is to show: the rows that the list passes on its way make no cards.
    Q_PROPERTY(bool placing READ placing NOTIFY placingChanged)
    /// The page has stood a frame since it was shown: the list makes the rows next to those in view too.
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    /// The page opens at its end: its list then lays its rows out from the end, which it so makes first, and the
    /// model gives them from the last.
    Q_PROPERTY(bool fromEnd READ fromEnd CONSTANT)
public:
    enum Role { Cells = Qt::UserRole, Spacer };
    /// The widths of the rows of 3, 4 and 5 cards.
    static constexpr int CellWidth = 300;

    explicit MyCardPage(Popup_UGUI_MyCard& owner);

    /// Chooses the cards of a row for the width of the grid.
    Q_INVOKABLE void SetWidth(qreal width);

    virtual void Init() = 0;
    virtual void OnChangeFiltering() {}
    virtual void OnChangeBookmarkCards() {}
    /// Shows the cards again where they are, with what the learner has earned on them since.
    virtual void Refresh() {}

    /// The card after or before the one shown at `index`, as the page stands now: one that has left the page since,
    /// such as a bookmark taken off, has the card that took its place after it.
    std::pair<BasicCardInfoPtr, int> GetNextBasicCardInfo(const BasicCardInfo& shown, int index, bool next) const;

    int cardsPerRow() const { return m_perRow; }
    int cardCount() const { return int(m_datas.size()); }
    bool isInit() const { return m_isInit; }
    bool placing() const { return m_placing; }
    bool settled() const { return m_settled; }
    virtual bool fromEnd() const { return false; }
    const QList<BasicCardInfoPtr>& datas() const { return m_datas; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Cells, "cells"}, {Spacer, "spacer"}}; }

signals:
    void rowsChanged();
    void placingChanged();
    void settledChanged();
    /// The view puts its list at the top or the end, or leaves it where it was.
    void reloaded(int position);

protected:
    enum Position { Top, End, Kept };

    void show(QList<BasicCardInfoPtr> datas, Position position);

    Popup_UGUI_MyCard& m_owner;
    bool m_isInit = false;

private:
    /// The card after or before a position of the page, going round at its ends.
    std::pair<BasicCardInfoPtr, int> GetNextBasicCardInfo(int index, bool next) const;
    Routine settle();

    QList<BasicCardInfoPtr> m_datas;
    QList<MyCardListItem*> m_cells;
    /// Every cell made so far, by course and card index: a view may hold one for a while after it has gone.
    QHash<std::pair<int, int>, MyCardListItem*> m_made;
    int m_perRow = 3;
    Routine m_settling;
    bool m_placing = false;
    bool m_settled = false;
};

/// Every card that passes the filters, with the learner's tier above.
class MyCardListPage : public MyCardPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the collection makes its pages")
    Q_PROPERTY(int totalCardCount MEMBER m_totalCardCount NOTIFY rowsChanged)
    Q_PROPERTY(CardTierControl* tier READ tier CONSTANT)
public:
    using MyCardPage::MyCardPage;

    void Init() override;
    void OnChangeFiltering() override;
    void OnChangeBookmarkCards() override;
    void Refresh() override;

    CardTierControl* tier() { return &m_tier; }
    bool fromEnd() const override { return true; }

private:
    void load(Position position);

    CardTierControl m_tier{this};
    int m_totalCardCount = 0;
};

/// The bookmarked cards among those that pass the filters.
class MyCardBookmarkListPage : public MyCardPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the collection makes its pages")
    Q_PROPERTY(int totalBookmarkCount MEMBER m_totalBookmarkCount NOTIFY rowsChanged)
public:
    using MyCardPage::MyCardPage;

    void Init() override;
    void OnChangeFiltering() override;
    void OnChangeBookmarkCards() override;
    void Refresh() override;

    /// Reviews the bookmarked cards that show.
    Q_INVOKABLE void OnClickLearningBookmark();

private:
    void load(Position position = Top);

    int m_totalBookmarkCount = 0;
};
