/*
 * Dresses a figure from item rows, slot by slot, or stands for a special character whose look is
 * ready-made. SetParts() hands the items to putOn() in list order, and a Dressing carries what
 * earlier items decided to the later ones. The slots keep the result, look() collects their
 * sprites, and lookChanged() reports that it has changed. IsSpeacial switches the dressing off.
 * Callers of the static SetNewAvatar() functions have to go on with the returned pointer.
 */
#include "avatar/NewAvatarController.h"

#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserExtensions.h"
#include "net/ClientLog.h"

#include <QMetaEnum>

namespace {

constexpr int LargestAvatarIndex = 10000;
constexpr int CostumeBase = 10700000;
/// The one accessory that is worn during the tutorial.
constexpr int GraduationCap = 10080024;

// Null is refused too, so the result of a lookup can be passed on unchecked, as takeOff() does.
bool isWearable(const ItemInfoPtr& item) {
    return item && (item->ItemCategory() == ItemCategory::Parts || item->ItemCategory() == ItemCategory::Dye);
}

// No item, or a colour text that Qt can't read, gives white, which is also the default tint of a
// slot's Init().
QColor tintOf(const ItemInfoPtr& item) {
    const QColor color(item ? item->Color : QString());
    return color.isValid() ? color : Qt::white;
}

/// What the signed-in learner wears; null for nothing.
ItemInfoPtr learnersPart(ItemKind kind) {
    const MemberItemPtr member = MyAccount::Member();
    return member ? ItemTable::GetItem(UserExtensions::GetEquipPartsByKind(*member, kind)) : nullptr;
}

} // namespace

NewAvatarController* NewAvatarController::CreateAvatar(const QList<int>& partsIndex, QObject* parent) {
    auto* avatar = new NewAvatarController(parent);
    avatar->SetParts(true, partsIndex);
    return avatar;
}

NewAvatarController* NewAvatarController::CreateAvatar(int avatarIndex, QObject* parent) {
    const int index = avatarIndexOf(avatarIndex);
    if (!IsValidNewAvatar(index))
        return nullptr;
    auto* avatar = new NewAvatarController(parent);
    avatar->IsSpeacial = true;
    avatar->Index = index;
    return avatar;
}

// A special character is returned as it is, and null is logged and returned.
NewAvatarController* NewAvatarController::SetNewAvatar(NewAvatarController* avatar,
                                                       const QList<int>& avatarPartsIndexs) {
    if (!avatar) {
        clientLog("avatar is NULL", ClientLogType::Warning);
    } else if (!avatar->IsSpeacial) {
        avatar->Show();
        avatar->SetParts(true, avatarPartsIndexs);
    }
    return avatar;
}

// The replacement gets the old figure's parent, which is read after destroyAtFrameEnd(), so the
// old figure must not be deleted right there.
NewAvatarController* NewAvatarController::SetNewAvatar(NewAvatarController* avatar, int avatarIndex) {
    if (!avatar || !IsValidNewAvatar(avatarIndex) || avatarIndex == avatar->Index)
        return avatar;
    destroyAtFrameEnd(avatar);
    return CreateAvatar(avatarIndex, avatar->parent());
}

bool NewAvatarController::IsValidNewAvatar(int index) {
    return index < 1 || (index >= FirstSpecialIndex && index <= LastSpecialIndex);
}

// The costume item 10706003 gives 10706003 - 10700000 = 6003, while 6003 itself isn't above 10000
// and stays.
int NewAvatarController::avatarIndexOf(int costumeOrAvatarIndex) {
    return costumeOrAvatarIndex > LargestAvatarIndex ? costumeOrAvatarIndex - CostumeBase : costumeOrAvatarIndex;
}

// The enumerator's name is the trigger: Exam_Pass fires "Exam_Pass". Renaming an enumerator
// therefore changes what is fired.
void NewAvatarController::PlayAnimation(AnimationType type, float speed) {
    playTrigger(QMetaEnum::fromType<AnimationType>().valueToKey(int(type)), speed);
}

