/*
 * Holds three tables of cosmetics in memory, each with one shared instance that is filled by
 * SAXParser::Read() and asked through static functions. The list getters return a reference to the
 * live list, which a new read clears first, so a caller that needs rows for longer should keep the
 * row pointers or a copy of the list. Until the first read the lists are empty.
 */
#pragma once

#include "core/Singleton.h"
#include "protocol/Common.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

// The base of the row types that have a single price, so that one function can fill it in for
// them.
struct CosmeticPrice {
    PriceType priceType{};
    // Counted in the currency of priceType; 0 when the table gives no price.
    int price = 0;
    float discount = 0;
};

/// The effects that are drawn around an avatar.
class AvatarVFXTable : public SAXParser, public NonMonoSingletonBase<AvatarVFXTable> {
public:
    struct AvatarVFX : CosmeticPrice {
        int index = 0;
        QString name;
        // Kept for the caller to test, as rows that are not on sale stay in this table.
        bool sale = false;
        bool show = false;
        ObtainType type{};
        QString titleIndex;
        QString descriptionIndex;
        BuffType buffType{};
        float buffRate = 0;
        QString BuffDescIndex;
        int level = 0;
        int applyDays = 0;
        QString VFXPath;
    };

    static const Rows<AvatarVFX>& avatarVFXList() { return Instance().m_rows; }
    static std::shared_ptr<const AvatarVFX> GetAvatarVFX(int index);
    static std::shared_ptr<const AvatarVFX> GetAvatarVFX(const QString& name);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<AvatarVFX> m_rows;
};

/// The background effects that are on sale, each for a number of days.
class BackgroundEffectTable : public SAXParser, public NonMonoSingletonBase<BackgroundEffectTable> {
public:
    struct PurchaseOption {
        int days = 0;
        int ruby = 0;
        int inAppLinkIndex = 0;
    };

    struct BackgroundEffect {
        int index = 0;
        QString name;
        int ItemIndex = 0;
        ObtainType obtainType{};
        // One entry for each Day1, Day7 or Day30 element, in file order; empty if the row has
        // none.
        QList<PurchaseOption> optionList;
    };

    static const Rows<BackgroundEffect>& backgroundEffectList() { return Instance().m_rows; }
    static Rows<BackgroundEffect> GetPremiumBackgroundEffectList();

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<BackgroundEffect> m_rows;
};

/// The wallpapers that are on sale.
class WallPaperTable : public SAXParser, public NonMonoSingletonBase<WallPaperTable> {
public:
    struct WallPaper : CosmeticPrice {
        int index = 0;
        int ItemIndex = 0;
        ObtainType type{};
        QString titleIndex;
        QString descriptionIndex;
        QString image;
    };

    static const Rows<WallPaper>& wallPaperList() { return Instance().m_rows; }

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<WallPaper> m_rows;
};
