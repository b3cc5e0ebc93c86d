#pragma once

#include "home/feeds/BaseFeed.h"

#include <QAbstractListModel>

/// The building's rows, from the top down, and the way from one to another.
class BuildingScrollRect : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home has it")
    Q_PROPERTY(int rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(int groundHeight READ groundHeight CONSTANT)
    Q_PROPERTY(int roofHeight READ roofHeight CONSTANT)
    /// The rows that are shown, the roof aside.
    Q_PROPERTY(int roomCount READ roomCount NOTIFY roomCountChanged)
public:
    static constexpr int rowHeight() { return 360; }
    static constexpr int groundHeight() { return 240; }
    static constexpr int roofHeight() { return 250; }

    template <std::derived_from<BaseFeed> Feed>
    Feed* insert(const char* name, int position) {
        auto* feed = new Feed(this);
        feed->setObjectName(name);
        insertFeed(feed, position);
        return feed;
    }
    template <std::derived_from<BaseFeed> Feed>
    Feed* append(const char* name) {
        return insert<Feed>(name, rowCount());
    }
    void remove(BaseFeed* feed);

    /// Null if the building has no such row.
    template <std::derived_from<BaseFeed> Feed = BaseFeed>
    Feed* find(const char* name) const {
        const auto found = std::ranges::find(m_feeds, QString(name), &QObject::objectName);
        return found == m_feeds.end() ? nullptr : qobject_cast<Feed*>(*found);
    }
    /// Null too if the row is hidden.
    BaseFeed* findActive(const char* name) const;
    const QList<BaseFeed*>& feeds() const { return m_feeds; }

    /// Scrolls to the row, with touches held off, and makes it the room last entered. If the learner's avatar already
    /// stands there, `callBack` runs at once.
    void Move(BaseFeed* feed, bool isMoveCharacter, const Callback<>& callBack = {});
    /// Puts the row's middle `margin` below the middle of the screen at once; null goes to the ground.
    void jumpTo(const BaseFeed* feed, int margin = 0);
    /// The ground floor is 0. A row that is not shown gives -1.
    int GetRoomFloor(const BaseFeed* feed) const;
    int roomCount() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// The view is to bring this height above the ground to its middle, as nearly as it can.
    void scrollRequested(int height, int milliseconds);
    void roomCountChanged();

private:
    void insertFeed(BaseFeed* feed, int position);
    int heightOfFloor(int floor) const;
    Routine scrollTo(int height, Callback<> callBack);

    QList<BaseFeed*> m_feeds;
};
