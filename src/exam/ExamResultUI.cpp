/*
 * Takes a finished exam run from its closing banner through grading to pass or fail, and fills the
 * score sheet for the marked paper. The run advances as a chain of coroutines: the banner step
 * starts grading, and grading sends the result, waits for the reply and then starts the pass or
 * fail step. The sending and waiting halves meet in m_IsWaitForResult, so each route through
 * SendResult has to clear it in the end. What a retry costs is settled only after the outcome is
 * known, and the flags on the exam that decide it also decide whether the next try is sent at all.
 * Members reach QML through properties that share one changed signal, so a group of writes ends
 * with one emit.
 */
#include "exam/ExamResultUI.h"

#include "account/settings/support/Popup_UserFeedback.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "exam/Popup_Exam.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/Quiz.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/aids/LearningAidTables.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int AvatarScale = 125;
constexpr double MovingSoundDelay = 0.5;
// Both averages are fractions of full marks, the same scale as m_userScore, where 69 points are
// 0.69.
constexpr float LowAverage = 0.51F;
constexpr float Average = 0.69F;

} // namespace

// m_quit is a member so that the same callback can be pushed on the back key and later removed
// from it. The record title is chosen once, here.
ExamResultUI::ExamResultUI(Popup_Exam& exam) : m_exam(exam), m_quit(this, &ExamResultUI::OnClickQuit) {
    m_recordTitle =
        StringTable::GetString(AppConfig::Instance().AppType == LanguageType::English ? "ui_text_result_record"
                                                                                      : "ui_text_result_record_jyrpt");
}

// Stopping the steps first keeps a pending banner or grading wait from bringing up the next step
// on a hidden screen.
void ExamResultUI::hide() {
    m_steps.stop();
    AndroidBackButton::RemoveAction(m_quit);
    m_isShown = false;
    emit changed();
}

Routine ExamResultUI::Init(Type type) {
    m_isShown = true;
    m_isResultShown = false;
    m_isBottomShown = false;
    m_step = type;
    // Goes up even when the step is the same as last time, so a property binding still sees that a
    // new run of it began.
    ++m_stepRun;
    // Only the pass or fail step puts this action on the back key, so one left from an earlier
    // result is dropped before any step starts.
    AndroidBackButton::RemoveAction(m_quit);
    emit changed();

    SoundManager& sounds = SoundManager::Instance();
    switch (type) {
    case Type::Timeout:
    case Type::Submitted:
        // However the run ended, the back key no longer submits it.
        AndroidBackButton::RemoveAction(Callback<>(&m_exam, &Popup_Exam::OnClickSubmit));
        // Only a submitted paper is scored here; a timeout goes on to grading without this call.
        if (type == Type::Submitted)
            m_exam.Score();
        sounds.PlaySFX(type == Type::Timeout ? "SE_Timeover" : "SE_16_ ScoringRight", {.owner = this});
        co_await seconds(BannerSeconds);
        m_steps = Init(Type::Grading);
        break;
    case Type::Grading:
        sounds.PlaySFX("SE_robotThink", {.owner = this});
        SendResult();
        co_await seconds(GradingSeconds);
        // Grading lasts for GradingSeconds or until the reply, whichever is longer: a reply after
        // 1 second still leaves 4 seconds of grading, one after 6 seconds makes it 6. SendResult
        // must run before this, since it raises the flag.
        co_await until([this] { return !m_IsWaitForResult; });
        SetResultUI();
        break;
    case Type::Pass:
    case Type::Fail: showPassOrFail(type == Type::Pass); break;
    }
}

