/*
 * Fills the start screen and the head of the paper with texts that QML reads again on each changed
 * signal. The start screen works out the time allowed from the exam's question counts, so
 * Popup_Exam counts its questions before it calls Init, and a click on start hands that time back
 * through PlayExam. The head is cleared by Init for each new paper, then filled by ShowInfo as the
 * run starts and stamped by ShowStamp.
 */
#include "exam/ExamStartUI.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "exam/Popup_Exam.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/AndroidBackButton.h"

namespace {

bool isEnglishEdition() {
    return AppConfig::Instance().AppType == LanguageType::English;
}

bool hasRange(int cardIndexMin, int cardIndexMax) {
    // Zero at either end stands for no range, as when a paper is made from a list of cards.
    return cardIndexMin != 0 && cardIndexMax != 0;
}

} // namespace

ExamStartUI::ExamStartUI(Popup_Exam& exam) : m_exam(exam), m_close(&exam, &Popup_Exam::OnClickClose) {}

int ExamStartUI::extraListeningSeconds(StreetType street, bool isQuizQuest) {
    switch (street) {
    case StreetType::Beginner:
    case StreetType::Elementary: return isQuizQuest ? 5 : 0;
    case StreetType::Preintermediate: return isQuizQuest ? 5 : 2;
    case StreetType::Intermediate: return isQuizQuest ? 10 : 3;
    case StreetType::Upperintermediate:
    case StreetType::Advanced: return isQuizQuest ? 10 : 5;
    default: return 0;
    }
}

void ExamStartUI::Init(ContentsType contentsType, int cardIndexMin, int cardIndexMax, int weeklyScore) {
    const bool isEnglish = isEnglishEdition();
    m_title = StringTable::GetString(isEnglish ? "ui_text_qelt_title" : "ui_text_jyrt_title");
    m_subtitle = StringTable::GetString(isEnglish ? "ui_text_qelt_subtitle" : "ui_text_jyrt_subtitle");
    m_desc = StringTable::GetString(isEnglish ? "ui_text_qelt_info" : "ui_text_jyrt_info");
    m_appType = StringTable::GetString(AppConfig::isKoreanEdition() ? "exam_language_korean" : "exam_language_english");
    m_isCloseShown = !isTutorial();

    m_course = UtilContents::GetContentsName(contentsType);
    if (hasRange(cardIndexMin, cardIndexMax)) {
        m_range = format("{0}~{1}", cardIndexMin, cardIndexMax);
        const int extra =
            extraListeningSeconds(ContentsTable::GetContentsTypeToStreetType(contentsType), m_exam.IsQuizQuest);
        // Type2Count is the listening questions: 14 others and 6 listening in an Intermediate quiz
        // quest give 6 * 14 + (10 + 10) * 6 = 204 seconds.
        m_Duration = m_SecondPerCard * m_exam.Type1Count + (m_SecondPerCard_Type2 + extra) * m_exam.Type2Count;
    } else {
        m_range.clear();
        // Without a range the time is fixed, however many questions the paper has.
        m_Duration = m_DefaultDuration;
    }
    m_warning = format(StringTable::GetString("ui_text_qelt_desc"), m_Duration);
    m_isWeeklyShown = !m_exam.IsQuizQuest && !m_exam.IsRetryInQuiz && !isTutorial();
    m_weeklyScore = m_isWeeklyShown ? QString::number(weeklyScore) : QString();
    emit changed();
}

void ExamStartUI::setShown(bool isShown) {
    // Hiding comes twice, as the run starts and again as the exam is destroyed; this keeps the
    // back key's action from being pushed or removed more than once per change.
    if (m_isShown == isShown)
        return;
    m_isShown = isShown;
    if (!isTutorial()) {
        if (isShown)
            AndroidBackButton::PushCloseInfo(m_close);
        else
            AndroidBackButton::RemoveAction(m_close);
    }
    emit changed();
}

void ExamStartUI::OnClickStart() {
    m_exam.PlayExam(m_Duration);
}

void ExamStartUI::OnClickClose() {
    m_exam.OnClickClose();
}

ExamTopUI::ExamTopUI() {
    m_examTitle = StringTable::GetString(isEnglishEdition() ? "ui_text_qelt_title" : "ui_text_jyrt_title");
    m_portrait.SetUserPortrait(MyAccount::Member(), true, false);
}

void ExamTopUI::Init(ContentsType contentsType, int cardIndexMin, int cardIndexMax) {
    m_isStampShown = false;
    m_isTopStampShown = false;
    m_topPercent.clear();
    m_course = UtilContents::GetContentsName(contentsType);
    m_date = hasRange(cardIndexMin, cardIndexMax)
                 ? format(StringTable::GetString("ui_text_test_range"), cardIndexMin, cardIndexMax)
                 : QString();
    // Stays blank until ShowInfo, so a retry does not open with the last run's details.
    m_name.clear();
    m_level.clear();
    m_studyGroup.clear();
    emit changed();
}

void ExamTopUI::ShowInfo() {
    m_name = MyAccount::NickName();
    m_level = QString::number(MyAccount::Level());
    const QString group = MyAccount::StudyGroupName();
    m_studyGroup = group.isEmpty() ? StringTable::GetString("not_join_studygroup") : group;
    m_isStampShown = true;
    // Only ever counts up, Init included, so QML sees a new run even when name, level and group
    // are unchanged.
    ++m_infoRun;
    emit changed();
}

void ExamTopUI::ShowStamp(float topPercent) {
    // Sets the first stamp too, so the result does not depend on ShowInfo having run.
    m_isStampShown = true;
    m_isTopStampShown = true;
    m_topPercent = QString::number(topPercent);
    ++m_stampRun;
    emit changed();
}