void NewAvatarController::SetVFX(int vfxIndex) {
    if (IsSpeacial)
        offerEffect(vfxIndex);
    else
        replaceEffect(vfxIndex);
}

// Filtering comes before the other overload's test for an empty list, so a list with nothing
// wearable leaves the present outfit on even with `reset`.
void NewAvatarController::SetParts(bool reset, const QList<int>& indexs) {
    Rows<ItemInfo> parts;
    for (const int index : indexs) {
        if (const ItemInfoPtr item = ItemTable::GetItem(index); isWearable(item))
            parts.append(item);
    }
    SetParts(reset, parts);
}

void NewAvatarController::SetParts(bool reset, const Rows<ItemInfo>& parts) {
    if (parts.isEmpty() || IsSpeacial)
        return;
    // A reset empties the slots, but their tints and the skin colour stay until an item sets them.
    // Without it the items go over what is worn.
    if (reset)
        clearSlots();

    // Starts afresh for each call, so its rules hold only among the items of one list.
    Dressing dressing;
    ItemInfoPtr dye;
    for (const ItemInfoPtr& item : parts) {
        if (!isWearable(item))
            continue;
        if (item->ItemCategory() == ItemCategory::Dye)
            dye = item;
        else
            putOn(item, dressing);
    }
    // The dye waits until all items are on, because putOnHair() tints the hair from its own item.
    // Dye before hair thus gives the same as hair before dye, and of several dyes the last one
    // counts.
    if (dye)
        HairParts.PartsColor = HairBackParts.PartsColor = tintOf(dye);
    emit lookChanged();
}

void NewAvatarController::SetSkinColor(const QColor& color) {
    m_skinColor = color;
    emit lookChanged();
}

// Init() takes a tint only along with an item, so the default hair keeps its colour.
void NewAvatarController::SetHairColor(const QColor& color) {
    HairParts.Init(HairParts.Info, color);
    HairBackParts.Init(HairBackParts.Info, color);
    emit lookChanged();
}

void NewAvatarController::SetHairGlare(bool active) {
    m_hasHairGlare = active;
    emit lookChanged();
}

// A hair accessory may have hidden the hair, so both hair slots are switched on again and the
// signed-in learner's hair is put back. The accessory's slot is emptied first, so putOnHair()
// finds no hood to deal with.
void NewAvatarController::takeOff(ItemKind accessory) {
    if (accessory == ItemKind::HairAccessory) {
        HairAccessoryParts.Init();
        HairParts.enabled = HairBackParts.enabled = true;
        SetParts(false, Rows<ItemInfo>{learnersPart(ItemKind::Hair)});
    } else if (accessory == ItemKind::Necklace) {
        NecklaceParts.Init();
    } else if (accessory == ItemKind::FaceAccessory) {
        FaceAccessoryParts.Init();
    }
    emit lookChanged();
}

// A special character for which AvatarCharacters has no look falls through to the slots.
AvatarLook NewAvatarController::look() const {
    if (const auto character = IsSpeacial ? AvatarCharacters::look(Index) : std::nullopt)
        return *character;

    AvatarLook look;
    look.skin = m_skinColor;
    look.hair = HairParts.sprite();
    look.hairBack = HairBackParts.sprite();
    look.face = FaceParts.sprite();
    look.faceAccessory = FaceAccessoryParts.sprite();
    look.hairAccessory = HairAccessoryParts.sprite();
    look.necklace = NecklaceParts.sprite();
    look.top = TopParts.sprite();
    look.rightSleeve = R_SleeveParts.sprite();
    look.leftSleeve = L_SleeveParts.sprite();
    look.rightPants = R_PantsParts.sprite();
    look.leftPants = L_PantsParts.sprite();
    look.rightShoe = R_ShoesParts.sprite();
    look.leftShoe = L_ShoesParts.sprite();
    return look;
}

void NewAvatarController::clearSlots() {
    for (AvatarPartsItemControl* slot :
         {&HairParts, &HairBackParts, &FaceParts, &FaceAccessoryParts, &NecklaceParts, &HairAccessoryParts, &TopParts,
          &R_SleeveParts, &L_SleeveParts, &R_PantsParts, &L_PantsParts, &R_ShoesParts, &L_ShoesParts}) {
        slot->Init();
        // Init() doesn't touch `enabled`, so hair that a hood had hidden would otherwise stay
        // hidden in the next outfit.
        slot->enabled = true;
    }
}

