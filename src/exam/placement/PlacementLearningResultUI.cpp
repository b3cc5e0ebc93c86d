/*
 * Runs the end screen of a placement test as a timed sequence and fills the texts, numbers and
 * flags that its view binds to. Init is a coroutine: its grading step waits, then starts the pass
 * step, which picks one of two layouts by test group, waits for that layout to play out and brings
 * up the bottom button. Pressing that button closes the test and calls the test's OnFinished.
 * Sounds are played with this object as owner, so one call can silence them.
 */
#include "exam/placement/PlacementLearningResultUI.h"

#include "core/Format.h"
#include "core/ObjectList.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "services/remote/GroupTestManager.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

#include <cmath>
#include <utility>

namespace {

constexpr int AvatarScale = 125;

// Any group other than Apply gets the default variant.
bool isApplied(const QString& test) {
    return GroupTestManager::Instance().GetGroupType(test) == GroupTestGroupType::Apply;
}

/// The interest that the learner chose, by its name; empty when there is none.
QString selectedInterest() {
    const auto account = MyAccount::AccountData();
    // first() needs a non-empty list, so a missing account and an empty list both end here.
    if (!account || account->interestList->isEmpty())
        return {};
    return StringTable::GetString("content_category_" + account->interestList->first());
}

} // namespace

void LevelInfoItem::Init(const QString& level, const QString& desc, const QString& toefl) {
    m_level = level;
    m_desc = desc;
    m_toefl = toefl;
}

void PlacementLearningLevelInfoUI::show() {
    // The rows are kept once made, so later openings show the texts looked up the first time.
    if (m_rows.isEmpty()) {
        for (int level = TopLevel; level >= 0; --level) {
            auto* row = new LevelInfoItem(this);
            row->Init(StringTable::GetString(format("ui_text_qel_level_{0}", level)),
                      StringTable::GetString(format("ui_text_qel_level_info_{0}", level)),
                      StringTable::GetString(format("ui_text_cefr_level_{0}", level)));
            m_rows.append(row);
        }
    }
    m_isShown = true;
    emit changed();
}

void PlacementLearningLevelInfoUI::OnClickCloseInfo() {
    m_isShown = false;
    emit changed();
}

QVariantList PlacementLearningLevelInfoUI::rows() const {
    return ObjectList(m_rows);
}

PlacementLearningResultUI::PlacementLearningResultUI(Popup_PlacementLearning& test) : m_test(test) {}

// Spreads levels 0 to 9 evenly over the bars and rounds to the nearest. With 10 bars, level 7
// gives bar 7, while level 10 comes to 10 and is held at 9, the last bar. The inner max keeps the
// upper bound from falling below 0 when there are no bars, as clamp requires.
int PlacementLearningResultUI::markerOf(int level, int bars) {
    const double position = level / 9.0 * (bars - 1);
    return std::clamp(int(std::nearbyint(position)), 0, std::max(bars - 1, 0));
}

void PlacementLearningResultUI::hide() {
    // Stopped before the sounds, so that a waiting pass step can't go on to play another or bring
    // up the button.
    m_steps.stop();
    SoundManager::Instance().StopSFXOn(this);
    m_isShown = false;
    emit changed();
}

Routine PlacementLearningResultUI::Init(Type type) {
    m_isShown = true;
    m_info.OnClickCloseInfo();
    m_isResultShown = false;
    m_isBottomShown = false;
    m_step = type;
    // Goes up at each start, so a step begun twice in a row still shows as a change.
    ++m_stepRun;
    emit changed();
    if (type == Type::Grading) {
        // The pass step doesn't clear this flag itself.
        m_isResultNewShown = false;
        emit changed();
        SoundManager::Instance().PlaySFX("SE_robotThink", {.owner = this});
        co_await seconds(GradingSeconds);
        // Held in m_steps so that hide() can stop it.
        m_steps = Init(Type::Pass);
    } else if (type == Type::Pass) {
        const int level = Popup_PlacementLearning::s_ResultGrade();
        if (isApplied("EngAbilityResultABTest")) {
            showNew(level);
            co_await seconds(NewLayoutSeconds);
            // The loop would otherwise play on. This stops whatever this object owns, so it has to
            // come before ExamPass starts.
            SoundManager::Instance().StopSFXOn(this);
            SoundManager::Instance().PlaySFX("ExamPass", {.owner = this});
        } else {
            showClassic(QString::number(level));
            co_await seconds(ClassicLayoutSeconds);
        }
        ShowBottomButton();
    }
}

void PlacementLearningResultUI::SetResultUI() {
    m_steps = Init(Type::Pass);
}

void PlacementLearningResultUI::showClassic(const QString& level) {
    SoundManager::Instance().PlaySFX("ExamPass", {.owner = this});
    m_isResultShown = true;
    m_grade = level;
    m_bubble = StringTable::GetString(isApplied("LandingTypeAfterLevelTestABTest") ? "ui_text_test_result_1"
                                                                                   : "ui_text_test_result_0");
    m_comment = StringTable::GetString(format("ui_text_test_result_comment_{0}", level));
    if (const MemberItemPtr member = MyAccount::Member())
        m_avatar.SetAvatar(*member);
    else
        m_avatar.SetTestAvatar();
    m_avatar.SetScaleAndDirection(AvatarScale, true);
    m_avatar.PlayAnimation(MixAvatarController::AnimationType::Exam_Pass);
    emit changed();
}

void PlacementLearningResultUI::showNew(int level) {
    m_isResultNewShown = true;
    m_grade = QString::number(level);
    m_comment = StringTable::GetString(format("ui_text_test_result_comment_{0}", level));
    m_marker = markerOf(level, LevelBarCount);
    // The table has eleven entries, one per level, and at() must stay within them.
    const float top = m_LevelToTopPercent.at(std::clamp(level, 0, 10));
    m_topPercent = QString::number(top);
    // Ends in the middle of the level's ten-point band: level 7 gives 75, and level 10 would give
    // 105 but is capped at 100.
    m_sliderEnd = std::min(level * 10.0 + 5, SliderMaximum);
    const QString interest = selectedInterest();
    const QString percent = format("{0:F1}", top);
    // The percentage is the second argument without an interest but the third with one, so the two
    // texts can't stand in for each other.
    m_percentComment =
        interest.isEmpty()
            ? format(StringTable::GetString("ui_text_leveltest_resultcomment_without_interest"), level, percent)
            : format(StringTable::GetString("ui_text_leveltest_resultcomment_default"), level, interest, percent);
    SoundManager::Instance().PlaySFX("Blip_Loop", {.loop = true, .owner = this});
    emit changed();
}

void PlacementLearningResultUI::ShowBottomButton() {
    m_isBottomShown = true;
    // Arms OnClickRecommendCourse, which ignores taps until then.
    m_IsWaitForResult = true;
    emit changed();
}

void PlacementLearningResultUI::OnClickRecommendCourse() {
    // The test closes at the frame's end, so a second tap in this frame would move the tutorial on twice.
    if (!std::exchange(m_IsWaitForResult, false))
        return;
    // Copied before the close, so the call below doesn't depend on what closing does to the test.
    const Callback<> finished = m_test.OnFinished;
    m_test.OnClickClose();
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
    finished();
}

void PlacementLearningResultUI::OnClickInfo() {
    m_info.show();
}

void PlacementLearningResultUI::OnClickCloseInfo() {
    m_info.OnClickCloseInfo();
}
