/*
 * Finds the name and sound that belong to a run of right answers and signals them for display. The
 * count is kept in BuildingInfo, so AnswerCombo objects share one number, but only the object
 * whose setCount is called emits the change.
 */
#include "lesson/checking/AnswerCombo.h"

#include "core/Format.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "model/TutorialController.h"
#include "services/remote/RemoteConfigManager.h"
#include "ui/sound/SoundController.h"

#include <ranges>

namespace {

// Must keep the order of ComboType, because Type() turns a position here into the enum value.
constexpr std::array TypeNames{"Normal", "Mega", "Super", "Ultra", "Monster"};

} // namespace

CsvColumns<ComboInfo> ComboInfo::columns() {
    return {{"Count", &ComboInfo::Count}, {"Type", &ComboInfo::typeText}, {"SoundName", &ComboInfo::SoundName}};
}

// Searches from the last row back, which needs rows that rise by Count. The comparison is strict:
// with rows at 0, 10 and 20, a combo of 20 gets the row of 10, and 21 gets the row of 20. A combo
// above no row gets the first one, and an empty table gives a default ComboInfo.
ComboInfo ComboInfo::GetComboInfo(int comboCount) {
    for (const auto& row : rows() | std::views::reverse) {
        if (row->Count < comboCount)
            return *row;
    }
    return rows().isEmpty() ? ComboInfo() : *rows().first();
}

// The table may hold a name or a number: "Super" and "2" both give Super. Other text converts to
// 0, which is Normal.
ComboType ComboInfo::Type() const {
    const auto name = std::ranges::find(TypeNames, typeText);
    return static_cast<ComboType>(name == TypeNames.end() ? typeText.toInt() : name - TypeNames.begin());
}

QString ComboInfo::ToString() const {
    return format("Word : {0}, Type : {1}, SoundName : {2}", Count, typeText, SoundName);
}

int AnswerCombo::count() {
    return BuildingInfo::Instance().AnswerComboCount;
}

void AnswerCombo::setCount(int count) {
    BuildingInfo::Instance().AnswerComboCount = count;
    emit changed();
}

bool AnswerCombo::isCounting() {
    return LearningManager::IsPlusCombo();
}

bool AnswerCombo::isRevivable() {
    return isCounting() && !isTutorial() &&
           count() >=
               RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::MIN_COMBOREVIVABLE_COUNT);
}

void AnswerCombo::celebrate(int count) {
    if (!isCounting())
        return;
    const ComboInfo info = ComboInfo::GetComboInfo(count);
    SoundController::Instance().PlaySoundCombo(info.SoundName);
    emit celebrated(count, static_cast<int>(info.Type()));
}
