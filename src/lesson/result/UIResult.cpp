// Filling the result screen and playing it out. UIResultActions.cpp answers its buttons.

#include "lesson/result/UIResult.h"

#include "content/HTTPDownloader.h"
#include "core/AppConfig.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "lesson/bars/LearningStepControl.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonHeader.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "lesson/result/ResultPorts.h"
#include "lesson/steps/Result.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/Ranking.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "profile/rewards/Popup_UGUI_Reward.h"
#include "protocol/Answering.h"
#include "protocol/Ranking.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/GroupTestManager.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int ContinueText = 1029;
constexpr int StopText = 1031;
/// Every tenth result or so frees the cards' pictures.
constexpr int CacheClearingOdds = 10;

// The direction, in seconds.
constexpr double CardSoundDelay = 0.02;
// The waits add up. Without a reveal the buttons come after 1 + 1.25 + 0.25 = 2.5 seconds, with
// one after 1 + 1.25 + 0.75 = 3, plus a frame.
constexpr double BeforeBars = 1;
/// The view's bars wait as long.
constexpr double BarDelay = 1;
constexpr double BeforeReveal = 1.25;
constexpr double RevealTime = 0.75;
constexpr double WithoutReveal = 0.25;
constexpr double AfterButtons = 0.5;
constexpr double RevealLingering = 1;
constexpr double BonusInterval = 0.5;
constexpr double FanfareDelay = 0.75;

// Uses the first explanation alone, one line for each entry of its content, and falls back on the
// word's meaning if the card has none.
QString tipsOf(const Card& card) {
    if (card.explanations.isEmpty())
        return card.vocaInterpret;
    return card.explanations.first().content.toVariant().toStringList().join('\n');
}

// A step kind that is missing from the map would get an empty title key, so a new skill needs an
// entry here.
QVariantMap describe(const ResultScores::Skill& skill) {
    const QMap<StudyStepType, QString> titleKeys{{StudyStepType::Voca, "word"},
                                                 {StudyStepType::Sentence, "sentence"},
                                                 {StudyStepType::Listening, "step_listening"},
                                                 {StudyStepType::Speaking, "speaking"}};
    return {{"name", enumName(skill.step)},
            {"titleKey", titleKeys[skill.step]},
            {"own", skill.own},
            {"average", skill.average}};
}

} // namespace

UIResult::UIResult(LearningManager& manager) : UILearningBase(&manager), m_manager(manager) {
    connect(manager.questions, &LessonQuestions::resultSoundWanted, this, &UIResult::OnClickSound);
    // Leaving the screen by any route changes its active state, so the clean-up hangs on that
    // signal and not on the buttons.
    connect(this, &UIResult::activeChanged, this, [this] {
        if (!IsActive())
            onHidden();
    });
}

UIResult::~UIResult() {
    stopVoice();
    // A hidden screen has already stopped its sounds in onHidden. When the program ends, the sound
    // manager may be gone before this object, hence the check.
    if (IsActive() && SoundManager::Exists())
        SoundManager::Instance().StopSFX();
}

// Valid only after Init has set Learning, which must be the Result step, because the cast isn't
// checked.
Result& UIResult::step() const {
    return static_cast<Result&>(*Learning);
}

UIQuestion& UIResult::card() const {
    return m_manager.questions->card();
}

// The order matters: summarize fills m_summary and m_skills, which the badges and the direction
// read afterwards.
void UIResult::Init(LearningBase* learning) {
    const auto& info = LearningInfo::Instance();
    if (Random::index(CacheClearingOdds) == 0)
        HTTPDownloader::Instance().ClearCardTextures();
    // A challenge stops here, with Learning, the summary and the timer left as they were.
    if (info.IsChallenge)
        return;

    Learning = learning;
    summarize();
    showStoredBadges();
    showCardsLeft();
    card().CardUI->Bookmark()->Init(info.ContentsType, info.cardIndex());
    m_explanation->Init(info.Card, false);
    m_qna->Init(*step().answer().memoCount, *step().answer().questionCount);
    m_nextGroup->Hide();
    m_recommendation->Hide();
    // Clears what an earlier result may have left shown, before the view is told to read the flags
    // again.
    m_isRevealShown = m_areButtonsShown = m_isStopShown = m_isExplanationShown = false;
    emit changed();

    m_manager.Header->setCloseShown(false);
    m_manager.SetIgnoreUI(false);
    m_manager.UISpeaking->InitTooltip();
    m_manager.UISpeaking->SetActive(false);
    UILearningBase::Init(learning);

    m_Timer = after(this, CardSoundDelay, [this] { OnClickSound(); });
    // This is a coroutine and isn't awaited, so the message below doesn't wait for the direction
    // to end.
    PlayResultDirection();
    // A lesson run as a test gives no message about an unsaved result.
    if (!step().answer().success && !LearningTest::IsTest())
        Popup_ToastMessage::showString("result_not_saved");
}

