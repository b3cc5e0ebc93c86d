/*
 * Reads three XML tables of cosmetics into shared rows. Each Read_Internal() clears its rows,
 * steps from row to row, takes the attributes of the row's own tag and then lets readChildren()
 * fill the rest through fields that refer to the row. A row is appended only once all of it is
 * read, so a fault leaves just the complete rows before it. Two of the tables drop what is not on
 * sale, while the avatar effects keep such rows along with their flag.
 */
#include "tables/shop/CosmeticTables.h"

#include "tables/readers/XmlReader.h"

namespace {

/// "Coin" is the price in rubies, and wins over one in gold keys.
void readPrice(const XmlReader& reader, CosmeticPrice& row) {
    // With Coin 0 and GoldKey 30 the price is 30 gold keys; with Coin 50 as well it is 50 rubies.
    // When both are 0 or missing, the discount is not read and the price goes back to its
    // defaults.
    const int rubies = reader.value(u"Coin");
    const int goldKeys = reader.value(u"GoldKey");
    if (rubies == 0 && goldKeys == 0)
        row = {};
    else if (rubies > 0)
        row = {PriceType::Ruby, rubies, reader.value<float>(u"Discount")};
    else
        row = {PriceType::GoldKey, goldKeys, reader.value<float>(u"Discount")};
}

AvatarVFXTable::AvatarVFX readAvatarEffect(XmlReader& reader) {
    AvatarVFXTable::AvatarVFX row;
    // Read before the children, because moving on replaces the attributes that the reader holds.
    row.index = reader.value(u"Index");
    row.name = reader.text(u"Name");
    // Runs while the reader stands on the Sale element, so these are that element's attributes,
    // not the row's.
    const auto readSale = [&] {
        row.sale = reader.value<bool>(u"Sale");
        row.show = reader.value<bool>(u"Show");
        row.type = reader.enumerator<ObtainType>(u"ObtainType");
    };
    const auto readDescription = [&] {
        row.titleIndex = reader.text(u"Title");
        row.descriptionIndex = reader.text(u"Description");
    };
    const auto readBuff = [&] {
        row.buffType = reader.enumerator<BuffType>(u"BuffType");
        row.buffRate = reader.value<float>(u"BuffRate");
        row.BuffDescIndex = reader.text(u"BuffDesc");
    };
    reader.readChildren({
        {u"Sale", readSale},
        {u"Price", [&] { readPrice(reader, row); }},
        {u"Description", readDescription},
        {u"Buff", readBuff},
        reader.attribute(u"Level", row.level),
        reader.attribute(u"ApplyDays", row.applyDays),
        reader.attribute(u"VFXPath", row.VFXPath),
        reader.ignored(u"Memo"),
    });
    return row;
}

} // namespace

std::shared_ptr<const AvatarVFXTable::AvatarVFX> AvatarVFXTable::GetAvatarVFX(int index) {
    return firstRow(avatarVFXList(), &AvatarVFX::index, index);
}

std::shared_ptr<const AvatarVFXTable::AvatarVFX> AvatarVFXTable::GetAvatarVFX(const QString& name) {
    return firstRow(avatarVFXList(), &AvatarVFX::name, name);
}

void AvatarVFXTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"AvatarVFXTable", u"AvatarVFX"))
        appendRow(m_rows, readAvatarEffect(reader));
}

Rows<BackgroundEffectTable::BackgroundEffect> BackgroundEffectTable::GetPremiumBackgroundEffectList() {
    return rowsWhere(backgroundEffectList(), &BackgroundEffect::obtainType, ObtainType::Premium);
}

void BackgroundEffectTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"BackgroundEffectTable", u"BackgroundEffect")) {
        BackgroundEffect row;
        row.index = reader.value(u"Index");
        row.name = reader.text(u"Name");
        const bool isOnSale = reader.value<bool>(u"Sale");
        // Called for each Day element, in file order; the number of days comes from the Days
        // attribute and not from the element's name.
        const auto readOption = [&] {
            row.optionList.append({reader.value(u"Days"), reader.value(u"Ruby"), reader.value(u"InAppLinkIndex")});
        };
        reader.readChildren({
            reader.attribute(u"ItemIndex", row.ItemIndex),
            reader.attribute(u"ObtainType", row.obtainType),
            {u"Day1", readOption},
            {u"Day7", readOption},
            {u"Day30", readOption},
            reader.ignored(u"Memo"),
        });
        // Tested only after the children are read, since the reader must be past this row before
        // the next step.
        if (isOnSale)
            appendRow(m_rows, std::move(row));
    }
}

void WallPaperTable::Read_Internal(XmlReader& reader) {
    m_rows.clear();
    while (reader.stepToRow(u"WallPaperTable", u"WallPaper")) {
        WallPaper row;
        row.index = reader.value(u"Index");
        const bool isOnSale = reader.value<bool>(u"Sale");
        reader.readChildren({
            reader.attribute(u"ItemIndex", row.ItemIndex),
            reader.attribute(u"ObtainType", row.type),
            {u"Price", [&] { readPrice(reader, row); }},
            reader.attribute(u"Title", row.titleIndex),
            reader.attribute(u"Description", row.descriptionIndex),
            reader.attribute(u"Image", row.image),
            reader.ignored(u"Memo"),
        });
        if (isOnSale)
            appendRow(m_rows, std::move(row));
    }
}
