#pragma once

#include "engine/GenericMonoSingleton.h"
#include "operations/Ports.h"
#include "protocol/Common.h"
#include "tables/progress/QuestTable.h"

#include <QMap>

namespace ThPacket::Etc {
struct ChangedInfoAck;
}

/// The quests offered in the learner's country, and the learner's record of each: built on the first arrival at home
/// from the quest table and the account's records, and kept in step with the server's answers. Records are shared,
/// so a screen that changes one changes it for every holder.
class QuestManager : public QObject, public GenericMonoSingleton<QuestManager> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    using Quest = QuestTable::Quest;
    using QuestPtr = QuestTable::QuestPtr;

    /// Builds the lists once.
    void Init();
    bool IsCompleteInit() const { return m_isCompleteInit; }

    /// The quests of a type in display order: rewards due, then those under way from the furthest on, then the
    /// closed ones, each by index. Sorting stores no record.
    QList<QuestPtr> GetQuests(QuestType type);
    static QuestPtr GetQuest(int index) { return QuestTable::GetQuest(index); }
    /// The stored record; for a table quest that has none, the account's or a fresh one, which is then stored.
    QuestInfoPtr GetQuestInfo(int index);
    /// The stored record, or null; never stores one.
    QuestInfoPtr findQuestInfo(int index) const;
    static QuestInfoPtr MakeQuestInfo(int index);
    void AddQuestInfo(int index, const QuestInfoPtr& info);
    /// Stores a changed record and tells the badge and the open list, then home's quest row; null does nothing.
    void ChangeQuestInfo(const QuestInfoPtr& info);
    /// Asks the server for one record and stores it.
    void UpdateQuestInfo(int index);
    /// Asks the server for every changed record.
    void ChangedInfoReq();
    /// Counts a look for changes about to be made, whoever makes it: its answer's records go in through
    /// takeChangedQuests().
    quint64 lookForChanges() { return ++m_looksMade; }
    /// Stores the records that the answer to that look brings, unless those of a later look are stored already: the
    /// looks overlap, and a slow answer may come after a later one, with the records as they stood before. Gives
    /// whether they were stored. Home's quest row hears of them once all are in.
    bool takeChangedQuests(quint64 look, const QList<QuestInfoPtr>& infos);

    int CurrentMainGuideQuestIndex() const;
    int DailyRewardCount() const { return countOf(QuestType::Daily, QuestState::Reward); }
    int GuideRewardCount() const { return countOf(QuestType::Guide, QuestState::Reward); }
    int AchievementRewardCount() const { return countOf(QuestType::Achievement, QuestState::Reward); }
    /// The badge leaves guide quests out: home's quest row shows theirs.
    int TotalRewardCount() const { return DailyRewardCount() + AchievementRewardCount(); }
    int DailyCompletedCount() const { return countOf(QuestType::Daily, QuestState::Closed); }
    int DailyCount() const { return int(m_QuestInfos.value(QuestType::Daily).size()); }
    /// Whether home's last building information has a quiz quest that is not closed.
    static bool HasQuizQuest();
    /// The definition of that quiz quest, or null.
    static QuestPtr GetQuizQuest();

    /// The place of a record in the display order: a smaller key comes first.
    struct SortKey {
        int group = 0;
        qint64 progress = 0;
        int index = 0;
        auto operator<=>(const SortKey&) const = default;
    };
    static SortKey sortKey(const Quest& quest, const QuestInfo& info);
    /// The rounded percentage of the goal reached, unbounded; halves go to the even neighbour.
    static qint64 progressPercentage(int progress, int goal);

signals:
    /// A record has changed: the badges and the open list redraw.
    void questChanged(int questIndex);
    /// The records of one change are all stored, be it a claim or the whole answer to a look for changes: what
    /// depends on several of them, as home's main quest does, is read only now.
    void questsStored();

private:
    void InitInstance() override;
    void SetQuestList();
    void takeChanges(const std::shared_ptr<ThPacket::Etc::ChangedInfoAck>& ack, quint64 look);
    /// Stores a record and tells those that follow each one; false for null.
    bool store(const QuestInfoPtr& info);
    int countOf(QuestType type, QuestState state) const;

    bool m_isCompleteInit = false;
    int m_account = 0; ///< Counts the accounts held, so that one's late answers are not taken for the next.
    quint64 m_looksMade = 0;
    quint64 m_looksTaken = 0; ///< The latest look whose records were stored.
    QMap<QuestType, QList<QuestPtr>> m_Quests;
    QMap<QuestType, QList<QuestInfoPtr>> m_QuestInfos;
};

/// The quest manager's records, for the operations to read.
class KeptQuestRecords : public QuestRecords {
public:
    QuestInfoPtr find(int questIndex) const override {
        return QuestManager::Exists() ? QuestManager::Instance().findQuestInfo(questIndex) : nullptr;
    }
};
