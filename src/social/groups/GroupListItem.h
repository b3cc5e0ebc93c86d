#pragma once

#include "profile/Portrait.h"
#include "protocol/Forward.h"

#include <QAbstractListModel>

namespace ThPacket::StudyGroup {
struct StudyGroupRankingItem;
struct StudyGroupHonorRankingItem;
} // namespace ThPacket::StudyGroup

/// The cell of every list of groups: recommended or found, in the weekly ranking, or in the honour ranking with its
/// medals. A touch on its portrait opens the group's information.
class GroupListItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists make their cells")
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    /// 1 to 3 draw a badge, 0 none.
    Q_PROPERTY(int topRank MEMBER m_topRank NOTIFY changed)
    Q_PROPERTY(QString rankText MEMBER m_rankText NOTIFY changed)
    Q_PROPERTY(QString leaderName MEMBER m_leaderName NOTIFY changed)
    Q_PROPERTY(bool showsLeader MEMBER m_showsLeader NOTIFY changed)
    Q_PROPERTY(QString memberCountText MEMBER m_memberCountText NOTIFY changed)
    Q_PROPERTY(QString scoreText MEMBER m_scoreText NOTIFY changed)
    Q_PROPERTY(bool showsRecord MEMBER m_showsRecord NOTIFY changed)
    Q_PROPERTY(QStringList medalTexts MEMBER m_medalTexts NOTIFY changed)
public:
    static constexpr const char* MedalFormat = "<size=75%>x<size=100%>{0}";

    explicit GroupListItem(QObject* parent = nullptr);

    void InitRecommendGroup(const BaseStudyGroupInfoPtr& info);
    void InitGroupWeeklyRanking(const ThPacket::StudyGroup::StudyGroupRankingItem& info);
    void InitGroupHonorRanking(const ThPacket::StudyGroup::StudyGroupHonorRankingItem& info);

    const BaseStudyGroupInfoPtr& info() const { return m_Info; }
    Portrait* portrait() { return &m_portrait; }

    /// A contribution with its thousands grouped, by points in German.
    static QString scoreText(int points);
    /// A medal count as drawn: a small "x" before it.
    static QString medalText(int count);

signals:
    void changed();

private:
    void InitCommon(const BaseStudyGroupInfoPtr& info);
    void setRank(int rank);

    Portrait m_portrait{this};
    BaseStudyGroupInfoPtr m_Info;
    QString m_name;
    int m_topRank = 0;
    QString m_rankText;
    QString m_leaderName;
    bool m_showsLeader = false;
    QString m_memberCountText;
    QString m_scoreText;
    bool m_showsRecord = false;
    QStringList m_medalTexts;
};

/// A group's medals and contributions as its pages show them.
struct GroupRecord {
    Q_GADGET
    QML_VALUE_TYPE(groupRecord)
    Q_PROPERTY(QString gold MEMBER gold)
    Q_PROPERTY(QString silver MEMBER silver)
    Q_PROPERTY(QString bronze MEMBER bronze)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QString weekly MEMBER weekly)
public:
    QString gold;
    QString silver;
    QString bronze;
    QString total;
    QString weekly;

    bool operator==(const GroupRecord&) const = default;

    /// From an answer about a group, whichever its kind.
    template <class Info>
    static GroupRecord of(const Info& info) {
        return {.gold = GroupListItem::medalText(info.goldCount),
                .silver = GroupListItem::medalText(info.silverCount),
                .bronze = GroupListItem::medalText(info.bronzeCount),
                .total = QString::number(*info.totalContribution),
                .weekly = QString::number(*info.weeklyContribution)};
    }
};

/// The cells of a list of groups, in order.
class GroupList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    GroupListItem& add();
    void clear();
    GroupListItem* at(int row) const { return row >= 0 && row < size() ? m_cells[size_t(row)].get() : nullptr; }
    int size() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    std::vector<std::unique_ptr<GroupListItem>> m_cells;
};
