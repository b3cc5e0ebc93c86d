/*
 * Turns a conversation's results into a list of graded lines, a total score and a grade, then
 * starts the timed effects. One routine starts the score's count and its sound after a delay;
 * another fills the experience gauge and, when it is full, queues the level-up popup if one is
 * due. Both run on after Init has returned.
 */
#include "speech/conversation/ChallengeResultUI.h"

#include "core/Rounding.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "protocol/InRoom.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr double CountDelay = 1;
constexpr double SecondsAPoint = 0.01;
constexpr double ExpDelay = 0.5;

} // namespace

void ChallengeResultUI::Init(ConversationList& list, const Conversation::ResultAnswer& resultInfo) {
    m_answer = resultInfo;
    m_gainedExp.clear();
    // This has to come before PlayExp, because score() stops this object's routines and would end
    // the gauge's as well.
    score(list, LearningInfo::Instance().ChallengeConversationInfos, {});
    if (resultInfo)
        PlayExp(resultInfo);
}

void ChallengeResultUI::score(ConversationList& list, const ConversationLines& lines, Rules rules) {
    stopRoutines(this);
    list.clear();
    Scores.clear();
    m_grades.clear();
    int sum = 0;
    for (const ConversationLine& line : lines) {
        const auto data = Conversation::resultOf(*line);
        if (!data) {
            // A line without a result is still listed, but adds no points and does not end the
            // loop.
            list.append().Init(line, nullptr, Grade::F);
            continue;
        }
        const ResultType result = Conversation::gradeOf(*data);
        const int point = LearningExtensions::GetPoint(result);
        list.append().Init(line, data, rules.gradeOf(point));
        sum += point;
        if (line->Testing) {
            Scores.append(point);
            m_grades.append(LearningExtensions::ConvertGrade(rules.gradeOf(point)));
        }
        if (result == ResultType::Fail && rules.counts(line))
            break;
    }
    // Counts over all lines, also those after the failed one where the loop stopped. With four
    // counted lines and points of 90, 80 and 10, the third failing, the total is 180 / 4 = 45.
    const auto counted = std::ranges::count_if(lines, rules.counts);
    TotalScore = counted == 0 ? 0 : roundToInt(float(sum) / float(counted));
    m_totalGrade = LearningExtensions::ConvertGrade(rules.gradeOf(TotalScore));
    m_isCounting = false;
    emit changed();
    countUp();
}

Routine ChallengeResultUI::countUp() {
    co_await seconds(CountDelay);
    m_isCounting = true;
    emit changed();
    SoundOptions sound;
    sound.loop = true;
    // A score of 79 gives 0.79 - 0.2 = 0.59 seconds. From 30 downwards the floor of 0.1 applies,
    // which keeps the duration above zero.
    sound.maxDuration = std::max(TotalScore * SecondsAPoint - 0.2, 0.1);
    sound.owner = this;
    SoundManager::Instance().PlaySFX("Counting_3", sound);
}

// The answer is taken by value so that the coroutine's frame keeps it alive across the wait. It
// must not be null, and its `takeUserExp` must hold a value.
Routine ChallengeResultUI::PlayExp(Conversation::ResultAnswer resultInfo) {
    m_gauge.Init(MyAccount::Exp(), resultInfo->takeUserExp);
    co_await seconds(ExpDelay);
    m_gainedExp = '+' + QString::number(*resultInfo->takeUserExp);
    emit changed();

    SoundOptions sound;
    sound.loop = true;
    sound.owner = this;
    // The pointer turns null if the source is destroyed before the gauge is full, instead of
    // dangling in `finish`.
    const QPointer<AudioSource> loop = SoundManager::Instance().PlaySFX("SE_20_ ScoringCounting_LOOP", sound);
    const auto finish = [loop, resultInfo] {
        SoundManager::Instance().StopSFXObject(loop);
        // Queued behind what opened by itself; a way off the result that was taken first may have opened it already.
        const auto celebrate = [resultInfo] {
            if (!Conversation::celebrateThen(resultInfo, {}))
                PopupCreator::DropSequencePopup<Popup_UGUI_LevelUp>();
        };
        if (Conversation::celebratesLevelUp(resultInfo))
            PopupCreator::CreateSequencePopup<Popup_UGUI_LevelUp>({}, {&PopupBaseManager::Instance(), celebrate});
    };
    // Set before the slider starts, so that its end cannot be missed.
    m_gauge.onFinishedSlider = {this, finish};
    m_gauge.StartSlider();
}