// Gathers what the view shows into one value and announces it with a single signal once it is
// complete.
void UIResult::summarize() {
    const Card& card = *LearningInfo::Instance().Card;
    const auto& answer = step().answer();
    const bool isWordOnly = UtilContents::IsOnlyVoca(card.contentsType);
    m_skills = ResultScores::skills(m_manager.LearningList, answer, isWordOnly);
    QVariantList skills;
    for (const ResultScores::Skill& skill : std::as_const(m_skills))
        skills.append(describe(skill));

    // A voice can be replayed only outside the tutorial, and if there was a speaking step that
    // left a recording. The end of the first lesson is treated like a due quiz when the button's
    // text is chosen.
    m_summary = {
        .headline = isWordOnly ? card.vocabulary : StringExtension::RemoveSlash(card.sentence),
        .interpretation = card.sentenceInterpret,
        .vocabulary = card.vocabulary,
        .tips = tipsOf(card),
        .isWordOnly = isWordOnly,
        .isPictureCard = ContentsTable::GetCardType(card.contentsType) == CardType::Image,
        .isExplained = !isWordOnly && !card.explanations.isEmpty(),
        .hasVoice =
            !isTutorial() && m_manager.findStep(StudyStepType::Speaking) && m_manager.UISpeaking->attempt().recording,
        .score = answer.takeAnsweringScore,
        // An answer that was not saved brings no combo: the learner's own stands as the lesson left it.
        .combo = answer.success ? int{answer.answerComboCount} : BuildingInfo::Instance().AnswerComboCount,
        .exp = answer.takeUserExp,
        .isExpDoubled = answer.expDoubleEvent,
        .skills = skills,
        .continueText = GetStopQuizReason(step().endsFirstLesson ? QuizStopType::Test : step().QuizStopType),
    };
    emit filled();
}

// Shows the badges as they were before this lesson, so that startCounting can play the newly won
// ones in. It reads isWordOnly and therefore needs summarize to have run.
void UIResult::showStoredBadges() {
    const Result::Badges& badges = step().badgesBefore;
    m_badges->Init(badges.basicStars, badges.listeningStars, badges.passedSpeaking);
    if (m_summary.isWordOnly)
        m_badges->HideListeningBadge();
}

void UIResult::showCardsLeft() {
    const auto& info = LearningInfo::Instance();
    // The count makes sense only in a review room working through one stage of a course that isn't
    // a challenge. In other cases, or when the lesson stops here, the field is cleared.
    const bool isStagedReview = info.RoomType == RoomType::ReviewRoom &&
                                info.StudyProgressType != CardAttributeFlag::Study &&
                                !UtilContents::IsChallenge(info.ContentsType);
    if (isStagedReview && step().QuizStopType == QuizStopType::None)
        m_cardsLeft->Init(UserCardProcessor::GetRemainCardCount(info.ContentsType, info.StudyProgressType));
    else
        m_cardsLeft->Clear();
}

// The badges and the gauge run routines of their own, so stopping those of this object isn't
// enough. Without this, pending sounds and steps of the direction would go on behind the next
// screen.
void UIResult::onHidden() {
    stopVoice();
    stopRoutines(this);
    stopRoutines(m_badges);
    stopRoutines(m_gauge);
    SoundManager::Instance().StopSFX();
}

// A due quiz has no case of its own and takes the default stop text.
QString UIResult::GetStopQuizReason(QuizStopType stopType) {
    switch (stopType) {
    case QuizStopType::None: return StringTable::GetString(ContinueText);
    case QuizStopType::FriendsRoom: return StringTable::GetString("selectcard");
    case QuizStopType::FinishedReview: return StringTable::GetString("finishedreview");
    default: return StringTable::GetString(StopText);
    }
}

