/*
 * Fills four lists of parts on offer and dresses one avatar from them. setUp() comes first; after
 * that clicks and shuffle() both go through cycle(), which moves a list's index and puts that part
 * on, and chosenItems() reads the outfit back.
 */
#include "avatar/creation/AvatarChoices.h"

#include "core/Random.h"
#include "tables/shop/TutorialAvatarPartsInfo.h"

#include <cmath>

namespace {

constexpr qreal MinScale = 75;
constexpr qreal MaxScale = 200;
constexpr qreal FirstZoom = 0.5;
constexpr qreal OrthoZoomSpeed = 0.003;

Rows<ItemInfo> offered(ItemKind kind) {
    Rows<ItemInfo> infos = TutorialAvatarPartsInfo::GetInfosByItemKind(kind);
    // Null entries would count as choices and show nothing.
    infos.removeAll(nullptr);
    return infos;
}

} // namespace

void AvatarChoices::setUp() {
    m_face.infos = offered(ItemKind::Face);
    m_skin.infos = offered(ItemKind::Skin);
    m_hair.infos = offered(ItemKind::Hair);
    m_top.infos = offered(ItemKind::Top);
    for (const ItemKind kind : {ItemKind::Bottom, ItemKind::Shoes}) {
        if (const ItemInfoPtr first = ItemTable::GetInfosByKind(kind).value(0))
            m_fixedItems.append(first->Index);
    }
    // Nothing here resets the avatar, so the bottom and shoes stay on while other parts change.
    m_avatar.SetParts(false, m_fixedItems);
    shuffle();
    OnChangeZoom(FirstZoom);
}

void AvatarChoices::OnChangeZoom(qreal zoom) {
    m_zoom = std::clamp(zoom, 0.0, 1.0);
    m_avatar.SetScaleDirection(float(std::lerp(MinScale, MaxScale, m_zoom)), true);
    emit zoomChanged();
}

// Fingers 100 further apart add 0.3 to the zoom, which OnChangeZoom() keeps within 0 to 1.
void AvatarChoices::pinch(qreal distance) {
    OnChangeZoom(m_zoom + distance * OrthoZoomSpeed);
}

QVariantList AvatarChoices::choices() const {
    QVariantList choices;
    for (const Choice* choice : {&m_face, &m_skin, &m_hair, &m_top})
        choices.append(QVariantMap{{"index", choice->index}, {"count", choice->infos.size()}});
    return choices;
}

QList<int> AvatarChoices::chosenItems() const {
    QList<int> items;
    for (const Choice* choice : {&m_top, &m_hair, &m_face, &m_skin}) {
        // An index of -1 or an empty list gives null and is left out.
        if (const ItemInfoPtr item = choice->infos.value(choice->index))
            items.append(item->Index);
    }
    return items + m_fixedItems;
}

void AvatarChoices::shuffle() {
    for (Choice* choice : {&m_face, &m_skin, &m_hair, &m_top}) {
        // One less than the draw, because cycle() adds one: a draw of 0 is stored as -1 and ends
        // at 0.
        choice->index = Random::index(choice->infos.size()) - 1;
        cycle(*choice);
    }
}

void AvatarChoices::cycle(Choice& choice) {
    if (choice.infos.isEmpty())
        return;
    // Wraps round: with four parts, index 3 goes to 0.
    choice.index = (choice.index + 1) % int(choice.infos.size());
    m_avatar.SetParts(false, Rows<ItemInfo>{choice.infos[choice.index]});
    emit choicesChanged();
}
