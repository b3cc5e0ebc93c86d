// Building one card's lesson.

#include "content/HTTPDownloader.h"
#include "content/RawImage.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/bars/LearningOptionControl.h"
#include "lesson/bars/LearningStepControl.h"
#include "lesson/checking/AnswerCombo.h"
#include "lesson/checking/UIChecking.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningScene.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonHeader.h"
#include "lesson/engine/LessonPlan.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/effects/HintTextBoxTimer.h"
#include "lesson/questions/steps/Listening.h"
#include "lesson/questions/steps/Sentence.h"
#include "lesson/questions/steps/Voca.h"
#include "lesson/result/UIResult.h"
#include "lesson/steps/Checking.h"
#include "lesson/steps/Preview.h"
#include "lesson/steps/Result.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Answering.h"
#include "operations/InRoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/widgets/motion/Fade.h"

namespace {

constexpr double FadeDelay = 0.1;
constexpr double FadeTime = 0.7;

// The main feature follows the room, but the review notice follows the kind that LessonPlan works
// out, so the two are decided separately.
void noteRoom(LearningInfo& info) {
    if (info.RoomType == RoomType::Classroom) {
        MyAccount::LastMainFeature() = FunctionType::PlayStudy;
    } else if (info.RoomType == RoomType::ReviewRoom) {
        MyAccount::LastMainFeature() = FunctionType::PlayReview;
    } else if (info.RoomType == RoomType::FriendRoom) {
        MyAccount::LastMainFeature() = FunctionType::PlayFriendsRoom;
        info.FriendRoomContinuity = UtilPlayerPrefs::GetInt(UtilPlayerPrefs::Type::FriendRoomContinuity, 1) == 1;
    }

    if (LessonPlan::kindOf(info) == LessonPlan::Kind::Review) {
        const auto lastReview = ReadyLearningInfo::Instance().LastReviewRoomStudyProgressType;
        // The flag is true only if the last review room stage was Study.
        Packet::InRoom::ReviewStartNtf(info.ContentsType, lastReview == CardAttributeFlag::Study);
    }
}

} // namespace

void LearningManager::InitInstance() {
    Header = new LessonHeader(this);
    StepBar = new LearningStepControl(this);
    Option = new LearningOptionControl(this);
    Combo = new AnswerCombo(this);
    questions = new LessonQuestions(*this);
    questions->setParent(this);
    CheckingPanel = new UIChecking(*this);
    UISpeaking = SpeakingLesson::get().createScreen(*this);
    UIResult = new ::UIResult(*this);

    // The count is read when the signal arrives, so with 4 right answers so far the combo
    // celebrates 5.
    connect(questions, &LessonQuestions::answeredRight, Combo, [this] { Combo->celebrate(AnswerCombo::count() + 1); });
    connect(questions, &LessonQuestions::progressed, Option, [this] { Option->hintTextBoxTimer->StartTimer(); });
}

// A showing scene already has its manager, which can build the next card in place. Otherwise the
// scene is loaded and no manager is asked for here.
void LearningManager::start() {
    if (Engine::scenes().activeSceneName() == LearningScene::Name)
        Instance().Init();
    else
        LoadLevelController::LoadLevelLearning();
}

void LearningManager::Init() {
    auto& info = LearningInfo::Instance();
    // The header comes before the check for a card because a tutorial may put its own card into
    // LearningInfo there. The reference above then sees that card. Until the check, code must cope
    // with having none, as cardIndex() does by giving 0.
    prepareHeader();
    if (!info.Card)
        return LoadLevelController::LoadLevelBuilding();

    Option->setRecordingShown(false);
    Option->Hide();
    UISpeaking->InitTooltip();
    SetIgnoreUI(false);
    // Registering removes the earlier entry first, so running Init() for card after card does not
    // pile up back key actions.
    listenToBackKey();

    AskedStudyQuestion = false;
    CheckIncorrectCount = 0;
    // Leaving before the result puts the combo back to this count, so it must be taken before the
    // lesson has any answers.
    StartComboCount = AnswerCombo::count();
    Combo->setCount(StartComboCount);
    ++info.ContinuousPlayCount;
    CreateKeyVoca();

    // The old steps must go before buildSteps(): discarding takes the steps found among the
    // manager's children, and would take new ones as well.
    discardSteps();
    EnableUI(false);
    noteRoom(info);
    // The result shows this card's answer only: a lesson with no question to answer has none.
    Packet::Answering::setAnsweringAck(nullptr);
    buildSteps();
    IsInitialized = true;
    questionCard()->Reset(true);
    questions->card().setSpeakingSentence({});

    fadeIn();
    PopupBaseManager::ClearAll();
    if (info.CardType == CardType::Image) {
        if (info.CardInfo) {
            // The routine is kept so that the destructor can stop it. A card taught twice adds two
            // routines but one picture address, which is forgotten once at the end.
            m_picturePreloads.append(HTTPDownloader::Instance().RequestImage(info.CardInfo->cardImageUrl, nullptr));
            if (!m_cardPictures.contains(info.CardInfo->cardImageUrl))
                m_cardPictures.append(info.CardInfo->cardImageUrl);
        }
    } else if (CardUIControl* cardView = questions->card().CardUI) {
        // The last card's word would otherwise show while this one fades in.
        cardView->setVocabulary({});
    }
}

