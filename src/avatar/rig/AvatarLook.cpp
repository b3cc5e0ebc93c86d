/*
 * Turns a description of a figure into the layer lists that the rig paints, and reads ready-made
 * figures from a JSON table. The table is parsed once into CharacterFile, which look and indexOf
 * both search. A look holds only labels and tints; pieces turns them into layer names through
 * stack, which drops whatever the sprite library lacks.
 */
#include "avatar/rig/AvatarLook.h"

#include "avatar/rig/AvatarSprites.h"
#include "core/Resources.h"
#include "core/Singleton.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int GuideIndex = 6003;

struct CharacterFile : NonMonoSingletonBase<CharacterFile> {
    const QJsonObject byIndex =
        QJsonDocument::fromJson(Resources::read("Avatar/Characters.json").value_or(QByteArray())).object();
};

/// Reads "Label" or "Label #RRGGBB".
AvatarSprite spriteOf(const QJsonValue& value) {
    // Splitting an empty string still gives one empty word, so a missing field becomes an empty
    // label with a white tint, and first() has something to return.
    const QStringList words = value.toString().split(' ');
    return {words.first(), QColor(words.value(1, "white"))};
}

QString stack(std::initializer_list<std::pair<const char*, AvatarSprite>> sprites) {
    QStringList layers;
    for (const auto& [folder, sprite] : sprites)
        layers += AvatarSprites::layer(folder, sprite.label, sprite.tint);
    // A label without a drawing comes back as an empty string, which would otherwise leave an
    // empty layer between two separators.
    layers.removeAll(QString());
    return layers.join(AvatarSprites::Separator);
}

} // namespace

// Within a piece the layers run from back to front: the sword comes before the left arm, so the
// arm is painted over it. Arms and legs take the skin's colour, as the head does.
QVariantMap AvatarLook::pieces() const {
    const AvatarSprite arm{"Arm", skin};
    const AvatarSprite leg{"Leg", skin};
    return {
        {"tail", stack({{"Tail", tail}})},
        {"hairBack", stack({{"HairBack", hairBack}})},
        {"rightLeg", stack({{"Skin", leg}, {"Shoes", rightShoe}, {"Bottom", rightPants}})},
        {"leftLeg", stack({{"Skin", leg}, {"Shoes", leftShoe}, {"Bottom", leftPants}})},
        {"body", stack({{"Skin", {"Body", skin}}, {"Top", top}, {"Necklace", necklace}, {"Items", medal}})},
        {"head", stack({{"Head", {head, skin}}})},
        {"eyes", stack({{"Face", face}})},
        {"mouth", stack({{"Mouth", face}})},
        {"hair",
         stack({{"Hair", hair}, {"FaceAccessory", faceAccessory}, {"HairAccessory", hairAccessory}, {"Items", crown}})},
        {"rightArm", stack({{"Skin", arm}, {"Sleeve", rightSleeve}})},
        {"leftArm", stack({{"Items", sword}, {"Skin", arm}, {"Sleeve", leftSleeve}})},
    };
}

std::optional<AvatarLook> AvatarCharacters::look(int avatarIndex) {
    const QJsonObject row = CharacterFile::Instance().byIndex[QString::number(avatarIndex)].toObject();
    // An unknown index and a row without fields look alike here, and both give no look.
    if (row.isEmpty())
        return std::nullopt;

    AvatarLook look;
    const AvatarSprite head = spriteOf(row["head"]);
    look.head = head.label;
    look.skin = head.tint;
    look.hair = look.hairBack = spriteOf(row["hair"]);
    look.face = spriteOf(row["face"]);
    look.faceAccessory = spriteOf(row["faceAccessory"]);
    look.hairAccessory = spriteOf(row["hairAccessory"]);
    look.necklace = spriteOf(row["necklace"]);
    look.tail = spriteOf(row["tail"]);
    look.top = look.rightSleeve = look.leftSleeve = spriteOf(row["top"]);
    // A row without "bottom" uses the top's label and tint for the trousers too, so one entry can
    // describe a whole costume.
    look.rightPants = look.leftPants = row.contains("bottom") ? spriteOf(row["bottom"]) : look.top;
    look.rightShoe = look.leftShoe = spriteOf(row["shoes"]);
    return look;
}

int AvatarCharacters::indexOf(const QString& name) {
    const QJsonObject& rows = CharacterFile::Instance().byIndex;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (row->toObject()["name"].toString().compare(name, Qt::CaseInsensitive) == 0)
            return row.key().toInt();
    }
    return GuideIndex;
}
