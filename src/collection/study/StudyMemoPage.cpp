#include "collection/study/StudyMemoPage.h"

#include "collection/study/StudyPages.h"
#include "core/Format.h"
#include "operations/UserCard.h"
#include "protocol/UserCard.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/BannedWordTable.h"
#include "tables/Card.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

StudyMemoPage::StudyMemoPage(QObject* parent) : StudyListPage(parent) {}

void StudyMemoPage::RequestData() {
    Packet::UserCard::CardMemoListReq(m_rows.page(), m_card->contentsType, m_card->cardIndex,
                                      {this, m_pages.latest([this](const auto& answer) { LoadData(*answer); })});
}

void StudyMemoPage::LoadData(const ThPacket::UserCard::CardMemoListAck& answer) {
    const auto& items = *answer.memoItems;
    const int skip = pageArrived(int(items.size()));
    if (skip < items.size()) {
        beginInsertRows({}, int(m_Datas.size()), int(m_Datas.size() + items.size() - skip) - 1);
        for (const auto& item : items.sliced(skip))
            m_Datas.append({.GUID = *item->memoGUID, .memo = *item->memo, .time = *item->elapseWriteTime});
        endInsertRows();
    }
}

void StudyMemoPage::RefreshData() {
    beginResetModel();
    m_Datas.clear();
    endResetModel();
    m_editingRow = -1;
    restart();
}

/// Emoji, tags and the characters that no one may be shown, such as tabs and direction marks, go before the text is
/// tested, so that a memo of nothing but those is an empty one.
void StudyMemoPage::OnSubmitWrite(const QString& text) {
    const QString memo = cleanedWriting(text).trimmed().left(MaxLength);
    if (memo.isEmpty() || m_isPosting)
        return;
    if (BannedWordTable::IsExistBannedWord(memo)) {
        Popup_UGUI_MessageBox::ShowBannedWords(memo);
        return;
    }
    // The field keeps the memo until the server has taken it: one that the card has no room for is still there to
    // write again once another has gone. Until then a second Save would post it again.
    setPosting(true);
    Packet::UserCard::CardMemoPostingNtf(
        m_card->contentsType, m_card->cardIndex, memo,
        {this,
         [this, memo] {
             setPosting(false);
             emit written();
             RefreshData();
             AnalyticsManager::Instance().logUserAction("Post", {{"Message", memo}, {"Board Type", "Memo"}});
         }},
        {this, [this] {
             setPosting(false);
             Popup_ToastMessage::show(format(StringTable::GetString("study_memo_full"), MostMemos));
         }});
}

void StudyMemoPage::setPosting(bool isPosting) {
    m_isPosting = isPosting;
    emit stateChanged();
}

void StudyMemoPage::OnClickEdit(int row) {
    m_editingRow = row >= 0 && row < m_Datas.size() ? row : -1;
    emit stateChanged();
}

void StudyMemoPage::OnCancelEdit() {
    m_editingRow = -1;
    emit stateChanged();
}

/// An empty edit leaves the memo as it was. One with a banned word stays open with what was typed, to be mended.
void StudyMemoPage::OnSubmitEdit(int row, const QString& text) {
    const bool isRow = row >= 0 && row < m_Datas.size();
    const QString memo = cleanedWriting(text).trimmed().left(MaxLength);
    if (isRow && !memo.isEmpty() && BannedWordTable::IsExistBannedWord(memo)) {
        Popup_UGUI_MessageBox::ShowBannedWords(memo);
        return;
    }
    m_editingRow = -1;
    emit stateChanged();
    if (!isRow || memo.isEmpty() || memo == m_Datas[row].memo)
        return;
    m_Datas[row].memo = memo;
    Packet::UserCard::CardMemoModifyNtf(m_Datas[row].GUID, memo);
    emit dataChanged(index(row), index(row), {Text});
}

void StudyMemoPage::OnClickDelete(int row) {
    if (row < 0 || row >= m_Datas.size())
        return;
    const QByteArray guid = m_Datas[row].GUID;
    Popup_UGUI_MessageBox* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, StringTable::GetString("noti_23007"), {}, Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {
        this, [this, guid] { Packet::UserCard::CardMemoDeleteNtf(guid, {this, [this, guid] { remove(guid); }}); }};
}

/// The memos after it move up in its place, and one being edited stays the one edited.
void StudyMemoPage::remove(const QByteArray& guid) {
    const auto found = std::ranges::find(m_Datas, guid, &Memo::GUID);
    if (found == m_Datas.end())
        return;
    const int row = int(found - m_Datas.begin());
    beginRemoveRows({}, row, row);
    m_Datas.erase(found);
    endRemoveRows();
    if (m_editingRow == row)
        m_editingRow = -1;
    else if (m_editingRow > row)
        --m_editingRow;
    rowRemoved(m_Datas.size());
}

int StudyMemoPage::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_Datas.size());
}

QVariant StudyMemoPage::data(const QModelIndex& index, int role) const {
    const Memo& memo = m_Datas[index.row()];
    return role == Age ? UtilString::TimeAgo(memo.time) : memo.memo;
}