// Asked once when the buttons appear and again when the bubbles are due. Both answers decide about
// the same bubbles: the first starts the loading, the second shows them.
bool UIResult::IsShowRecommendCourse() {
    const auto& info = LearningInfo::Instance();
    const GroupTestGroupType group = GroupTestManager::Instance().GetGroupType("Recommend_Course_Popup_ABTest");
    return group != GroupTestGroupType::Unapplied && info.RoomType == RoomType::Classroom &&
           info.SpeakingAnswerLevel == AnswerLevel::Level1 && !isTutorial() &&
           AppConfig::Instance().CountryType == CountryType::Korea;
}

// The direction

Routine UIResult::PlayResultDirection() {
    // Everything up to the first wait belongs to the opening: the counters start, popups are
    // queued and the tutorial is logged.
    startCounting();
    ShowNotification();
    logTutorialChallenge();
    co_await seconds(BeforeBars);

    emit barsStarted();
    // Runs beside the direction and doesn't delay it. The sound loops, but its maximum duration
    // ends it along with the bars.
    after(this, BarDelay, [this] {
        SoundManager::Instance().PlaySFX(
            "Counting_3", {.loop = true, .maxDuration = ResultScores::countingTime(m_skills), .owner = this});
    });
    co_await nextFrame();
    co_await seconds(BeforeReveal);

    // The tutorial always has the reveal. Otherwise it takes a new card, and fast mode turned off.
    m_isRevealShown = isTutorial() || (step().has(Result::Update::NewCard) && !MyAccount::IsFastMode());
    emit changed();
    if (m_isRevealShown)
        SoundManager::Instance().PlaySFX("SE_6_New");
    co_await seconds(m_isRevealShown ? RevealTime : WithoutReveal);

    showButtons();
    // With a reveal this waits 0.5 + 1 = 1.5 seconds, which keeps the reveal up while the buttons
    // are already there.
    co_await seconds(AfterButtons + (m_isRevealShown ? RevealLingering : 0));

    m_isRevealShown = false;
    emit changed();
    if (IsShowRecommendCourse()) {
        // showButtons started loading the next card at least half a second ago. If it still hasn't
        // arrived, this bubble stays hidden.
        m_nextGroup->Show(step().QuizStopType);
        m_recommendation->Init();
    }
}

void UIResult::startCounting() {
    const auto& answer = step().answer();
    LearningBase* speaking = m_manager.findStep(StudyStepType::Speaking);
    card().PlayTurnOverCard();
    // The speaking badge needs a saved answer and a speaking step that was passed. The pointer is
    // tested before it is used, as a lesson may have no such step.
    m_badges->Play(answer.getStarMedal, answer.getListeningMedal, answer.success && speaking && speaking->IsCorrect(),
                   true);
    emit directionStarted();
    InitBonusScore();

    m_gauge->Init(MyAccount::Exp(), answer.takeUserExp);
    // Set before the slider starts, so that its end can't be missed.
    m_gauge->onFinishedSlider = {this, [this] { FinalScore(); }};
    m_gauge->StartSlider();
    // The loop has no time limit. It plays until FinalScore stops it through this handle, or until
    // the screen is hidden.
    sfxAudioSource = SoundManager::Instance().PlaySFX("SE_20_ ScoringCounting_LOOP", {.loop = true, .owner = this});
}

void UIResult::showButtons() {
    if (!LearningTest::IsTest())
        m_manager.StepBar->NextStep();
    const bool recommends = IsShowRecommendCourse();
    // Only a screen that will show the bubble loads the next card.
    if (recommends)
        m_nextGroup->Init(step().QuizStopType);

    // Where stopping is possible, there is just one way to do it: the header's close button if
    // courses are recommended, otherwise the screen's own stop button.
    const bool mayStop = !isTutorial() && step().IsContinuous;
    m_manager.Header->setCloseShown(mayStop && recommends);
    m_isStopShown = mayStop && !recommends;
    m_areButtonsShown = true;
    emit changed();
}

// Announces the bonuses one by one with their positions, so the third comes one second after the
// first. Without a bonus it ends at once.
Routine UIResult::InitBonusScore() {
    const QStringList texts = ResultScores::bonusTexts(step().answer());
    for (int position = 0; position < texts.size(); ++position) {
        emit bonusWon(texts[position], position);
        co_await seconds(BonusInterval);
    }
}

