/*
 * Lets the learner choose which courses the study tab shows. Init copies the shared selection into
 * toggles, the handlers change this copy alone, and OnClickCompleted writes it back and has the
 * study page redraw, so closing in any other way changes nothing.
 */
#include "social/rooms/Popup_UGUI_StudyFriendsFilter.h"

#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"

/// A course that was never recorded shows chosen.
void Popup_UGUI_StudyFriendsFilter::Init(const QList<ContentsType>& contentsTypes) {
    m_ContentsTypes = contentsTypes;
    // Runs parallel to m_ContentsTypes: the same index means the same course in both.
    m_toggles.clear();
    const StudyFriendsSelection& selection = StudyFriendsSelection::Instance();
    for (const ContentsType course : contentsTypes)
        m_toggles.append(!selection.recorded().contains(course) || selection.selected().contains(course));
    m_all = CheckIsOnTrueAll();
    emit changed();
}

QStringList Popup_UGUI_StudyFriendsFilter::names() const {
    QStringList names;
    for (const ContentsType course : m_ContentsTypes)
        names.append(UtilContents::GetContentsName(course));
    return names;
}

bool Popup_UGUI_StudyFriendsFilter::CheckIsOnTrueAll() const {
    // all_of is true for an empty list, so emptiness is tested separately.
    return !m_toggles.isEmpty() && std::ranges::all_of(m_toggles, [](bool on) { return on; });
}

void Popup_UGUI_StudyFriendsFilter::OnChangeAll(bool value) {
    m_all = value;
    for (bool& on : m_toggles)
        on = value;
    emit changed();
}

void Popup_UGUI_StudyFriendsFilter::OnChangeItem(int index, bool value) {
    if (index < 0 || index >= m_toggles.size())
        return;
    m_toggles[index] = value;
    // One toggle off settles it; one switched on may have been the last missing, so all are looked
    // at.
    m_all = value ? CheckIsOnTrueAll() : false;
    emit changed();
}

void Popup_UGUI_StudyFriendsFilter::OnClickCompleted() {
    Popup_UGUI_BuildingFriends* rooms = Popup_UGUI_BuildingFriends::Instance();
    if (!rooms)
        return;
    if (std::ranges::none_of(m_toggles, [](bool on) { return on; })) {
        Popup_ToastMessage::show(StringTable::GetString("least_one"));
        return;
    }
    StudyFriendsSelection& selection = StudyFriendsSelection::Instance();
    for (int index = 0; index < m_ContentsTypes.size(); ++index)
        selection.set(m_ContentsTypes[index], m_toggles[index]);
    // Comes after the loop, because it reads the selection just written.
    rooms->studyPage()->CompletedSelect();
    close();
}
