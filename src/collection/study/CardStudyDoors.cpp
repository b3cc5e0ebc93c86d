/*
 * Connects the study popup to the screen it opens over. CardStudyDoors::open works out which
 * screen that is, gives the popup callbacks that reach back into it for the card's sound and the
 * counts, and only then lets it load; askTutor hands both answers to the question popup.
 */
#include "collection/study/CardStudyDoors.h"

#include "collection/Popup_UGUI_MyCardDetail.h"
#include "collection/study/Popup_StudyQuestion.h"
#include "collection/study/Popup_UGUI_Study.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/result/UIResult.h"
#include "ui/popup/PopupCreator.h"

void CardStudyDoors::open(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo, Tab tab) {
    using Where = Popup_UGUI_Study::WhereType;
    // An open card detail wins over a running lesson. Without one, a lesson at its Result step
    // gives UIResult, and everything else stays UIChecking.
    Where where = Where::UIChecking;
    Popup_UGUI_MyCardDetail* detail = Popup_UGUI_MyCardDetail::Instance();
    if (detail)
        where = Where::MyCard;
    else if (LearningManager::Exists() && LearningManager::Instance().CurrentStep() == StudyStepType::Result)
        where = Where::UIResult;
    Popup_UGUI_Study* popup = PopupCreator::CreatePopup<Popup_UGUI_Study>();
    if (detail)
        popup->PlayCardSound = {detail, [detail] { detail->card()->OnClickCard(); }};
    else if (LearningManager::Exists())
        if (CardUIControl* lessonCard = LearningManager::Instance().questions->card().CardUI)
            popup->PlayCardSound = {lessonCard, [lessonCard] { lessonCard->PlayStudyPopupSound(); }};
    // The result's buttons count what is written about the card while the popup is open.
    if (auto* result =
            where == Where::UIResult ? qobject_cast<UIResult*>(LearningManager::Instance().UIResult) : nullptr)
        popup->CountsChanged = {result,
                                [result](int memos, int questions) { result->qna()->SetCount(memos, questions); }};
    // Init comes last because it already requests the counts and signals the tab change on which
    // hasSound is read again, so both callbacks must be in place.
    popup->Init(int(tab), card, cardInfo, where);
}

void CardStudyDoors::askTutor(const QString& correctAnswer, const QString& learnerAnswer) {
    Popup_StudyQuestion::Create(correctAnswer, learnerAnswer);
}
