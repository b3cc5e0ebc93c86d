/*
 * Puts either a parts-based or a legacy figure on show behind one set of calls.
 * SetAvatarWithItem() stores Index, and isLegacy() and current() work out from it which figure the
 * later calls reach. The figure of the other kind is hidden but kept, so that switching back can
 * reuse it. Scale and direction live here and are handed to the current figure whenever one is set
 * or turned.
 */
#include "avatar/MixAvatarController.h"

#include "core/Random.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"

namespace {

constexpr int LastPartsIndex = 1000;
constexpr float LegacyScale = 0.9f;

using Facade = MixAvatarController::AnimationType;
using Legacy = AvatarBase::AnimationType;
using Parts = NewAvatarController::AnimationType;

struct Animation {
    Facade type;
    Legacy legacy;
    Parts parts;
};

// Victory, Defeat and Attack have no row, so PlayAnimation() ignores them. A passed exam plays
// Victory on the legacy figure.
constexpr Animation Animations[] = {
    {Facade::Jump, Legacy::Jump, Parts::Jump},
    {Facade::Idle, Legacy::Idle, Parts::Idle},
    {Facade::Catch, Legacy::Catch, Parts::Catch},
    {Facade::Throw, Legacy::Throw, Parts::Throw},
    {Facade::Exam_Pass, Legacy::Victory, Parts::Exam_Pass},
    {Facade::Exam_Fail, Legacy::Defeat, Parts::Exam_Fail},
};

} // namespace

void MixAvatarController::SetAvatar(const MemberItem& memberItem) {
    SetAvatarWithItem(UserExtensions::EquipedCostumeIndex(memberItem), *memberItem.equipItems,
                      memberItem.avatarVFXIndex);
}

void MixAvatarController::SetAvatarWithItem(int avatarIndex, const QList<int>& avatarPartsIndexs, int vfxIndex) {
    // This comes first because isLegacy(), current() and the setters below all go by Index.
    Index = NewAvatarController::avatarIndexOf(avatarIndex);
    if (isLegacy()) {
        setLegacyAvatar(vfxIndex);
    } else {
        if (Index <= LastPartsIndex)
            setPartsAvatar(avatarPartsIndexs);
        else
            setSpecialCharacter();
        newAvatar->SetVFX(vfxIndex);
    }
    // The same figure is often reused, and without the unique connection each call would add one
    // more figureChanged() per change.
    connect(current(), &AvatarFigure::activeChanged, this, &MixAvatarController::figureChanged, Qt::UniqueConnection);
    // A figure that was just made doesn't know the stored scale and direction yet.
    SetDirection(m_isTurnLeft);
    Show();
    emit figureChanged();
}

void MixAvatarController::SetTestAvatar() {
    using enum ItemKind;
    QList<int> parts;
    // A kind without items is left out. The index -1 below then leads to the parts branch.
    for (const ItemKind kind : {Hair, Face, FaceAccessory, HairAccessory, Necklace, Top, Skin, Shoes, Bottom}) {
        if (const Rows<ItemInfo> items = ItemTable::GetInfosByKind(kind); !items.isEmpty())
            parts.append(Random::pick(items)->Index);
    }
    SetAvatarWithItem(-1, parts, -1);
}

void MixAvatarController::followLearner() {
    connect(&AccountEvents::Instance(), &AccountEvents::equipmentChanged, this, &MixAvatarController::showLearner,
            Qt::UniqueConnection);
    showLearner();
}

void MixAvatarController::setCharacter(const QString& name) {
    SetAvatarWithItem(AvatarCharacters::indexOf(name), {}, -1);
}

void MixAvatarController::SetScaleAndDirection(int scale, bool isLeft) {
    m_scale = scale;
    SetDirection(isLeft);
}

// Before there is a figure the direction is only remembered, and SetAvatarWithItem() applies it
// later. At scale 100 a legacy figure gets 90.
void MixAvatarController::SetDirection(bool isLeft) {
    m_isTurnLeft = isLeft;
    if (AvatarFigure* figure = current())
        figure->SetScaleDirection(float(m_scale) * (isLegacy() ? LegacyScale : 1), isLeft);
}