// Called when the gauge has finished. The counting loop must stop first, because the same handle
// then takes the fanfare.
void UIResult::FinalScore() {
    SoundManager::Instance().StopSFXObject(sfxAudioSource);
    after(this, FanfareDelay, [this] { sfxAudioSource = SoundManager::Instance().PlaySFX("Fanfare"); });
}

// The popups

bool UIResult::isLevelUpDue() const {
    return step().answer().levelUp && !isTutorial() && !TutorialController::Instance().playFirstLearning_FriendRoom;
}

// The member is tested before its tier is read, as there may be none. An equal tier isn't due, so
// a tier that ShowNotification has stored doesn't count as new again.
bool UIResult::isTierDue() const {
    const MemberItemPtr member = MyAccount::Member();
    return !TutorialController::Instance().playFirstLearning && member &&
           *member->tierIndex < *step().answer().cardTierIndex;
}

// Learning is null until the first Init, and the other checks read the step through it, so it has
// to be tested first.
bool UIResult::CheckNotification() const {
    return Learning && (isLevelUpDue() || step().has(Result::Update::RankChanged) || isTierDue());
}

// The level popup is queued before the tier popup. The rank comes with a server reply, so its
// place among them isn't fixed.
void UIResult::ShowNotification() {
    if (isLevelUpDue())
        PopupCreator::CreateSequencePopup<Popup_UGUI_LevelUp>();

    if (step().has(Result::Update::RankChanged)) {
        const auto announce = [](const std::shared_ptr<ThPacket::Ranking::ChangedRoomScoreRankingAck>& ranks) {
            // A reply without another member means there is nobody to show as overtaken.
            if (ranks && ranks->otherMemberItem)
                FriendResults::get().queueNewRank(ranks);
        };
        Packet::Ranking::ChangedRoomScoreRankingReq({this, announce});
    }

    if (!isTutorial() && isTierDue()) {
        // The lambda keeps its own copy of the tier, so the popup doesn't depend on the step's
        // answer when its turn comes.
        const quint8 tier = step().answer().cardTierIndex;
        // Stored at once, which makes isTierDue false from here on and keeps the same tier from
        // being celebrated twice.
        MyAccount::Member()->tierIndex = tier;
        const auto celebrate = [tier] { Popup_UGUI_Reward::Create()->Init(tier); };
        PopupCreator::CreateSequencePopup<Popup_UGUI_Reward>({}, {this, celebrate});
    }
}

// Logs only a tutorial lesson on a challenge card. It needs m_skills, so summarize must have run.
void UIResult::logTutorialChallenge() const {
    const auto& info = LearningInfo::Instance();
    if (!isTutorial() || !UtilContents::IsChallenge(info.Card->contentsType))
        return;

    // Turns a score back into points, 0.85 into 85. A skill that the lesson didn't have gives 0.
    const auto points = [this](StudyStepType kind) { return int(ResultScores::ownScore(m_skills, kind) * 100); };
    const SpeakingAttempt attempt = m_manager.UISpeaking->attempt();
    QVariantMap parameters{{"CardIndex", info.cardIndex()},
                           {"SentencePoint", points(StudyStepType::Sentence)},
                           {"SpeakingPoint", points(StudyStepType::Speaking)},
                           {"SkipSpeaking", attempt.isSkipped},
                           {"RepeatCount", 0}};
    // These entries are added only if the lesson had a sentence step.
    if (const LearningBase* sentence = m_manager.findStep(StudyStepType::Sentence)) {
        parameters["IsPassed"] = sentence->AtLeastOnceIncorrect;
        parameters["Hint1Count"] = sentence->HintCount;
    }
    if (const LearningBase* speaking = m_manager.findStep(StudyStepType::Speaking)) {
        // The first playing isn't a repeat: three playings are logged as 2, and none as 0 rather
        // than -1. Without a speaking step the 0 set above stays.
        parameters["RepeatCount"] = std::max(speaking->RepeatSoundCount - 1, 0);
        parameters["retrySpeakingCount"] = attempt.triedCount;
    }
    AnalyticsManager::Instance().logUserAction("Challenge_Result_of_learning", parameters);
}
