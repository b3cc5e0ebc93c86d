/*
 * Decides whether a guide may start and keeps each account's progress in memory, in the
 * preferences and on the server. Progress is loaded at first use, and the first StartGuide that
 * gets past the running checks calls SyncGuide, whose answer is merged in and saved. Completing a
 * guide updates the memory, the server and the preferences before the signals go out.
 */
#include "model/TutorialController.h"

#include "engine/UtilPlayerPrefs.h"
#include "protocol/Enum.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>

#include <algorithm>
#include <utility>

namespace {

constexpr auto StoredProgress = UtilPlayerPrefs::Type::GuideData;

// Reads the guides from the enum's meta-object, so a new one joins by being declared. None is
// listed too.
QList<Guide> allGuides() {
    const auto guides = QMetaEnum::fromType<Guide>();
    QList<Guide> all;
    for (int i = 0; i < guides.keyCount(); ++i)
        all.append(static_cast<Guide>(guides.value(i)));
    return all;
}

bool isFirstLesson(Guide guide) {
    return guide == Guide::FirstLearning || guide == Guide::FirstLearning_FriendRoom;
}

// Rests on the enum's numbers: Quest to Battle are 2 to 5, so a guide numbered between them would
// count as home's.
bool isHomeGuide(Guide guide) {
    return guide >= Guide::Quest && guide <= Guide::Battle;
}

} // namespace

TutorialController::PlayFlag& TutorialController::PlayFlag::operator=(bool value) {
    // The new value is in place before the signal, so listeners that read the flag see it; setting
    // the same value again emits nothing.
    if (std::exchange(m_value, value) != value)
        emit m_owner->guidesChanged();
    return *this;
}

bool TutorialController::IsGuideStarting() const {
    return GuideRunners::get().isAnyGuideRunning();
}

void TutorialController::StartGuide(Guide type) {
    // Recommned may start while another guide runs, but not during the tutorial.
    if (playTutorial || (IsGuideStarting() && type != Guide::Recommned))
        return;
    // Comes before CheckGuide because the server may answer within the call, and its answer can
    // mark this guide complete.
    if (!m_Synced)
        SyncGuide();
    if (CheckGuide(type) || type == Guide::None)
        return;
    // The first lesson's guide clears the friend rooms, so it never starts on this device's word alone.
    if (isFirstLesson(type) && m_isServerAnswerMissing)
        return;
    GuideRunners::get().start(type);
}

// The order is the priority: once one guide runs, StartGuide turns the later ones away.
void TutorialController::StartGuideInBuilding() {
    if (GuidedRows::get().hasBattleRow())
        StartGuide(Guide::Battle);
    if (GuidedRows::get().hasLibraryRow())
        StartGuide(Guide::Library);
    // Without the quests' row the quest guide would frame another row, or none, and be marked done without the
    // learner ever seeing the row it is about.
    if (GuidedRows::get().hasQuestRow())
        StartGuide(Guide::Quest);
    StartGuide(Guide::MyInfo);
}

bool TutorialController::CheckGuide(Guide type, const Callback<bool>& callback) {
    // A guide missing from the stored progress is entered as not complete and saved at once.
    if (!progress().contains(type)) {
        progress().insert(type, false);
        SaveGuideInLocal();
    }
    const bool isComplete = progress().value(type);
    callback(isComplete);
    return isComplete;
}

void TutorialController::CompleteGuide(Guide type, const QObject* by) {
    progress().insert(type, true);
    GuideServer::get().reportComplete(enumName(type));
    SaveGuideInLocal();
    GuideRunners::get().hideTalkOf(by);
    emit guideCompleted(type);
    if (isHomeGuide(type))
        emit homeNoticesReleased();
}

void TutorialController::SetAllGuideData(bool isComplete) {
    for (const Guide guide : allGuides())
        progress().insert(guide, isComplete);
    if (isComplete)
        GuideCompleteAll();
    SaveGuideInLocal();
}

void TutorialController::ClearGuideData(bool isWithdrawal) {
    // The next account's first guide asks the server again: its first lesson's guide needs that account's own word,
    // and an answer still on its way belongs to the account that left.
    m_GuideData.reset();
    m_Synced = false;
    m_isServerAnswerMissing = false;
    ++m_account;
    if (isWithdrawal)
        UtilPlayerPrefs::SetStringWithAccount(StoredProgress, QString(), true);
    emit guideDataCleared();
}

void TutorialController::SaveGuideInLocal() {
    QJsonObject stored;
    for (const auto& [guide, isComplete] : progress().asKeyValueRange())
        stored.insert(enumName(guide), isComplete);
    const auto json = QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    UtilPlayerPrefs::SetStringWithAccount(StoredProgress, json, true);
}

TutorialController::Progress TutorialController::InitGuideData() {
    const auto stored =
        QJsonDocument::fromJson(UtilPlayerPrefs::GetStringWithAccount(StoredProgress).toUtf8()).object();
    Progress loaded;
    for (const Guide guide : allGuides()) {
        // With nothing stored, every guide starts as not complete. Otherwise only the stored ones
        // are loaded: if Quest alone is stored, Library stays out until CheckGuide or the server's
        // answer adds it.
        if (stored.isEmpty() || stored.contains(enumName(guide)))
            loaded.insert(guide, stored.value(enumName(guide)).toBool());
    }
    return loaded;
}

TutorialController::Progress& TutorialController::progress() {
    if (!m_GuideData)
        m_GuideData = InitGuideData();
    return *m_GuideData;
}

void TutorialController::SyncGuide() {
    if (!m_GuideData)
        SaveGuideInLocal();
    // Set before any answer arrives, so an account asks only once, even if the request fails.
    m_Synced = true;
    if (std::ranges::all_of(allGuides(), [this](Guide guide) { return progress().value(guide); }))
        return;
    // Must be set before the request: an answer that arrives within the call clears it, and
    // setting it afterwards would hold back the first lesson's guide.
    m_isServerAnswerMissing = true;
    // The account number is captured by value, so after a sign-out, say from 0 to 1, the late
    // answer no longer matches and is dropped.
    GuideServer::get().requestStatusList({this, [this, account = m_account](const QMap<QString, bool>& answer) {
                                              if (account == m_account)
                                                  takeServerProgress(answer);
                                          }});
}

void TutorialController::takeServerProgress(const QMap<QString, bool>& completeInfos) {
    m_isServerAnswerMissing = false;
    // The server's word wins for each guide it names, even a false over a local true; the others
    // keep their local value.
    for (const Guide guide : allGuides())
        progress().insert(guide, completeInfos.value(enumName(guide), progress().value(guide)));
    SaveGuideInLocal();
}

void TutorialController::GuideCompleteAll() {
    for (const Guide guide : progress().keys())
        GuideServer::get().reportComplete(enumName(guide));
}
