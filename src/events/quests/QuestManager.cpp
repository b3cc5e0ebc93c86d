/*
 * Holds the quest definitions and the learner's records by type, and looks up, sorts and counts
 * them. SetQuestList() fills the definitions first and then finds or makes a record for each,
 * because AddQuestInfo() refuses a record whose type has no definition list. Server answers arrive
 * later, so the account count captured with a request, and for looks also the look number, decide
 * whether an answer still applies. Changes that pass through store() are announced one by one with
 * questChanged(), and questsStored() follows once the batch is in.
 */
#include "events/quests/QuestManager.h"

#include "core/AppConfig.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "operations/Building.h"
#include "operations/Etc.h"
#include "operations/Log.h"
#include "operations/Quest.h"
#include "protocol/Etc.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Quest.h"
#include "protocol/StudyBuilding.h"

#include <cmath>

namespace {

// A quest of another type gets an empty list from GetQuests() and has its record refused by
// AddQuestInfo().
constexpr std::array KeptTypes{QuestType::Guide, QuestType::Daily, QuestType::Achievement, QuestType::SevenDays};

void logError(const QString& message) {
    Packet::Log::ClientLog(message, {}, ThPacket::Log::ClientLogType::Error);
}

} // namespace

void QuestManager::InitInstance() {
    m_isCompleteInit = false;
    // Another account starts from its own records.
    connect(&AccountEvents::Instance(), &AccountEvents::accountChanged, this, [this] {
        // Requests still under way captured the old count, so their answers no longer match and
        // are dropped.
        ++m_account;
        m_isCompleteInit = false;
        // With the flag down and the lists empty, the next Init() or GetQuests() builds them again
        // for the new account.
        m_Quests.clear();
        m_QuestInfos.clear();
    });
}

void QuestManager::Init() {
    if (!m_isCompleteInit)
        SetQuestList();
}

void QuestManager::SetQuestList() {
    const CountryType country = AppConfig::Instance().CountryType;
    for (const QuestType type : KeptTypes)
        m_Quests[type] = QuestTable::GetQuests(type, country);
    for (const QuestType type : KeptTypes) {
        for (const QuestPtr& quest : m_Quests.value(type))
            GetQuestInfo(quest->index);
    }
    // Set before the signals, so that a listener calling Init() does not build the lists again.
    m_isCompleteInit = true;
    // Index 0 stands for no single quest: the whole list has changed.
    emit questChanged(0);
    emit questsStored();
}

// The goal must not be 0; sortKey() checks that first. For example, 1 of 8 is 12.5 and gives 12,
// while 3 of 8 is 37.5 and gives 38.
qint64 QuestManager::progressPercentage(int progress, int goal) {
    const float percent = float(progress) / float(goal) * 100.0F;
    return qint64(std::nearbyint(double(percent)));
}

QuestManager::SortKey QuestManager::sortKey(const Quest& quest, const QuestInfo& info) {
    switch (*info.state) {
    case QuestState::Reward: return {0, 0, quest.index};
    case QuestState::Closed: return {2, 0, quest.index};
    default: {
        // A record without a goal for its step counts as not begun.
        const int goal = quest.GetCompleteValue(info.repeatCount);
        // The percentage is negated so that the furthest on sorts first: 38% gives -38, which
        // comes before -12.
        return {1, goal > 0 ? -progressPercentage(info.progressValue, goal) : 0, quest.index};
    }
    }
}

QList<QuestManager::QuestPtr> QuestManager::GetQuests(QuestType type) {
    if (!m_Quests.contains(type) && !m_isCompleteInit)
        SetQuestList();
    QList<std::pair<SortKey, QuestPtr>> keyed;
    for (const QuestPtr& quest : m_Quests.value(type)) {
        const QuestInfoPtr held = findQuestInfo(quest->index);
        // A missing record is stood in for by a temporary one that lives just long enough to
        // compute the key.
        keyed.append({sortKey(*quest, held ? *held : *MakeQuestInfo(quest->index)), quest});
    }
    // Only the key is compared, never the pointer. Its last part is the quest's index, so quests
    // that tie on group and progress still have a fixed order.
    std::ranges::sort(keyed, {}, &std::pair<SortKey, QuestPtr>::first);
    QList<QuestPtr> sorted;
    for (const auto& [key, quest] : keyed)
        sorted.append(quest);
    return sorted;
}

QuestInfoPtr QuestManager::findQuestInfo(int index) const {
    const QuestPtr quest = GetQuest(index);
    if (!quest)
        return nullptr;
    // The list is copied but its pointers are shared, so the caller gets the stored record itself.
    for (const QuestInfoPtr& info : m_QuestInfos.value(quest->type)) {
        if (info->questIndex == index)
            return info;
    }
    return nullptr;
}