// Picks one of three routes. A tutorial, or a repeat after the quest is settled, sends nothing; a
// quest try sends its score for the studied unit; any other exam sends a ranking score.
void ExamResultUI::SendResult() {
    m_IsWaitForResult = true;
    m_isRecordShown = false;
    emit changed();
    const ExamData& data = m_exam.data;
    if (isTutorial() || (m_exam.IsRetryInQuiz && !m_exam.IsQuizQuest)) {
        m_IsWaitForResult = false;
    } else if (m_exam.IsQuizQuest) {
        Packet::Quiz::ExamResultReq(UserCardProcessor::StudiedUnit(data.ContentsType), data.UserScore,
                                    {this, [this](const auto&) {
                                         // The try is let go only once the server has answered for
                                         // it.
                                         m_exam.letTryGo();
                                         m_IsWaitForResult = false;
                                     }});
    } else {
        const auto show = [this](const std::shared_ptr<ThPacket::Quiz::ProficiencyTestResultAck>& ack) {
            // A failed exam shows no record, but its reply still has to end the wait below.
            if (m_exam.IsPass) {
                m_isRecordShown = true;
                m_rank = QString::number(ack->rank);
                m_score = QString::number(ack->takeRankingScore);
                m_totalScore = QString::number(ack->totalRankingScore);
                emit changed();
            }
            m_IsWaitForResult = false;
        };
        // A failed try is sent as 0 whatever its score, so 40 points without a pass go out as 0,
        // while a pass with 85 goes out as 85.
        Packet::Quiz::ProficiencyTestResultReq(m_exam.IsPass ? data.UserScore : 0, {this, show});
    }
}

void ExamResultUI::SetResultUI() {
    const auto quizInfo = Packet::Quiz::quizInfoAck();
    // Must come before wasPassed is read below, so that a quest passed just now already counts as
    // passed.
    if (m_exam.IsPass && !isTutorial() && m_exam.IsQuizQuest && quizInfo)
        quizInfo->passed = true;
    m_steps = Init(m_exam.IsPass ? Type::Pass : Type::Fail);

    const bool wasPassed = quizInfo && quizInfo->passed.isSet() && *quizInfo->passed;
    if (isTutorial()) {
        m_isRetryShown = false;
        m_isGoldKeyShown = false;
        m_retryGoldkeyCount.clear();
    } else if (m_exam.IsQuizQuest && !wasPassed && !m_exam.IsPass) {
        // Gold keys are asked only for a failed quest try whose quest has not been passed before.
        // The price is kept because OnClickDetail hands it to the bar over the marked paper.
        RetryGoldkey = CommonConfigTable::Exam().RetryGoldKey;
        m_isRetryShown = true;
        m_isGoldKeyShown = true;
        m_retryGoldkeyCount = QString::number(RetryGoldkey);
    } else {
        // The exchange ends the quest and tells whether this result was the one that ended it.
        // From then on IsRetryInQuiz stays set, so SendResult skips the server for later tries,
        // and the feedback popup opens just this once.
        const bool wasQuest = std::exchange(m_exam.IsQuizQuest, false);
        m_exam.IsRetryInQuiz = m_exam.IsRetryInQuiz || wasQuest;
        RetryGoldkey = -1;
        m_isRetryShown = true;
        m_isGoldKeyShown = false;
        m_retryGoldkeyCount.clear();
        if (wasQuest)
            Popup_UserFeedback::CreateCourseUserFeedback();
    }
    // A paper marked as it was kept, without its cards, has none to lay out again: the classroom offers the next try.
    if (!isDetailShown())
        m_isRetryShown = false;
    SoundManager::Instance().PlaySFX("SE_UI_Moving", {.delay = MovingSoundDelay, .owner = this});
    m_exam.SetInteractable(false);
    emit changed();
}

