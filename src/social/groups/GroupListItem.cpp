/*
 * Turns the server's group data into the cells of a group list, and holds those cells as a list
 * model. Each public Init resets the cell through InitCommon, fills in what its own list shows and
 * emits changed() last, so bindings read a finished cell. Without group info the cell stays as it
 * was and no signal goes out.
 */
#include "social/groups/GroupListItem.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "protocol/Common.h"
#include "protocol/StudyGroup.h"
#include "social/ListCells.h"

GroupListItem::GroupListItem(QObject* parent) : QObject(parent) {}

QString GroupListItem::scoreText(int points) {
    QString text = format("{0:N0}", points);
    // The grouping commas become points: 1,234,567 turns into 1.234.567.
    if (AppConfig::Instance().UILanguageType == LanguageType::German_DE)
        text.replace(',', '.');
    return text;
}

QString GroupListItem::medalText(int count) {
    return format(QString::fromLatin1(MedalFormat), count);
}

void GroupListItem::InitCommon(const BaseStudyGroupInfoPtr& info) {
    if (!info)
        return;
    m_Info = info;
    m_name = info->groupName;
    m_showsRecord = false;
    m_topRank = 0;
    m_rankText.clear();
    m_scoreText.clear();
    m_memberCountText.clear();
    m_leaderName.clear();
    m_showsLeader = false;
    m_portrait.SetGroupPortrait(info);
}

void GroupListItem::setRank(int rank) {
    // Rank 2 gives badge 2 and no text; rank 4 gives badge 0 and the text "4". Zero or a negative
    // rank also shows as a number.
    m_topRank = rank >= 1 && rank < 4 ? rank : 0;
    m_rankText = m_topRank == 0 ? QString::number(rank) : QString();
}

void GroupListItem::InitRecommendGroup(const BaseStudyGroupInfoPtr& info) {
    InitCommon(info);
    if (!info)
        return;
    m_leaderName = info->leaderName;
    m_showsLeader = true;
    m_memberCountText = QString::number(*info->memberCount);
    emit changed();
}

void GroupListItem::InitGroupWeeklyRanking(const ThPacket::StudyGroup::StudyGroupRankingItem& info) {
    InitCommon(info.studyGroupInfo);
    if (!info.studyGroupInfo)
        return;
    setRank(info.rank);
    m_leaderName = info.studyGroupInfo->leaderName;
    m_showsLeader = true;
    m_scoreText = scoreText(info.weeklyContribution);
    emit changed();
}

/// The honour list ranks as the weekly one does, by its own points.
void GroupListItem::InitGroupHonorRanking(const ThPacket::StudyGroup::StudyGroupHonorRankingItem& info) {
    InitCommon(info.studyGroupInfo);
    if (!info.studyGroupInfo)
        return;
    setRank(info.rank);
    m_scoreText = scoreText(info.totalContribution);
    m_showsRecord = true;
    m_medalTexts = {medalText(info.goldCount), medalText(info.silverCount), medalText(info.bronzeCount)};
    emit changed();
}

GroupListItem& GroupList::add() {
    // The new row's index is the size before the insertion, so it must be announced before the
    // push. The returned reference survives later growth, since the vector moves only the
    // pointers.
    beginInsertRows({}, size(), size());
    m_cells.push_back(std::make_unique<GroupListItem>(this));
    endInsertRows();
    return *m_cells.back();
}

void GroupList::clear() {
    beginResetModel();
    retireCells(m_cells, 0, m_cells.size());
    endResetModel();
}

QVariant GroupList::data(const QModelIndex& index, int role) const {
    // Another role, or a row out of range, gives an invalid QVariant.
    GroupListItem* cell = role == Qt::UserRole ? at(index.row()) : nullptr;
    return cell ? QVariant::fromValue(cell) : QVariant();
}