void LearningManager::prepareHeader() {
    const auto& info = LearningInfo::Instance();
    const auto& guides = TutorialController::Instance();
    const bool isTutorialLesson = isTutorial() && !guides.IsChallengeQuiz;
    const bool isPlainStudy = !isTutorial() && !guides.IsChallengeQuiz && info.RoomType == RoomType::Classroom &&
                              info.StudyProgressType == CardAttributeFlag::Study;
    // The unit size turns the card's index into a place within its unit. With units of 10, card 23
    // gives (23 - 1) % 10 + 1 = 3 and card 20 gives 10, not 0. A size of 0 shows no range, which
    // also avoids dividing by zero.
    const int unitSize = ContentsTable::GetQuizCardCount(info.ContentsType);

    Header->hideCardRange();
    if (isTutorialLesson)
        Tutorial();
    else if (isPlainStudy && unitSize > 0)
        Header->SetCardRange((info.cardIndex() - 1) % unitSize + 1, unitSize);

    const bool isHeldByGuide = guides.playFirstLearning_FriendRoom && !LessonGuides::get().allowsLeaving();
    // One reason is enough to hide the close button: a tutorial lesson, a guide that forbids
    // leaving, a test or a challenge.
    Header->setCloseShown(!isTutorialLesson && !isHeldByGuide && !LearningTest::IsTest() && !info.IsChallenge);
    // Name and number are read after Tutorial(), which may have changed the card.
    Header->setCard(UtilContents::GetContentsName(info.ContentsType),
                    info.IsChallenge ? QString() : "No." + QString::number(info.cardIndex()));
}

void LearningManager::Tutorial() {
    auto& info = LearningInfo::Instance();
    const LessonGuides::TutorialLesson lesson = LessonGuides::get().tutorialLesson();
    // Without a card of its own, the tutorial teaches the one already set. InitCard() also renews
    // the contents type, which the analytics below read.
    if (lesson.card)
        info.InitCard(lesson.card, lesson.cardInfo);

    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Contents Type", ContentsTable::GetContentsTypeString(info.ContentsType));
    analytics.LogFirstTimeExperience(FirstTimeLog::StartLearning);
    if (info.IsChallenge)
        return;

    if (lesson.showsCardRange) {
        // The index is not wrapped into a unit here, unlike in plain study. The total is the quiz
        // size for challenge contents and the obtainable count for the rest.
        Header->SetCardRange(info.cardIndex(), UtilContents::IsChallenge(info.ContentsType)
                                                   ? ContentsTable::GetQuizCardCount(info.ContentsType)
                                                   : TutorialController::Instance().ObtainableCount);
    }
    analytics.logUserAction("Challenge_start_of_learning", {{"CardIndex", info.cardIndex()}});
}

// Finds the hint chunk for word contents and leaves it empty for others. The card's own key
// vocabulary wins. Init() has already made sure that there is a card.
void LearningManager::CreateKeyVoca() {
    const auto& info = LearningInfo::Instance();
    HintVoca.clear();
    if (!UtilContents::IsVoca(info.ContentsType))
        return;

    const Card& card = *info.Card;
    HintVoca = card.keyVocabulary;
    const QStringList chunks = LearningExtensions::CreateCorrectUserAnswer(card, AnswerLevel::Level1, false);
    // The check for no chunks must stay ahead of the pick below, which is evaluated even when a
    // chunk matches.
    if (!HintVoca.isEmpty() || chunks.isEmpty())
        return;
    HintVoca = StringExtension::ToExampleText(chunks.filter(card.vocabulary).value(0, Random::pick(chunks)));
}

void LearningManager::discardSteps() {
    // One of them may be the caller.
    for (LearningBase* step : findChildren<LearningBase*>(Qt::FindDirectChildrenOnly)) {
        // The step lives on until the frame ends, so its routines are stopped now to keep them
        // from acting on the new lesson.
        stopRoutines(step);
        destroyAtFrameEnd(step);
    }
    LearningList.clear();
    StepCount = 0;
}

// Turns the plan into the step list, in the plan's order. A question gets its own checking step,
// which is handed to it and kept out of the list, so StepCount moves from one planned step to the
// next. discardSteps() still finds the checking steps, as they are children of the manager.
void LearningManager::buildSteps() {
    for (const PlannedStep& plan : LessonPlan::steps(LearningInfo::Instance())) {
        LearningBase* checking = nullptr;
        if (plan.isQuestion()) {
            checking = CreateLearning<Checking>();
            checking->Setting(StudyStepType::Checking, InputType::None, plan.answering, false, false);
        }
        // A kind for which no step is made is left out of the list.
        if (LearningBase* step = createStep(plan)) {
            LearningList.append(step->Setting(plan.step, plan.input, plan.answering, plan.isMainStep(), plan.isStepFlag,
                                              checking, plan.data));
        }
    }
    // Counted once the list is full, because the bar has a place only for flagged steps: five
    // steps with three flagged give 3. NextStep() moves the bar by the same flag.
    StepBar->Init(static_cast<int>(std::ranges::count(LearningList, true, &LearningBase::IsStepFlag)));
    // The plan must yield at least one step. The title is set now because the step's own Init()
    // waits for the fade.
    CurrentLearning()->SetTitle();
}

LearningBase* LearningManager::createStep(const PlannedStep& plan) {
    switch (plan.step) {
    case StudyStepType::Preview: return CreateLearning<Preview>();
    case StudyStepType::Voca: return CreateLearning<Voca>();
    case StudyStepType::Sentence: return CreateLearning<Sentence>();
    case StudyStepType::Listening: return CreateLearning<Listening>();
    case StudyStepType::Speaking: return SpeakingLesson::get().createStep(*this);
    // Any kind not named above becomes a result step, so a new kind needs its own case.
    default: return CreateLearning<Result>();
    }
}

// Needs the list built, since it takes the first step from it. That step starts after 0.1 + 0.7 =
// 0.8, when the fade is over and has been removed.
void LearningManager::fadeIn() {
    LearningBase* first = CurrentLearning();
    Fade::Instance().FadeIn(FadeTime, FadeDelay);
    after(first, FadeDelay + FadeTime, [first] {
        Fade::Destroy();
        first->Init();
    });
}
