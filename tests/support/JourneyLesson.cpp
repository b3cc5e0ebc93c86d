/*
 * Takes a learner through a lesson in a test, from the rows in the server's database to the return
 * home. makeLearner() writes the learner's state while the game is shut, and startLesson() loads a
 * card and fills the shared lesson settings before LearningManager starts. From then on the
 * helpers read the running step from LearningManager and act by taps, waiting after each for the
 * game to catch up. answerStep() is the unit that answerQuestions() repeats, and playToResult()
 * builds on that.
 */
#include "support/JourneyLesson.h"

#include "content/HTTPDownloader.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "navigation/Popup_Loading.h"
#include "operations/Building.h"
#include "operations/UserCard.h"
#include "protocol/StudyBuilding.h"
#include "protocol/UserCard.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "support/Voice.h"
#include "tables/ContentsTable.h"
#include "tables/aids/TutoConversationInfo.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Null when no lesson runs, and also while a lesson has no step, so callers test the pointer
// before they use it.
LearningBase* currentStep() {
    return LearningManager::Exists() ? LearningManager::Instance().CurrentLearning() : nullptr;
}

// Looks from index StepCount to the end of the list for a step that is checked. With StepCount at
// 4 the first four steps are left out; past the end the rest is empty and the answer is false.
bool hasQuestionsLeft() {
    if (!LearningManager::Exists())
        return false;
    const auto& lesson = LearningManager::Instance();
    return std::ranges::any_of(lesson.LearningList.mid(lesson.StepCount), &LearningBase::Checking);
}

// Fetches in two stages: the server's answer gives the card's address, which the downloader then
// needs. Both callbacks write into locals of this function, so each request is waited for before
// the next line uses its result.
void loadCard(JourneyDriver& app, int index) {
    const QObject waiting;
    BasicCardInfoPtr cardInfo;
    const auto takeInfo = [&](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoAck>& answer) {
        cardInfo = answer->cardInfo.ptr();
    };
    Packet::UserCard::BasicCardInfoReq(MyAccount::CurrentContentsType(), index, {&waiting, takeInfo});
    app.waitUntil([&] { return cardInfo != nullptr; }, "the card's reference");

    std::shared_ptr<Card> card;
    HTTPDownloader::Instance().RequestCard(cardInfo->cardDBUrl, {&waiting, [&](const auto& loaded) { card = loaded; }});
    app.waitUntil([&] { return card != nullptr; }, "the card");
    LearningInfo::Instance().InitCard(card, cardInfo);
}

} // namespace

void signInAs(JourneyDriver& app, const LearnerSetup& learner) {
    makeLearner(app, learner);
    app.signIn(learner.arguments);
}

// The first sign-in creates the learner's row, which the statements below find by guid. The guid
// is read before quit(), while the account is still signed in.
void makeLearner(JourneyDriver& app, const LearnerSetup& learner) {
    app.signIn(learner.arguments);
    const QByteArray guid = MyAccount::UserGUID();
    app.quit();

    Server::Database& db = app.server.db();
    // An unset goldKeys leaves the column as it is, through coalesce. Course, combo and exp are
    // written in any case, so their defaults replace what the sign-in stored.
    db.run(
        "UPDATE learners SET course = ?, combo_count = ?, exp = ?, gold_keys = coalesce(?, gold_keys) WHERE guid = ?",
        learner.course, learner.combo, learner.exp, learner.goldKeys, guid);
    // The first sign-in may have fixed the seven-day plan on the course that it began in: begun here, it is this one's.
    db.run("DELETE FROM seven_days_course WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", guid);
    // Bit 0 marks a card as studied and bit 1 as reviewed. With studied = 3 and reviewed = 1, card
    // 1 gets 0b11 and cards 2 and 3 get 0b01. A reviewed count above studied adds no rows.
    for (int card = 1; card <= learner.studied; ++card) {
        db.run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, ? FROM learners"
               " WHERE guid = ?",
               learner.course, card, card <= learner.reviewed ? 0b11 : 0b01, guid);
    }
}

void serveGappedCards(JourneyDriver& app, ContentsType course, int first, int last, const QJsonObject& parts) {
    const QString folder = ContentsTable::GetContentsTypeString(course);
    if (folder.isEmpty())
        app.fail("the course's folder is not known");
    // Cards already held would otherwise be used in place of the records served below.
    HTTPDownloader::Instance().ClearCards();
    for (int card = first; card <= last; ++card) {
        QJsonObject record = parts;
        // Set after the copy, so the loop's number and course win over keys of the same name in
        // `parts`.
        record["cardIndex"] = card;
        record["contentsType"] = int(course);
        for (const QString language : {"English", "Korean"}) {
            // Card 5 in English goes to the course's folder under Cards/English/5.json; the Korean
            // path gets the same record.
            app.server.replace(QString("%1/Cards/%2/%3.json").arg(folder, language).arg(card),
                               QJsonDocument(record).toJson());
        }
    }
}

