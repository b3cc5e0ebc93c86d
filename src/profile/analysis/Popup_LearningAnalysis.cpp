/*
 * Sums up the learner's cards into figures and turns them into the report's numbers, shares and
 * advice. Create() queues the popup, Init() copies the figures into the properties that QML reads,
 * and SetMessageAndChangeButton() picks the text through messageKey(). The two closing buttons
 * each run their own callback before they close the popup.
 */
#include "profile/analysis/Popup_LearningAnalysis.h"

#include "core/Format.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

namespace {

constexpr float HighWrongRate = 0.5F;
constexpr float SomeWrongRate = 0.3F;
constexpr float EnoughSpeaking = 0.5F;
constexpr int GoodScore = 80;
constexpr int FairScore = 60;

} // namespace

Popup_LearningAnalysis::Figures Popup_LearningAnalysis::Figures::ofLearner() {
    Figures figures;
    const auto& cards = MyAccount::UserCardItemList();
    const auto count = [&cards](auto&& keep) { return int(std::ranges::count_if(cards, keep)); };
    const auto has = [](CardAttributeFlag flag) {
        return [flag](const UserCardItemPtr& card) { return UserCardProcessor::GetCardAttributeFlag(card, flag); };
    };
    figures.learned = count(has(CardAttributeFlag::Study));
    figures.reviewed = count(has(CardAttributeFlag::Review1));
    const int spoken = count([](const UserCardItemPtr& card) { return *card->passedSpeaking; });
    // Both counts take in studied cards alone, so the result can't fall below zero: 10 learned
    // with 7 of them passed in speaking gives 3.
    figures.failed =
        figures.learned - count([](const UserCardItemPtr& card) {
            return *card->passedSpeaking && UserCardProcessor::GetCardAttributeFlag(card, CardAttributeFlag::Study);
        });
    // With nothing learned both rates stay 0, which avoids a division by zero.
    if (figures.learned > 0) {
        figures.wrongRate = float(count(has(CardAttributeFlag::Wrong))) / float(figures.learned);
        figures.speakingRate = float(spoken) / float(figures.learned);
    }
    return figures;
}

void Popup_LearningAnalysis::Create() {
    // The figures are counted when the lambda runs, not when it is queued, so they include cards
    // that change in between.
    PopupCreator::CreateSequencePopup<Popup_LearningAnalysis>(
        {}, {&PopupBaseManager::Instance(), [] {
                 if (auto* popup = PopupCreator::CreatePopup<Popup_LearningAnalysis>())
                     popup->Init(Figures::ofLearner());
             }});
}

void Popup_LearningAnalysis::Init(const Figures& figures) {
    // The back key answers as OK does, so that whatever waits for the report goes on.
    top()->Init(false, false, false)->SetClickClose({this, &Popup_LearningAnalysis::OnClickOk}, true, true);
    m_learned = figures.learned;
    m_reviewed = figures.reviewed;
    m_failed = figures.failed;
    // The four scores are shown together or not at all; one missing value leaves the list empty.
    m_hasSpeakingScores = figures.accuracy && figures.accuracyAvg && figures.fluency && figures.fluencyAvg;
    m_scores = m_hasSpeakingScores
                   ? QList<qreal>{*figures.accuracy, *figures.accuracyAvg, *figures.fluency, *figures.fluencyAvg}
                   : QList<qreal>{};
    // Being a qreal, it makes the division below a fractional one: 3 reviewed of 4 learned gives
    // 0.75, not 0.
    const qreal learned = std::max(1, figures.learned);
    // With no cards learned the list is empty, since a wrong rate of 0 would otherwise read as all
    // answers right.
    m_rates = figures.learned > 0
                  ? QList<qreal>{1 - figures.wrongRate, figures.speakingRate, figures.reviewed / learned}
                  : QList<qreal>{};
    SetMessageAndChangeButton(figures.wrongRate, figures.speakingRate, figures.speakingAvgScore);
}

QString Popup_LearningAnalysis::messageKey(float wrongRate, float speakingRate, std::optional<int> speakingAvgScore) {
    // The row follows wrong answers and the column follows speaking, four columns to a row. A
    // wrong rate of 0.35, a speaking rate of 0.6 and a score of 85 give row 1, column 0, and so
    // the key ending in 05. With a speaking rate of 0.2 the column stays 3 and the key ends in 08,
    // whatever the score.
    const int row = wrongRate >= HighWrongRate ? 0 : wrongRate >= SomeWrongRate ? 1 : 2;
    int column = 3;
    if (speakingRate >= EnoughSpeaking) {
        if (!speakingAvgScore)
            return {};
        column = *speakingAvgScore >= GoodScore ? 0 : *speakingAvgScore >= FairScore ? 1 : 2;
    }
    return format("Learning_Analysis_Feedback_{0:D2}", row * 4 + column + 1);
}

void Popup_LearningAnalysis::SetMessageAndChangeButton(float wrongRate, float speakingRate,
                                                       std::optional<int> speakingAvgScore) {
    m_canChangeCourse = false;
    const QString key = messageKey(wrongRate, speakingRate, speakingAvgScore);
    m_message = key.isEmpty() ? QString() : StringTable::GetString(key);
    if (wrongRate >= HighWrongRate)
        m_canChangeCourse = true;
    emit changed();
}

void Popup_LearningAnalysis::OnClickOk() {
    onClose();
    close();
}

void Popup_LearningAnalysis::OnClickChangeCourse() {
    onChangeCourse();
    close();
}

void Popup_LearningAnalysis::OnClicDiagnostic() {
    Popup_Diagnostics::Create();
}

void Popup_Diagnostics::Create() {
    if (auto* popup = PopupCreator::CreatePopup<Popup_Diagnostics>())
        popup->Init();
}
