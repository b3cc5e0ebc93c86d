/*
 * Holds the logic behind three visual layers of home: day or night, the building's zoom and the
 * effect drawn over it. Each control keeps a small state and emits changed for QML to redraw. The
 * day and night control polls the clock in a routine and also passes a new state on to the
 * building's feeds, while the zoom reacts to pinches and the effect to equipment changes.
 */
#include "home/building/BuildingControls.h"

#include "core/WallClock.h"
#include "home/building/BuildingScrollRect.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Common.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

constexpr int DawnHour = 8;
constexpr int DuskHour = 18;
constexpr double ClockInterval = 10;

constexpr qreal PinchThreshold = 50;
constexpr qreal MinBuildingScale = 0.9;
constexpr qreal MaxBuildingScale = 1;

} // namespace

BuildingDayAndNightControl::Type BuildingDayAndNightControl::GetState() {
    // Hours 8 to 17 are day: 17:59 still is, 18:00 is night.
    const int hour = WallClock::now().time().hour();
    return hour >= DawnHour && hour < DuskHour ? Type::Day : Type::Night;
}

Routine BuildingDayAndNightControl::Start() {
    for (;;) {
        CheckDayAndNight();
        co_await seconds(ClockInterval);
    }
}

void BuildingDayAndNightControl::CheckDayAndNight() {
    const Type state = GetState();
    // std::exchange stores the new state and gives back the old one, so feeds and QML hear only of
    // a real change, not of each poll.
    if (std::exchange(m_CurrentState, state) == state)
        return;
    for (BaseFeed* feed : m_building.feeds())
        feed->SetDayNight(state);
    emit changed();
}

void BuildingDayAndNightControl::SetBackground(bool enable) {
    m_isBackgroundShown = enable;
    emit changed();
}

void BuildingZoomInOutControl::SetScale(qreal scale) {
    m_scale = scale;
    emit changed();
}

void BuildingZoomInOutControl::OnPinch(qreal growth) {
    if (!PopupBaseManager::PopupList().isEmpty() || isTutorial())
        return;
    // A growth of 60 sets the scale to 1 and -60 sets it to 0.9; anything from -50 to 50 leaves it
    // as it is.
    if (std::abs(growth) > PinchThreshold)
        SetScale(growth > 0 ? MaxBuildingScale : MinBuildingScale);
}

SeasonParticleControl::SeasonParticleControl() {
    connect(&AccountEvents::Instance(), &AccountEvents::equipmentChanged, this, &SeasonParticleControl::Init);
}

void SeasonParticleControl::Init() {
    const ItemInfoPtr item = ItemTable::GetItem(MyAccount::BackgroundEffectIndex());
    // An item that is missing or of another category clears the effect.
    m_effect = item && item->ItemCategory() == ItemCategory::BackgroundEffect ? item->Sprite : QString();
    // Also emits the changed that announces the new m_effect, and shows the effect again after an
    // earlier Hide.
    Show();
}

void SeasonParticleControl::setShown(bool isShown) {
    m_isShown = isShown;
    emit changed();
}