void passTheReadyPopupsPreview(JourneyDriver& app) {
    app.waitFor("Popup_ReadyLearning1");
    // The preview opens over the popup a moment later, and isShown() below looks just once.
    app.step(0.1);
    if (app.isShown("Popup_UGUI_Preview")) {
        while (app.isShown("bt_Next"))
            app.tap("bt_Next");
        app.tap("bt_Confirm");
    }
}

// Puts in place by hand what the popups would have set. The card comes first, because the review
// room's list is made from info.CardInfo, and LearningManager starts last, when the room is set
// up. The stage has no effect in a classroom.
void startLesson(JourneyDriver& app, const LessonSetup& lesson) {
    loadCard(app, lesson.card);
    auto& info = LearningInfo::Instance();
    auto& settings = ReadyLearningInfo::Instance();
    info.RoomType = BuildingInfo::Instance().LastEnterRoomType = lesson.room;
    info.ContinuousPlayCount = 0;

    if (lesson.room == RoomType::Classroom) {
        info.InitClassRoom();
    } else if (lesson.room == RoomType::ReviewRoom) {
        // The review consists of this one card.
        MyAccount::StudyCardItemList() = {info.CardInfo};
        settings.LastReviewRoomStudyProgressType = lesson.stage;
        info.InitLibraryRoom(lesson.stage);
    } else {
        BuildingInfo::Instance().LastEnterFriendRoomInfo = Packet::Building::buildingInfoAck()->friendRoomList->first();
        settings.FriendRoomStudyProgressType = lesson.stage;
        info.InitFriendRoom(info.IsObtainCard);
    }
    LearningManager::start();
    app.waitUntil([] { return currentStep() != nullptr; }, "the lesson");
}

void answerStep(JourneyDriver& app, bool right) {
    fillAnswer(app, right);
    // Taken after fillAnswer(), which may first have to wait for the question. The QPointer turns
    // null if the step is destroyed, and that counts as accepted too.
    const QPointer<LearningBase> question = currentStep();
    app.tap("bt_Check");
    if (right)
        app.waitUntil([&] { return !question || currentStep() != question; }, "the answer to be accepted");
    else
        app.waitFor("bt_Retry");
}

void retryStep(JourneyDriver& app) {
    app.waitFor("bt_Retry");
    // Gives the explanation time to show, since it decides which button takes the retry.
    app.step(0.05);
    app.tap(app.isShown("UICheckingExplanation") ? "bt_CloseExplanation" : "bt_Retry");
}

void answerQuestions(JourneyDriver& app) {
    // True while a right answer is in but its step is still the current one. Without this wait, a
    // step answered just before the call could be filled a second time.
    const auto isBeingAccepted = [] {
        LearningBase* step = currentStep();
        return step && step->Checking && step->IsCompleted && step->IsCorrect();
    };
    app.waitUntil(std::not_fn(isBeingAccepted), "the last answer to be accepted");
    while (hasQuestionsLeft())
        answerStep(app);
}

void playToResult(JourneyDriver& app) {
    // Without a microphone even an assessment can be skipped.
    Microphone::Instance().useNone();
    answerQuestions(app);
    // Having no current step counts as over, just as the result step does, so a lesson that ends
    // without a speaking step passes straight through.
    const auto isOver = [] { return !currentStep() || currentStep()->Step == StudyStepType::Result; };
    app.waitUntil([&] { return isOver() || app.isShown("UISpeaking/bt_Skip"); }, "the speaking step or the result");
    if (!isOver())
        app.tap("UISpeaking/bt_Skip");
    app.waitUntil(isOver, "the result");
}

// The result must show first, or hasLeft would be true at once, before there was anything to
// leave.
void returnHome(JourneyDriver& app) {
    app.waitFor("UIResult");
    // The back key works through the celebrations, and then leaves the lesson.
    const auto hasLeft = [&] {
        // The check itself presses the back key, again each time waitUntil() asks, until the
        // result is gone. It holds off while the loading popup is there.
        if (app.isShown("UIResult") && !Popup_Loading::Exists())
            app.back();
        return !app.isShown("UIResult");
    };
    app.waitUntil(hasLeft, "the lesson to be left");
    app.waitForHome();
}

void say(JourneyDriver& app, std::vector<float> sound) {
    // The sound has to be in place before the tap that starts the listening.
    Microphone::Instance().useSamples(std::move(sound), Signal::SpeechRate);
    app.tap("bt_Speaking");
}

// Follows the conversation's own order and passes over the lines that are not the learner's. A
// turn is known by its interpretation on the screen, so the text of an earlier turn does not set
// off the next line. `onTurn` runs when the hand shows, before any sound is given.
void sayTheLearnersLines(JourneyDriver& app, const std::function<void()>& onTurn) {
    for (const auto& line : LearningInfo::Instance().ChallengeConversationInfos) {
        if (!line->User)
            continue;
        app.waitUntil([&] { return app.isShown("t_userText") && app.showsText(line->Interpretation); }, "the turn");
        app.waitFor("sp_Hand");
        if (onTurn)
            onTurn();
        say(app, Voice::say(line->Sentence));
    }
}