void ExamResultUI::showPassOrFail(bool isPass) {
    AndroidBackButton::PushCloseInfo(m_quit);
    SoundManager::Instance().PlaySFX(isPass ? "ExamPass" : "ExamFail", {.owner = this});
    m_isResultShown = true;
    m_headline = StringTable::GetString(isPass ? "ui_text_result_pass_desc" : "ui_text_result_fail_desc");
    if (isPass) {
        // Only the first letter picks the bubble, so a grade like "A+" would use the text for "A".
        // The key with the jyrpt ending is used for that letter alone, and only in the Korean
        // edition.
        const QString letter = m_exam.data.GetGradeString().left(1);
        const bool isJyrpt = AppConfig::isKoreanEdition() && letter == "A";
        m_bubble = StringTable::GetString(
            format(isJyrpt ? "ui_text_nilo_bubble_pass_{0}_jyrpt" : "ui_text_nilo_bubble_pass_{0}", letter));
    } else {
        m_bubble = StringTable::GetString("ui_text_nilo_bubble_fail");
    }
    // With no member the avatar keeps its present look, and the animation below still plays.
    if (const MemberItemPtr member = MyAccount::Member())
        m_avatar.SetAvatar(*member);
    m_avatar.SetScaleAndDirection(AvatarScale, true);
    m_avatar.PlayAnimation(isPass ? MixAvatarController::AnimationType::Exam_Pass
                                  : MixAvatarController::AnimationType::Exam_Fail);
    ShowBottomButton();
}

void ExamResultUI::ShowBottomButton() {
    // This also ends isGrading(), which holds while the screen is shown without its bottom
    // buttons.
    m_isBottomShown = true;
    emit changed();
}

bool ExamResultUI::isDetailShown() const {
    return !m_exam.questions().isEmpty();
}

// Clears m_isShown directly instead of calling hide(), which would also take m_quit off the back
// key.
void ExamResultUI::OnClickDetail() {
    m_exam.ShowScore();
    emit m_exam.scrollToTop();
    // The back key still quits the exam from the marked paper.
    m_isShown = false;
    emit changed();
    m_exam.showAfterResultBar(RetryGoldkey);
}

void ExamResultUI::OnClickQuit() {
    m_exam.OnClickClose();
}

void ExamResultUI::OnClickRetry() {
    m_exam.OnClickRetry();
}

Routine ExamResultDataUI::Init(const ExamData& data) {
    m_isShown = true;
    const bool isLow =
        data.ContentsType == ContentsType::EverydayLife || data.ContentsType == ContentsType::SuperBeginner20_V1;
    m_average = isLow ? LowAverage : Average;
    m_course = UtilContents::GetContentsName(data.ContentsType);
    // A 0 at either end means no range, and the text stays empty; 10 and 40 give "No.10~40".
    const bool hasRange = data.CardIndexMin != 0 && data.CardIndexMax != 0;
    m_isRangeUnderlineShown = !isTutorial() && hasRange;
    m_range = hasRange ? format("No.{0}~{1}", data.CardIndexMin, data.CardIndexMax) : QString();
    m_time = timeText(data.GetTime());
    m_correct = format("{0}/{1}", data.CorrectCount, data.QuestionCount);
    m_result = data.GetGradeString();
    m_score = "(" + format(StringTable::GetString("ui_text_exam_score"), data.UserScore) + ")";
    // Turns points into a fraction to stand beside m_average: 85 points become 0.85.
    m_userScore = data.UserScore * 0.01;
    ++m_run;
    emit changed();
    // A score without a row of the point table has no standing to stamp.
    if (const auto point = PointTableInfo::GetInfo(data.UserScore))
        m_exam.topBar()->ShowStamp(point->Exam);
    co_await nextFrame();
}

// From one minute up, only whole minutes are written, so 125 seconds give 2; 45 seconds are
// written as seconds.
QString ExamResultDataUI::timeText(int seconds) {
    constexpr int Minute = 60;
    if (seconds >= Minute)
        return format(StringTable::GetString(3875), seconds / Minute) + ' ';
    return format(StringTable::GetString("short_seconds"), seconds);
}

// Unlike hide(), this also moves m_run on, so whatever is bound to the run sees it change.
void ExamResultDataUI::Refresh() {
    ++m_run;
    m_isShown = false;
    emit changed();
}

void ExamResultDataUI::hide() {
    m_isShown = false;
    emit changed();
}
