#pragma once

#include "engine/Routine.h"
#include "protocol/Common.h"
#include "tables/progress/QuestTable.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace ThPacket::Quest {
struct QuestRewardAck;
}

/// A reward's amount as the quests show it: a small "+" before experience, "x" before anything else, then the count.
QString rewardAmountText(RewardType type, int count);

/// Takes the answer to a claim of the quest's step: the new totals, and, when the answer paid, the step's experience
/// and the level-up popup. A refused claim (a step claimed already elsewhere) pays nothing. Returns whether it paid.
bool takeQuestReward(const QuestTable::Quest& quest, int repeatCount, const ThPacket::Quest::QuestRewardAck& ack);

/// One quest's row: its kind, title, progress, reward and stars, and the buttons that claim its reward (Get), reveal
/// a hidden achievement, open a guide quest's detail, or lead to where it is done (Go). Each fill sets every part.
class QuestItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists make their rows")
    Q_PROPERTY(int questIndex READ questIndex NOTIFY changed)
    /// QuestTable::Kind: 0 none, 1 learning, 2 social, 3 game, 4 etc, 5 hidden.
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY changed)
    /// QuestState: 1 under way, 2 reward due, 3 closed.
    Q_PROPERTY(int state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY changed)
    Q_PROPERTY(bool showsTitle MEMBER m_showsTitle NOTIFY changed)
    Q_PROPERTY(bool showsProgress MEMBER m_showsProgress NOTIFY changed)
    Q_PROPERTY(qreal progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString progressText MEMBER m_progressText NOTIFY changed)
    Q_PROPERTY(int starCount MEMBER m_starCount NOTIFY changed)
    Q_PROPERTY(int litStars MEMBER m_litStars NOTIFY changed)
    /// GoldKey, Ruby or Exp.
    Q_PROPERTY(QString rewardType MEMBER m_rewardType NOTIFY changed)
    Q_PROPERTY(QString amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(bool showsReward MEMBER m_showsReward NOTIFY changed)
    Q_PROPERTY(bool showsGet MEMBER m_showsGet NOTIFY changed)
    Q_PROPERTY(bool showsGo MEMBER m_showsGo NOTIFY changed)
    Q_PROPERTY(bool showsLock MEMBER m_showsLock NOTIFY changed)
    Q_PROPERTY(bool showsHidden MEMBER m_showsHidden NOTIFY changed)
    Q_PROPERTY(bool hasDetail MEMBER m_hasDetail NOTIFY changed)
    /// The stamp of a claimed quest; `stamping` while it comes down.
    Q_PROPERTY(bool showsStamp MEMBER m_showsStamp NOTIFY changed)
    Q_PROPERTY(bool stamping MEMBER m_isStamping NOTIFY changed)
public:
    using QObject::QObject;
    /// How long the stamp takes to come down, after which the claim is finished.
    static constexpr double StampSeconds = 1.5;

    /// The definition form: the record is the quest manager's.
    void Init(const QuestTable::QuestPtr& quest);
    /// The record form, for a record that the server sent.
    void Init(const QuestInfoPtr& info);
    /// The challenge form, for an event's quest: the event names the reward (none below index 1), and the row has no
    /// Go, no stars and no description.
    void Init(const QuestInfoPtr& info, int rewardItemIndex, int rewardItemCount);
    /// Fills the row again from the same definition.
    void RefreshCellView();
    /// Offers no way to the quest from now on, for a row that tells of one that is done.
    void hideGo();

    int questIndex() const { return m_Quest ? m_Quest->index : 0; }
    const QuestInfoPtr& info() const { return m_Info; }
    bool isPlaying() const { return m_IsPlaying; }

    Q_INVOKABLE void OnClickGet();
    Q_INVOKABLE void OnClickLock();
    Q_INVOKABLE void OnClickQuest();
    Q_INVOKABLE void OnClickGo();

signals:
    void changed();
    /// A claim has been paid and its stamp has come down.
    void claimed();

private:
    void show();
    void showChallenge();
    void takeClaim(const ThPacket::Quest::QuestRewardAck& ack);
    Routine finishClaim();
    Routine reveal();

    QuestTable::QuestPtr m_Quest;
    QuestInfoPtr m_Info;
    bool m_isDefinitionForm = false;
    bool m_IsChallengeInfo = false;
    int m_RewardIndex = 0;
    int m_RewardCount = 0;
    bool m_IsPlaying = false;
    bool m_isRevealed = false;
    Routine m_effect;

    int m_kind = 0;
    int m_state = 0;
    QString m_title;
    QString m_description;
    bool m_showsTitle = true;
    bool m_showsProgress = true;
    qreal m_progress = 0;
    QString m_progressText;
    int m_starCount = 0;
    int m_litStars = 0;
    QString m_rewardType;
    QString m_amount;
    bool m_showsReward = true;
    bool m_showsGet = false;
    bool m_showsGo = false;
    bool m_offersGo = true; ///< Whether the row may offer a way to the quest at all.
    bool m_showsLock = false;
    bool m_showsHidden = false;
    bool m_hasDetail = false;
    bool m_showsStamp = false;
    bool m_isStamping = false;
};

/// The rows of one list of quests.
class QuestList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void fill(const QList<QuestTable::QuestPtr>& quests);
    /// The row of the quest, or null.
    QuestItem* find(int questIndex) const;
    QuestItem* at(int row) const { return row >= 0 && row < int(m_cells.size()) ? m_cells[size_t(row)] : nullptr; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "cell"}}; }

private:
    std::vector<QuestItem*> m_cells;
};
