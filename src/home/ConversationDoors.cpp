/*
 * Opens the popups of a challenge course: the quiz and the dialog room at once, a unit's
 * introduction through the popup sequence, where the end of the guide's talk leads on to the
 * preview.
 */
#include "home/ConversationDoors.h"

#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "speech/conversation/Popup_ChallengeMain.h"
#include "speech/conversation/Popup_ChallengePreview.h"
#include "speech/conversation/Popup_UGUI_Challenge.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

void ConversationDoors::openQuiz(ContentsType contentsType, int cardIndex) {
    Popup_UGUI_Challenge::Create(contentsType, cardIndex, {.isTest = true, .tryQuiz = true});
}

void ConversationDoors::openDialogRoom(ContentsType contentsType, int cardIndex,
                                       const DialogRoomProgressInfoPtr& progress) {
    Popup_ChallengeMain::Create(contentsType, cardIndex, progress);
}

void GuidedChallengeIntroduction::queue(ContentsType contentsType, int cardIndex) {
    const QObject* owner = &PopupBaseManager::Instance();
    const auto introduce = [=] {
        auto* talk = Popup_UGUI_TutorialTemplate::OpenFor(owner);
        talk->InitSimpleTalk({StringTable::GetString("ui_text_challenge_preview_nilo_0")}, true, false);
        // The preview is made as the talk is destroyed, so the two follow each other. The unit is
        // captured by value, since queue may have returned long before.
        talk->OnDestroyCallback = {owner, [=] { Popup_ChallengePreview::Create(contentsType, cardIndex); }};
    };
    PopupCreator::CreateSequencePopup<Popup_UGUI_TutorialTemplate>({}, {owner, introduce});
}