void MixAvatarController::TakeOffAccessory(ItemKind accessoryType) {
    if (newAvatar)
        newAvatar->takeOff(accessoryType);
}

void MixAvatarController::SetAvatarVFX(const MemberItem& memberItem) {
    if (isLegacy() && avatar)
        avatar->SetEffect(memberItem.avatarVFXIndex);
    else if (newAvatar)
        newAvatar->SetVFX(memberItem.avatarVFXIndex);
}

void MixAvatarController::PlayAnimation(AnimationType type, float speed) {
    const Animation* animation = std::ranges::find(Animations, type, &Animation::type);
    if (animation == std::end(Animations) || !current())
        return;
    if (isLegacy())
        avatar->PlayAnimation(animation->legacy, speed);
    else
        newAvatar->PlayAnimation(animation->parts, speed);
}

// Goes by the figure held, not the one showing, so a hidden figure gets the call too. AvatarPatrol
// can therefore call both overloads without asking for the kind.
void MixAvatarController::PlayAnimation(AvatarBase::AnimationType type) {
    if (avatar)
        avatar->PlayAnimation(type);
}

void MixAvatarController::PlayAnimation(NewAvatarController::AnimationType type) {
    if (newAvatar)
        newAvatar->PlayAnimation(type);
}

void MixAvatarController::SetTrigger(const QString& trigger) {
    if (AvatarFigure* figure = current())
        figure->animator()->SetTrigger(trigger);
}

void MixAvatarController::Show() {
    AvatarFigure* shown = current();
    if (shown)
        shown->Show();
    if (avatar && avatar != shown)
        avatar->Hide();
    if (newAvatar && newAvatar != shown)
        newAvatar->Hide();
}

void MixAvatarController::Hide() {
    if (avatar)
        avatar->Hide();
    if (newAvatar)
        newAvatar->Hide();
}

AvatarFigure* MixAvatarController::figure() const {
    AvatarFigure* figure = current();
    return figure && figure->isActive() ? figure : nullptr;
}

void MixAvatarController::showLearner() {
    const MemberItemPtr member = MyAccount::Member();
    SetAvatar(member ? *member : MemberItem{});
}

// A parts avatar is dressed again in place. A special character ignores SetParts(), so it has to
// make way for a new figure.
void MixAvatarController::setPartsAvatar(const QList<int>& avatarPartsIndexs) {
    if (newAvatar && !newAvatar->IsSpeacial) {
        NewAvatarController::SetNewAvatar(newAvatar, avatarPartsIndexs);
        return;
    }
    if (newAvatar)
        destroyAtFrameEnd(newAvatar);
    newAvatar = NewAvatarController::CreateAvatar(avatarPartsIndexs, this);
}

// SetNewAvatar() may return another figure than it was given, so the result must be stored;
// otherwise newAvatar would point to the one being destroyed.
void MixAvatarController::setSpecialCharacter() {
    newAvatar = newAvatar ? NewAvatarController::SetNewAvatar(newAvatar, Index)
                          : NewAvatarController::CreateAvatar(Index, this);
}

void MixAvatarController::setLegacyAvatar(int vfxIndex) {
    if (avatar)
        avatar->Init(Index);
    else
        avatar = LegacyAvatarModel::Create(Index, this);
    // A negative index sets no effect.
    if (vfxIndex >= 0)
        avatar->SetEffect(vfxIndex);
}

// IsValidNewAvatar() rejects 1 to 1000, hence the first test: 5 is a parts avatar, 3000 is legacy,
// 6005 is a special character and 6011 is legacy again.
bool MixAvatarController::isLegacy() const {
    return Index > LastPartsIndex && !NewAvatarController::IsValidNewAvatar(Index);
}

AvatarFigure* MixAvatarController::current() const {
    if (isLegacy())
        return avatar;
    return newAvatar;
}
