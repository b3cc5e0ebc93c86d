#pragma once

#include "core/Singleton.h"
#include "tables/readers/Rows.h"
#include "tables/readers/SAXParser.h"

/// What it costs to revive a broken answer combo, by its length.
class ComboRevivalTable : public SAXParser, public NonMonoSingletonBase<ComboRevivalTable> {
public:
    struct ComboRevival {
        int count = 0; ///< The combo from which the row applies.
        int needGoldKey = 0;
        int inAppLinkIndex = 0;
    };

    static const Rows<ComboRevival>& comboRevivalList() { return Instance().m_rows; }
    /// Null for a combo below every row.
    static std::shared_ptr<const ComboRevival> GetRevivalInfo(int comboCount);

private:
    void Read_Internal(XmlReader& reader) override;

    Rows<ComboRevival> m_rows;
};
