/*
 * Gives a building row its shared behaviour: its look by day and night, sliding in and out, and
 * the card exchange between its resident and the learner's avatar. Entering goes through the
 * building's Move, so the row is scrolled to and the avatar jumps there before the exchange plays
 * and the caller's callback runs. Leaving plays the exchange the other way round. The scene's
 * shared objects are reached through BuildingManager, which therefore has to exist before these
 * methods run.
 */
#include "home/feeds/BaseFeed.h"

#include "core/AppConfig.h"
#include "core/Random.h"
#include "home/BuildingManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Common.h"
#include "protocol/UtilAppProtocol.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/theme/ColorManager.h"

namespace {

constexpr QColor DayFrameColor(220, 217, 209);
constexpr int SlideDistance = 1000;
constexpr double HalfASlide = 0.5;

BuildingMyAvatarController* myAvatar() {
    return BuildingManager::Instance().myAvatar();
}

// Korean has one fixed clip for each line; other interface languages get a random pick from the
// list.
void say(const QString& inKorean, const QStringList& otherwise) {
    const bool isKorean = AppConfig::Instance().UILanguageType == LanguageType::Korean;
    SoundManager::Instance().PlaySFX(isKorean ? inKorean : Random::pick(otherwise));
}

} // namespace

bool FeedExtensions::IsEmptyRoom(StudyState studyState) {
    return studyState == StudyState::None;
}

bool FeedExtensions::IsEnableRoom(StudyState studyState) {
    return UtilApp::IsEnableRoom(studyState);
}

BaseFeed::BaseFeed(RoomType roomType, QObject* building)
    : QObject(building), m_roomType(roomType), m_frameColor(DayFrameColor) {}

QString BaseFeed::viewFile() const {
    // metaObject() is virtual, so a CourseInfoFeed gives "CourseInfoFeedView.qml"; renaming a feed
    // class means renaming its view too.
    return QString::fromLatin1(metaObject()->className()) + "View.qml";
}

bool BaseFeed::keepsSidewaysDrags() const {
    using namespace FeedName;
    return !QStringList{FeedName::CourseInfo, NewChallenge, SevenDaysPlan}.contains(objectName());
}

void BaseFeed::setActive(bool isActive) {
    if (std::exchange(m_isActive, isActive) != isActive)
        emit activeChanged();
}

bool BaseFeed::HasAvatar() const {
    // Compares with room(), which changes as soon as the avatar moves, not with CurrentFeed(),
    // which may lag behind the scroll.
    return myAvatar()->room() == this;
}

void BaseFeed::setResident(const QString& character) {
    m_npc.setCharacter(character);
    m_npc.SetScaleAndDirection(AvatarScale, false);
}

void BaseFeed::SetDayNight(BuildingDayAndNightControl::Type state) {
    const bool isNight = state == BuildingDayAndNightControl::Type::Night;
    setFrameColor(isNight ? ColorManager::Color(ColorType::Label_Black) : DayFrameColor);
}

void BaseFeed::setFrameColor(const QColor& color) {
    m_frameColor = color;
    emit frameColorChanged();
}

Routine BaseFeed::AddAction(bool move) {
    emit slideRequested(SlideDistance, 0);
    co_await seconds(HalfASlide);
    // The first-learning guide takes precedence: while it plays, it is advanced and move is
    // ignored.
    if (TutorialController::Instance().playFirstLearning)
        GuideRunners::get().advanceFirstLearning();
    else if (move)
        BuildingManager::Instance().building()->Move(this, true);
}

Routine BaseFeed::DeleteAction() {
    m_isHiding = true;
    emit slideRequested(0, -SlideDistance);
    co_await seconds(HalfASlide);
    // The row has to be gone before the avatar's Init looks for a room, or it could be chosen
    // again.
    removeFromBuilding();
    if (HasAvatar()) {
        // With None, lastRoom finds nothing and Init falls back to the first active room in its
        // order of preference.
        BuildingInfo::Instance().LastEnterRoomType = RoomType::None;
        myAvatar()->Init();
    }
}

void BaseFeed::removeFromBuilding() {
    BuildingManager::Instance().building()->remove(this);
}

void BaseFeed::enter(const Callback<>& onEntered) {
    const auto arrive = [this, onEntered] {
        if (MyAccount::IsFastMode())
            onEntered();
        else
            PlayEnterDirection(onEntered);
    };
    // If the avatar already stands here, arrive runs at once without a scroll.
    BuildingManager::Instance().building()->Move(this, true, {this, arrive});
}

Routine BaseFeed::PlayEnterDirection(Callback<> callback) {
    {
        // Touches are held off for the whole exchange, about 0.8 seconds, or 0.2 in fast mode, and
        // released before the callback.
        const InputBlock block;
        if (!MyAccount::IsFastMode())
            co_await handOver(&m_npc, myAvatar());
        co_await seconds(0.2);
    }
    callback();
}

Routine BaseFeed::PlayExitDirection(Callback<> callback) {
    if (!MyAccount::IsFastMode()) {
        co_await handOver(myAvatar(), &m_npc);
        co_await seconds(1);
    }
    // Runs in fast mode too, and before the callback, so that the callback finds input enabled.
    PopupBaseManager::Instance().setEventSystemEnabled(true);
    callback();
}

Routine BaseFeed::handOver(MixAvatarController* giver, MixAvatarController* taker) {
    giver->PlayAnimation(MixAvatarController::AnimationType::Throw, 1);
    co_await seconds(0.2);
    PlaySFX_Give();
    // True when the resident throws, as on entering; false when the avatar does, as on leaving.
    emit cardThrown(giver == &m_npc);
    // The catch starts 0.3 seconds after the throw is announced, so a change to the card's flight
    // time in the view has to be matched here. The whole exchange takes 0.2 + 0.3 + 0.1 = 0.6
    // seconds.
    co_await seconds(0.3);
    taker->PlayAnimation(MixAvatarController::AnimationType::Catch, 1);
    co_await seconds(0.1);
    PlaySFX_Take();
}

void BaseFeed::PlaySFX_Give() {
    say("SE_Say_Give", {"Lumora_5", "Here we go_4", "Your turn_2", "Your turn_3"});
}

void BaseFeed::PlaySFX_Take() {
    say("SE_Say_Take", {"OK_5", "Thanks_2"});
}