QuestInfoPtr QuestManager::GetQuestInfo(int index) {
    if (QuestInfoPtr held = findQuestInfo(index))
        return held;
    QuestInfoPtr info = MyAccount::Util::QuestRecord(index);
    if (!info)
        info = MakeQuestInfo(index);
    // For an index without a definition this logs an error and stores nothing, yet the caller
    // still receives the record.
    AddQuestInfo(index, info);
    return info;
}

QuestInfoPtr QuestManager::MakeQuestInfo(int index) {
    // The repeat count starts at 1 and selects the step whose goal sortKey() asks for.
    return std::make_shared<QuestInfo>(QuestInfo{
        .questIndex = index, .state = QuestState::InProgress, .progressValue = 0, .repeatCount = 1, .newQuest = true});
}

void QuestManager::AddQuestInfo(int index, const QuestInfoPtr& info) {
    const QuestPtr quest = GetQuest(index);
    if (!quest) {
        logError("퀘스트가 없음. index : " + QString::number(index));
        return;
    }
    if (!m_Quests.contains(quest->type)) {
        logError("퀘스트 타입이 없습니다.");
        return;
    }
    QList<QuestInfoPtr>& infos = m_QuestInfos[quest->type];
    // A known quest's record is replaced in place, which keeps the order that
    // CurrentMainGuideQuestIndex() goes by. Whoever holds the old record keeps that one and does
    // not see the new.
    for (QuestInfoPtr& held : infos) {
        if (held->questIndex == index) {
            held = info;
            return;
        }
    }
    infos.append(info);
}

bool QuestManager::store(const QuestInfoPtr& info) {
    if (!info)
        return false;
    AddQuestInfo(info->questIndex, info);
    emit questChanged(info->questIndex);
    return true;
}

void QuestManager::ChangeQuestInfo(const QuestInfoPtr& info) {
    if (store(info))
        emit questsStored();
}

// An answer that comes after its learner has signed out is not the next learner's: it is dropped.
void QuestManager::UpdateQuestInfo(int index) {
    const auto take = [this, index, account = m_account](const std::shared_ptr<ThPacket::Quest::QuestInfoAck>& ack) {
        // This goes straight to AddQuestInfo() and so sends no signal. An answer without a record
        // puts a fresh one in place.
        if (account == m_account)
            AddQuestInfo(index, ack && ack->questInfo ? ack->questInfo.ptr() : MakeQuestInfo(index));
    };
    Packet::Quest::QuestInfoReq(index, {this, take});
}

void QuestManager::ChangedInfoReq() {
    // The look is numbered before the request goes out, so the numbers follow the order of asking,
    // not of answering.
    const auto take = [this, account = m_account,
                       look = lookForChanges()](const std::shared_ptr<ThPacket::Etc::ChangedInfoAck>& ack) {
        if (account == m_account)
            takeChanges(ack, look);
    };
    Packet::Etc::ChangedInfoReq(true, {this, take});
}

void QuestManager::takeChanges(const std::shared_ptr<ThPacket::Etc::ChangedInfoAck>& ack, quint64 look) {
    // An answer without a quest list is not counted as taken, so an earlier look's answer may
    // still be stored.
    if (ack && ack->questList.isSet() && takeChangedQuests(look, *ack->questList))
        emit questChanged(0);
}

bool QuestManager::takeChangedQuests(quint64 look, const QList<QuestInfoPtr>& infos) {
    // If looks 1 and 2 are out and 2 answers first, m_looksTaken becomes 2 and the answer to 1 is
    // dropped.
    if (look <= m_looksTaken)
        return false;
    m_looksTaken = look;
    bool stored = false;
    // The |= does not short-circuit, so store() runs for every record even after one has
    // succeeded.
    for (const QuestInfoPtr& info : infos)
        stored |= store(info);
    if (stored)
        emit questsStored();
    // True means that the look was accepted, even if it brought no records.
    return true;
}

int QuestManager::CurrentMainGuideQuestIndex() const {
    // The first open record in stored order wins; -1 means that no guide quest is open.
    for (const QuestInfoPtr& info : m_QuestInfos.value(QuestType::Guide)) {
        if (info->state == QuestState::InProgress || info->state == QuestState::Reward)
            return info->questIndex;
    }
    return -1;
}

bool QuestManager::HasQuizQuest() {
    const auto building = Packet::Building::buildingInfoAck();
    return building && building->quizQuestInfo && building->quizQuestInfo->state != QuestState::Closed;
}

QuestManager::QuestPtr QuestManager::GetQuizQuest() {
    const auto building = Packet::Building::buildingInfoAck();
    // Unlike HasQuizQuest(), this does not look at the state, so a closed quiz quest still gives
    // its definition.
    return building && building->quizQuestInfo ? GetQuest(building->quizQuestInfo->questIndex) : nullptr;
}

int QuestManager::countOf(QuestType type, QuestState state) const {
    return int(std::ranges::count_if(m_QuestInfos.value(type),
                                     [state](const QuestInfoPtr& info) { return info->state == state; }));
}
