/*
 * Holds the steps that both start popups share: checking for speech recognition, fetching the
 * first card and fading into the lesson. A popup calls fetchCard, prepares LearningInfo when the
 * card has come or on the learner's tap, and calls enterLesson last.
 */
#include "courses/start/LessonStart.h"

#include "content/HTTPDownloader.h"
#include "courses/start/Popup_LibrarySettings.h"
#include "courses/start/Popup_ReadyLearning1.h"
#include "engine/Engine.h"
#include "engine/speech/SpeechRecognizer.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningScene.h"
#include "model/HomeState.h"
#include "protocol/Common.h"
#include "speech/step/RecognitionLanguage.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/widgets/motion/Fade.h"

namespace {
constexpr double FadeLength = 0.5;
}

QString LessonStart::roomTitle() {
    switch (BuildingInfo::Instance().LastEnterRoomType) {
    case RoomType::Classroom: return StringTable::GetString("room_name_classroom");
    case RoomType::ReviewRoom: return StringTable::GetString("room_name_library");
    // Any room but the classroom and the review room gets the friend room's name.
    default: return StringTable::GetString("room_name_friendroom");
    }
}

bool LessonStart::isInLessonScene() {
    return Engine::scenes().activeSceneName() == LearningScene::Name;
}

bool LessonStart::canRecognizeSpeech() {
    SpeechRecognizer& recognizer = SpeechRecognizer::instance();
    // The language goes in before the question, so that the answer is for this language. The
    // shared recognizer keeps it afterwards.
    recognizer.setLanguage(recognitionLanguage());
    return recognizer.isAvailable();
}

void LessonStart::fetchCard(const BasicCardInfoPtr& cardInfo, Callback<std::shared_ptr<Card>> onCard) {
    const auto onDownloaded = [onCard](const std::shared_ptr<Card>& card) {
        if (card)
            onCard(card);
        else
            Popup_ToastMessage::showString("noti_24007");
    };
    auto& downloader = HTTPDownloader::Instance();
    downloader.CheckURL(cardInfo->cardDBUrl);
    // The wrapper is bound to the owner of `onCard`, so the download is tied to the same object as
    // the caller's callback.
    downloader.RequestCard(cardInfo->cardDBUrl, {onCard.owner(), onDownloaded});
}

void LessonStart::enterLesson() {
    Fade& fade = Fade::Instance();
    fade.FadeOut(FadeLength, 0, {&fade, [] {
                                     // Read before LearningManager::start, which may change the
                                     // scene. A lesson that begins from within the lesson scene
                                     // has no scene change to clear the popups, so they are
                                     // deleted here.
                                     const bool staysInScene = isInLessonScene();
                                     LearningManager::start();
                                     if (staysInScene) {
                                         Popup_ReadyLearning1::Delete();
                                         Popup_LibrarySettings::Delete();
                                     }
                                 }});
}

void LessonStart::showNothingToReview(const QString& reason) {
    Popup_ToastMessage::show(reason + '\n' + StringTable::GetString("learn_newcard_intheclassroom"));
}
