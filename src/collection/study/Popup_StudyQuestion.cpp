/*
 * Posts a learner's question about a wrong answer to the study board. Create turns away a second
 * question in the same lesson, OnClickSubmit checks the text, and Post sends it. The flag that
 * Create reads is set only once the post has been answered, so a popup closed without posting
 * leaves the lesson's question unused.
 */
#include "collection/study/Popup_StudyQuestion.h"

#include "collection/study/StudyQnAPage.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/TutorialController.h"
#include "operations/Board.h"
#include "protocol/Board.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

void Popup_StudyQuestion::Create(const QString& correctAnswer, const QString& incorrectAnswer) {
    if (LearningManager::Exists() && LearningManager::Instance().AskedStudyQuestion) {
        Popup_ToastMessage::showString("toast_msg_premium_qna_post_complete");
        return;
    }
    PopupCreator::CreatePopup<Popup_StudyQuestion>()->Init(correctAnswer, incorrectAnswer);
}

void Popup_StudyQuestion::Init(const QString& correctAnswer, const QString& incorrectAnswer) {
    m_correctAnswer = correctAnswer;
    m_incorrectAnswer = incorrectAnswer;
    emit changed();
}

void Popup_StudyQuestion::OnClickSubmit(const QString& text) {
    // What goes on is the text the check returns, not the raw input; when it returns nothing,
    // nothing is posted. The callback keeps its own copy, since the optional ends with this
    // statement.
    if (const std::optional<QString> message = PostingCheck::question(text, StudyQnAPage::MaxLength))
        PostingCheck::askToPost(this, StringTable::GetString("board_warning_description_study_"),
                                {this, [this, message = *message] { Post(message); }});
}

void Popup_StudyQuestion::Post(const QString& message) {
    const LearningInfo& lesson = LearningInfo::Instance();
    // Index 0 is sent when the lesson has no current card.
    const int cardIndex = lesson.Card ? lesson.Card->cardIndex : 0;
    Packet::Board::BoardPostNtf(message, BoardType::Study, lesson.ContentsType, cardIndex,
                                {this, [this] {
                                     // The lesson may have ended while the post was on its way, so
                                     // the manager is looked for again before it is used.
                                     if (LearningManager::Exists())
                                         LearningManager::Instance().AskedStudyQuestion = true;
                                     Popup_ToastMessage::showString("premium_qna_post_complete");
                                     close();
                                     const bool inTutorial = isTutorial();
                                     // Posts made in the tutorial have a count of their own. A
                                     // stored 2 becomes 3, and that same 3 is saved and reported.
                                     const auto key = inTutorial ? UtilPlayerPrefs::Type::TutorialStudyQuestionCount
                                                                 : UtilPlayerPrefs::Type::StudyQuestionCount;
                                     const int count = UtilPlayerPrefs::GetInt(key) + 1;
                                     UtilPlayerPrefs::SetInt(key, count, true);
                                     AnalyticsManager::Instance().SetUserProperty(
                                         inTutorial ? "Tutorial_Premium_QnA_PostCount" : "Premium_QnA_PostCount",
                                         count);
                                 }});
}
