/*
 * Holds what the view draws and sends one signal, changed, for every kind of change. A texture or
 * effect to be set is looked up first, and one that cannot be found leaves the model as it was.
 */
#include "avatar/model3d/AvatarModel.h"

#include "avatar/rig/AvatarSprites.h"
#include "core/Resources.h"
#include "tables/shop/CosmeticTables.h"

namespace {

constexpr int KeepTexture = -10;

} // namespace

AvatarModel::AvatarModel(QObject* parent) : QObject(parent), m_texture(textureAt("Avatar/Textures/1001")) {
    AvatarSprites::install();
}

void AvatarModel::SetTexture(const QUrl& texture) {
    if (texture.isEmpty())
        return;
    m_texture = texture;
    emit changed();
}

void AvatarModel::SetTexture(int modelIndex) {
    // 1001 becomes "Avatar/Textures/1001", which the QString overload turns into a URL if the file
    // exists.
    if (modelIndex != KeepTexture)
        SetTexture("Avatar/Textures/" + QString::number(modelIndex));
}

void AvatarModel::SetVFX(const QString& name) {
    if (const auto row = AvatarVFXTable::GetAvatarVFX(name))
        SetVFX(row->index);
}

void AvatarModel::SetVFX(int index) {
    if (const auto row = AvatarVFXTable::GetAvatarVFX(index)) {
        m_effect = row->VFXPath;
        emit changed();
    }
}

void AvatarModel::attach(const QString& itemName, const AvatarItem& item) {
    m_items[itemName] = item;
    emit changed();
}

QUrl AvatarModel::textureAt(const QString& path) {
    const QString file = path + ".svg";
    // SetTexture takes the empty URL to mean that nothing should change.
    return Resources::exists(file) ? QUrl("qrc:/" + file) : QUrl();
}

void AvatarModel::setShown(bool isShown) {
    m_isShown = isShown;
    emit changed();
}

QVariantList AvatarModel::itemList() const {
    QVariantList list;
    // A QMap runs in the order of its keys, so the list is sorted by item name, not by when each
    // was attached.
    for (const auto& [name, item] : m_items.asKeyValueRange()) {
        list.append(QVariantMap{{"name", name}, {"texture", item.texture}, {"particleScale", item.particleScale}});
    }
    return list;
}
