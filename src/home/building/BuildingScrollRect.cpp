/*
 * Keeps the building's rows as a Qt list model and turns a row into a height to scroll to. Move
 * works out the row's floor and height, asks the view to scroll through scrollRequested, and runs
 * the callback once the scroll time is over. It works hand in hand with the avatar controller,
 * whose current feed decides whether a scroll is needed at all.
 */
#include "home/building/BuildingScrollRect.h"

#include "home/BuildingManager.h"
#include "home/feeds/CourseInfoFeed.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "ui/popup/PopupBaseManager.h"

namespace {
constexpr int MoveMilliseconds = 700;
}

void BuildingScrollRect::insertFeed(BaseFeed* feed, int position) {
    // A position past the end appends: 10 in a list of 4 rows becomes 4.
    position = std::min(position, rowCount());
    beginInsertRows({}, position, position);
    m_feeds.insert(position, feed);
    endInsertRows();
    connect(feed, &BaseFeed::activeChanged, this, &BuildingScrollRect::roomCountChanged);
    emit roomCountChanged();
}

// The row's view outlives this call, so its controller stays until the scene ends.
void BuildingScrollRect::remove(BaseFeed* feed) {
    const int position = int(m_feeds.indexOf(feed));
    if (position < 0)
        return;
    beginRemoveRows({}, position, position);
    m_feeds.removeAt(position);
    endRemoveRows();
    // From here on, showing or hiding the removed row no longer makes QML count the rooms again.
    disconnect(feed, nullptr, this, nullptr);
    emit roomCountChanged();
    stopRoutines(feed);
}

BaseFeed* BuildingScrollRect::findActive(const char* name) const {
    BaseFeed* feed = find(name);
    return feed && feed->isActive() ? feed : nullptr;
}

void BuildingScrollRect::Move(BaseFeed* feed, bool isMoveCharacter, const Callback<>& callBack) {
    BuildingMyAvatarController& avatar = *BuildingManager::Instance().myAvatar();
    // For the avatar's current feed neither the scroll nor LastEnterRoomType is touched. Any other
    // feed must not be null, as its room type is read below.
    if (avatar.CurrentFeed() == feed) {
        callBack();
        return;
    }
    BuildingInfo::Instance().LastEnterRoomType = feed->roomType();
    scrollTo(heightOfFloor(GetRoomFloor(feed)), callBack);
    // Passing false keeps the avatar from asking for a second scroll to the same row.
    if (isMoveCharacter)
        avatar.Move(feed, false);
}

Routine BuildingScrollRect::scrollTo(int height, Callback<> callBack) {
    {
        // The inner scope lifts this block before the callback runs. In fast mode the wait is 0,
        // otherwise 0.7 seconds.
        const InputBlock block;
        const int milliseconds = MyAccount::IsFastMode() ? 0 : MoveMilliseconds;
        emit scrollRequested(height, milliseconds);
        co_await seconds(milliseconds / 1000.0);
    }
    callBack();
}

void BuildingScrollRect::jumpTo(const BaseFeed* feed, int margin) {
    // Floor 2 with no margin gives 240 + 360 + 180 = 780, the middle of that row; the duration of
    // 0 makes it a jump.
    emit scrollRequested(feed ? heightOfFloor(GetRoomFloor(feed)) + rowHeight() / 2 + margin : 0, 0);
}

int BuildingScrollRect::heightOfFloor(int floor) const {
    // Floor 1 gives 240 and floor 3 gives 960; 0 and -1 are held at 240.
    return groundHeight() + rowHeight() * std::max(floor - 1, 0);
}

int BuildingScrollRect::GetRoomFloor(const BaseFeed* feed) const {
    const auto found = std::ranges::find(m_feeds, feed);
    if (found == m_feeds.end() || !feed->isActive())
        return -1;
    // Rows run from the top down, so counting the active ones from this row to the end gives its
    // floor. The lowest active row gets 1, and hidden rows below don't count.
    return int(std::ranges::count_if(found, m_feeds.end(), &BaseFeed::isActive));
}

int BuildingScrollRect::roomCount() const {
    return int(std::ranges::count_if(m_feeds, [](const BaseFeed* feed) {
        return feed->isActive() && qobject_cast<const CourseInfoFeed*>(feed) == nullptr;
    }));
}

int BuildingScrollRect::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_feeds.size());
}

QVariant BuildingScrollRect::data(const QModelIndex& index, int) const {
    return QVariant::fromValue(m_feeds.value(index.row()));
}

QHash<int, QByteArray> BuildingScrollRect::roleNames() const {
    return {{Qt::UserRole, "feed"}};
}