// Within one list a one-piece beats tops and bottoms in either order: later ones are skipped and
// earlier ones overwritten. `showsOnePiece` matters for a one-piece left from an earlier call,
// when the new list goes over it without a reset.
void NewAvatarController::putOn(const ItemInfoPtr& item, Dressing& dressing) {
    const bool showsOnePiece = TopParts.holds(ItemKind::OnePiece);
    switch (item->ItemKind()) {
    case ItemKind::OnePiece:
        putOnTop(item);
        putOnPants(item);
        dressing.hasOnePiece = true;
        break;
    case ItemKind::Top:
        if (dressing.hasOnePiece)
            break;
        // The new top replaces only the upper half of the worn one-piece, so the learner's own
        // bottom fills the lower half. If there is none, the pants show their default sprite.
        if (showsOnePiece)
            putOnPants(learnersPart(ItemKind::Bottom));
        putOnTop(item);
        break;
    case ItemKind::Bottom:
        if (dressing.hasOnePiece)
            break;
        putOnPants(item);
        // The same the other way round: the learner's own top replaces the upper half of the
        // one-piece.
        if (showsOnePiece)
            putOnTop(learnersPart(ItemKind::Top));
        break;
    case ItemKind::Hair: putOnHair(item, dressing); break;
    case ItemKind::HairAccessory: putOnHairAccessory(item, dressing); break;
    case ItemKind::Face: FaceParts.Init(item); break;
    // During the tutorial the null item empties the slot, and so it does for the necklace below.
    case ItemKind::FaceAccessory: FaceAccessoryParts.Init(isTutorial() ? nullptr : item, tintOf(item)); break;
    case ItemKind::Necklace: NecklaceParts.Init(isTutorial() ? nullptr : item); break;
    case ItemKind::Shoes:
        R_ShoesParts.Init(item, tintOf(item));
        L_ShoesParts.Init(item, tintOf(item));
        break;
    // Skin has no slot, only this colour, which clearSlots() leaves alone.
    case ItemKind::Skin: m_skinColor = tintOf(item); break;
    default: break;
    }
}

// Hair that follows a replacing accessory in the list is stored but not shown. When the new hair
// wins, the accessory is only switched off and its item stays in the slot.
void NewAvatarController::putOnHair(const ItemInfoPtr& item, const Dressing& dressing) {
    HairParts.Init(item, tintOf(item));
    HairBackParts.Init(item, tintOf(item));
    HairParts.enabled = HairBackParts.enabled = dressing.isHairVisible;
    // A hood earlier in the same list stays on; one that was worn before gives way to the new hair.
    if (dressing.isHairVisible && HairAccessoryParts.Info && HairAccessoryParts.Info->IsReplace)
        HairAccessoryParts.enabled = false;
}

void NewAvatarController::putOnHairAccessory(const ItemInfoPtr& item, Dressing& dressing) {
    dressing.isHairVisible = !item->IsReplace;
    if (isTutorial() && item->Index != GraduationCap) {
        HairAccessoryParts.Init();
        return;
    }
    HairAccessoryParts.Init(item);
    // New hair may have switched this slot off, and Init() alone wouldn't bring it back.
    HairAccessoryParts.enabled = true;
    HairParts.enabled = HairBackParts.enabled = dressing.isHairVisible;
}

// Body and sleeves share one item, so they change together. Null empties all three.
void NewAvatarController::putOnTop(const ItemInfoPtr& item) {
    for (AvatarPartsItemControl* slot : {&TopParts, &R_SleeveParts, &L_SleeveParts})
        slot->Init(item, tintOf(item));
}

void NewAvatarController::putOnPants(const ItemInfoPtr& item) {
    R_PantsParts.Init(item, tintOf(item));
    L_PantsParts.Init(item, tintOf(item));
}
