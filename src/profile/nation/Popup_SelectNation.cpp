/*
 * Lists nations and changes the choice in two steps. A click on a row opens the confirming popup
 * with both flags; its button runs the callback, which hands the nation to onClick and closes the
 * list, and then closes the confirming popup too.
 */
#include "profile/nation/Popup_SelectNation.h"

#include "core/Format.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr char32_t RegionalIndicatorA = U'\U0001F1E6';

QString labelOf(const NationInfo& nation) {
    return format("{0} ({1})", nation.Name, nation.TwoCode);
}

} // namespace

int NationListModel::rowCount(const QModelIndex& parent) const {
    // Leaves out the table's last row; the lower bound keeps an empty table from giving -1.
    return parent.isValid() ? 0 : std::max(0, int(m_nations.size()) - 1);
}

QVariant NationListModel::data(const QModelIndex& index, int role) const {
    const NationInfo& nation = *at(index.row());
    return role == Flag ? Popup_SelectNation::flagOf(nation) : labelOf(nation);
}

QString Popup_SelectNation::flagOf(const NationInfo& nation) {
    std::u32string flag;
    // Shifts each capital letter to its regional indicator: K is 10 after A, so it becomes
    // U+1F1F0. A pair of them shows as a flag.
    for (const QChar letter : nation.TwoCode)
        flag += char32_t(RegionalIndicatorA + letter.unicode() - 'A');
    return QString::fromStdU32String(flag);
}

void Popup_SelectNation::Init(const NationInfoPtr& current) {
    m_current = current;
    emit changed();
}

QString Popup_SelectNation::currentLabel() const {
    return m_current ? labelOf(*m_current) : QString();
}

void Popup_SelectNation::OnClickRegion(int row) {
    const NationInfoPtr chosen = m_nations.at(row);
    PopupCreator::CreatePopup<Popup_ConfirmNation>()->Init(currentFlag(), flagOf(*chosen),
                                                           {this, [this, chosen] { OnSelectRegion(chosen); }});
}

void Popup_SelectNation::OnSelectRegion(const NationInfoPtr& info) {
    onClick(info);
    close();
}

void Popup_ConfirmNation::Init(const QString& currentFlag, const QString& chosenFlag, Callback<> callback) {
    m_currentFlag = currentFlag;
    m_chosenFlag = chosenFlag;
    m_callback = std::move(callback);
    emit changed();
}

void Popup_ConfirmNation::OnClickChange() {
    // Empties the member before the call, so the popup no longer holds the callback while it runs.
    std::exchange(m_callback, {})();
    close();
}
