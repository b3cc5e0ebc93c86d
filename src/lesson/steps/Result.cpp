/*
 * Settles a finished card: it takes the answer, updates the learner's card record and the
 * counters, decides whether another card follows, logs the outcome and hands the step to the
 * result screen. The order in Init matters, since the stop decision reads the updated record and
 * the screen reads that decision. The update flags in the answer, read through has, steer both the
 * record and the decision. A challenge leaves this path at once for ResultDialog, which sends in
 * or just shows the conversation's result. Much of the state is shared through singletons such as
 * LearningInfo and BuildingInfo.
 */
#include "lesson/steps/Result.h"

#include "core/UtilApp.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningTest.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/questions/LessonQuestions.h"
#include "model/HomeState.h"
#include "model/LevelRewards.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/InRoom.h"
#include "operations/Quiz.h"
#include "protocol/Answering.h"
#include "protocol/InRoom.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/GroupTestManager.h"
#include "tables/ContentsTable.h"
#include "tables/LevelUpTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"

namespace {

using Stage = CardAttributeFlag;
using Preference = UtilPlayerPrefs::Type;

constexpr int LastMenteeLevel = 5;
constexpr int FirstMentorLevel = 31;
/// How many of a new learner's cards the funnel follows.
constexpr int FunnelCards = 32;

// The room last entered, from BuildingInfo. Init, SetTitle and logResult use the RoomType of
// LearningInfo instead.
RoomType room() {
    return BuildingInfo::Instance().LastEnterRoomType;
}

// A lesson without a speaking step counts as not passed.
bool passedSpeaking() {
    LearningBase* speaking = LearningManager::Instance().findStep(StudyStepType::Speaking);
    return speaking && speaking->IsCorrect();
}

bool playedEveryStudyCard() {
    // With 5 cards this turns true at a count of 5. An empty list counts as played through.
    return LearningInfo::Instance().ContinuousPlayCount >= MyAccount::StudyCardItemList().size();
}

// Tutorial lessons only raise their own count, kept per account. In other lessons the total of
// mistakes rises by one at most, however often the sentence was answered wrongly.
void countLessonInPreferences() {
    if (isTutorial()) {
        const int cards = UtilPlayerPrefs::GetIntWithAccount(Preference::TutorialCardCount) + 1;
        UtilPlayerPrefs::SetIntWithAccount(Preference::TutorialCardCount, {}, cards);
        AnalyticsManager::Instance().SetUserProperty("TutorialCardCount", cards);
        return;
    }
    const LearningBase* sentence = LearningManager::Instance().findStep(StudyStepType::Sentence);
    if (sentence && sentence->AtLeastOnceIncorrect)
        UtilPlayerPrefs::SetInt(Preference::TotalIncorrectCount,
                                UtilPlayerPrefs::GetInt(Preference::TotalIncorrectCount) + 1);
}

// A new record goes both into the processor and onto the list of newly obtained cards; a known
// card is returned untouched, so it is not listed as new again.
UserCardItemPtr ensureCardRecord() {
    const auto& info = LearningInfo::Instance();
    if (auto known = UserCardProcessor::GetCardItem(info.ContentsType, info.cardIndex()))
        return known;
    auto record = std::make_shared<UserCardItem>(UserCardItem{.baseCardInfo = info.CardInfo});
    UserCardProcessor::InsertCard(record);
    MyAccount::NewOtainedCardItemList().append(info.CardInfo);
    return record;
}

/// A review over a range of cards resumes at the card that was played last.
void advanceReviewRange() {
    auto& settings = ReadyLearningInfo::Instance();
    const auto& info = LearningInfo::Instance();
    const auto lastReview = settings.LastReviewRoomStudyProgressType;
    const bool isFreeReview = lastReview == Stage::Study || lastReview == Stage::Bookmark;
    if (!isFreeReview || info.cardIndex() >= settings.s_FreeReviewEndIndex ||
        settings.PlayType == PlayerType::RandomPlay)
        return;

    const auto& cards = MyAccount::StudyCardItemList();
    // The course is compared too, since an index names a card only within its course.
    const auto played = std::ranges::find_if(cards, [&](const BasicCardInfoPtr& card) {
        return card->contentsType == info.ContentsType && card->cardIndex == info.cardIndex();
    });
    if (played != cards.end())
        settings.s_FreeReviewStartIndex = static_cast<int>(played - cards.begin());
}

/// Null for a learner who is neither a beginner nor an old hand.
QVariant mentoring(int level, int friendLevel) {
    // A level 3 learner with a level 40 friend gives "Mentee", and the reverse gives "Mentor".
    // Level 3 with a level 10 friend gives false. A learner at level 15 gives an invalid value,
    // and logResult then leaves the parameter out.
    if (level <= LastMenteeLevel)
        return friendLevel >= FirstMentorLevel ? QVariant("Mentee") : QVariant(false);
    if (level >= FirstMentorLevel)
        return friendLevel <= LastMenteeLevel ? QVariant("Mentor") : QVariant(false);
    return {};
}

} // namespace

bool Result::has(Update update) const {
    // Each update is the number of a bit. With a flag value of 5, binary 101, updates 0 and 2 are
    // set and 1 is not. A failed answer has no updates, whatever its bits say.
    return answer().success && ((answer().scoreUpdatedInfoFlag >> static_cast<int>(update)) & 1) != 0;
}

void Result::SetTitle() {
    const bool isAssessment = LearningInfo::Instance().RoomType == RoomType::Classroom &&
                              MyAccount::CurrentContentsStudyProgressType() == Stage::Assessment;
    const QString prefix = isAssessment ? StringTable::GetString("learning_assessment") : QString();
    LearningManager::Instance().SetTitle(prefix + StringTable::GetString(3382));
}

void Result::Init() {
    auto& info = LearningInfo::Instance();
    // A challenge skips the card record, the stop decision and this screen's own Init.
    if (info.IsChallenge)
        return ResultDialog();

    if (LearningTest::IsTest())
        m_answer =
            std::make_shared<Answer>(LearningTest::Instance().earnedResult(LearningManager::Instance().LearningList));
    else
        m_answer = Packet::Answering::answeringAck();
    // An empty answer takes the place of a missing one, so the code below can read answer()
    // without a null test.
    if (!m_answer)
        m_answer = std::make_shared<Answer>();
    showCard();
    countLessonInPreferences();
    // Must be read before updateCardRecord, which changes the stars and the speaking mark in the
    // same record. For a card without a record, badgesBefore stays as it was.
    if (const UserCardItemPtr record = UserCardProcessor::GetCardItem(info.ContentsType, info.cardIndex()))
        badgesBefore = {record->basicStars, record->listeningStars, record->passedSpeaking};
    if (answer().success) {
        updateCardRecord();
        BuildingInfo::Instance().AnswerComboCount = answer().answerComboCount;
    }
    // Comes after the record's update, because the decision asks whether every card is obtained,
    // and this card has to count.
    IsContinuous = !CheckStopQuiz();

    const bool repeats = ReadyLearningInfo::Instance().PlayType == PlayerType::repeat_on;
    // The count starts over only after CheckStopQuiz has used it. With 5 cards played of 5, the
    // review is first found to go round; the count then drops to 0, and continueReview takes the
    // first card again.
    if (info.RoomType == RoomType::ReviewRoom && repeats && playedEveryStudyCard())
        info.ContinuousPlayCount = 0;
    // May overrule the IsContinuous set above, so it has to come after it and before the screen is
    // filled.
    followFirstLessonGuide();
    logResult();
    advanceReviewRange();
    StartLearning();
    LearningManager::Instance().UIResult->Init(this);
}

void Result::showCard() const {
    ::UIQuestion& card = LearningManager::Instance().questions->card();
    card.Reset(true);
    card.setSpeakingSentence({});
    card.CardUI->ActiveSpeaker(true);
    if (LearningInfo::Instance().CardType == CardType::VOCA)
        card.showPronunciation();
    else
        card.pronunciation()->SetActive(false);
}

void Result::updateCardRecord() const {
    const auto& info = LearningInfo::Instance();
    // Fetched before the early return, so a card gets its record even when nothing more is written
    // to it.
    const UserCardItemPtr record = ensureCardRecord();
    const bool isReview = room() == RoomType::ReviewRoom;
    if (!isReview && !LearningManager::IsPlusCombo())
        return;

    // Only ever set here: a later lesson with failed speaking does not take the mark away.
    if (passedSpeaking())
        record->passedSpeaking = true;
    UserCardProcessor::UpdateCardStar(info.ContentsType, info.cardIndex(), answer().getStarMedal, StudyType::Basic);
    // A friend's card that is new to the learner is studied for the first time, whatever the room's stage.
    const bool isFirstStudy = room() == RoomType::FriendRoom && !info.IsObtainCard;
    UserCardProcessor::SetCardAttributeFlag(record, isFirstStudy ? Stage::Study : info.StudyProgressType, true);
    // A review adds the listening stars and ends here, so it neither resets NeedAction nor counts
    // a new card.
    if (isReview) {
        UserCardProcessor::UpdateCardStar(info.ContentsType, info.cardIndex(), answer().getListeningMedal,
                                          StudyType::Listening);
        return;
    }

    BuildingInfo::Instance().CardRoom.NeedAction = false;
    if (has(Update::NewCard))
        countNewCard();
}

void Result::countNewCard() const {
    const ContentsType course = LearningInfo::Instance().ContentsType;
    BuildingInfo::Instance().CardRoom.ObtainCardAllLevel = UserCardProcessor::IsObtaindAll(course, Stage::Study);
    auto& home = HomeFlags::Instance();
    // Joined with the earlier value, so a card that unlocks nothing does not clear an unlock still
    // waiting to be shown.
    home.SetUnlockAction(has(Update::RoomUnlocked) || home.IsUnlockAction, QuizFeedType::Battle);

    // Incremented first, so the total logged below includes this card.
    const int total = ++Street::Instance().TotalObtainCardCount;
    AnalyticsManager::Instance().SetUserProperty("Total Obtain Card", total);
    if (isTutorial())
        AnalyticsManager::Instance().SetUserProperty("Tutorial_offer_cardcount", total);

    const auto describe = [&] {
        AnalyticsManager::Instance().SetLogEventParameter("Contents Type",
                                                          ContentsTable::GetContentsTypeString(course));
        AnalyticsManager::Instance().SetLogEventParameter("Card No",
                                                          UserCardProcessor::GetObtainCardCount(course, Stage::Study));
        AnalyticsManager::Instance().SetLogEventParameter("Total Obtain Card", total);
    };
    // The parameters are set separately for each of the two events.
    describe();
    AnalyticsManager::Instance().LogLearning("Obtain Card", true, false);
    // The 32nd card is still reported, the 33rd is not.
    if (total <= FunnelCards) {
        describe();
        AnalyticsManager::Instance().LogFirstTimeExperience(FirstTimeLog::ObtainCards, total);
    }
}

// More than a question: it stores the stop type and may set NeedAction. True means stop, so Init
// negates it for IsContinuous.
bool Result::CheckStopQuiz() {
    QuizStopType = GetQuizStopType();
    if (QuizStopType == ::QuizStopType::NomoreCard || QuizStopType == ::QuizStopType::CollectedAll)
        BuildingInfo::Instance().CardRoom.NeedAction = true;
    return QuizStopType != ::QuizStopType::None;
}

// The first matching case wins, so the tutorial's cases come before those of the room.
QuizStopType Result::GetQuizStopType() const {
    using enum ::QuizStopType;
    const auto& info = LearningInfo::Instance();
    if (isTutorial() && UtilContents::IsChallenge(info.ContentsType)) {
        const bool testsAtOnce =
            GroupTestManager::Instance().GetGroupType("TutorialTypeABTest") == GroupTestGroupType::Apply;
        return testsAtOnce || has(Update::TestDue) ? Test : None;
    }
    // A tutorial card below the limit falls through to the room's rules.
    if (isTutorial() && info.cardIndex() >= TutorialController::Instance().ObtainableCount)
        return Test;
    // A friend room ends after one card, whatever the answer says.
    if (room() == RoomType::FriendRoom)
        return FriendsRoom;
    if (room() == RoomType::ReviewRoom && playedEveryStudyCard()) {
        const auto& settings = ReadyLearningInfo::Instance();
        // Repeating prevents the end of a review unless the review was opened from the popup on
        // the way to learning. A review with cards left does not enter this block and gets None
        // below.
        const bool goesRound = settings.PlayType == PlayerType::repeat_on && !settings.ReadyLearningPopupToLearning;
        return goesRound ? None : FinishedReview;
    }
    if (room() != RoomType::Classroom || !has(Update::NewCard))
        return None;
    // Asked before the due test, so a completed stage outranks a test that is due at the same
    // time.
    if (UserCardProcessor::IsObtaindAll(info.ContentsType, info.StudyProgressType))
        return info.StudyProgressType == Stage::Assessment ? CollectedAll : NomoreCard;
    // Relies on the order of the stages: a due test stops the lesson only in those before the
    // assessment.
    return has(Update::TestDue) && MyAccount::CurrentContentsStudyProgressType() < Stage::Assessment ? Test : None;
}

void Result::followFirstLessonGuide() {
    const bool isGuided =
        TutorialController::Instance().playFirstLearning && LearningInfo::Instance().RoomType == RoomType::Classroom;
    // The guide can end a lesson that would go on, but it cannot prolong one that stops.
    if (!isGuided || !IsContinuous)
        return;
    // No value leaves the decision alone. With 2 cards left the lesson goes on; with 0 it stops
    // and is marked as the end of the first lesson.
    if (const std::optional<int> cardsLeft = LessonGuides::get().countFirstLessonCard()) {
        IsContinuous = *cardsLeft > 0;
        endsFirstLesson = !IsContinuous;
    }
}

void Result::logResult() const {
    auto& analytics = AnalyticsManager::Instance();
    const auto& info = LearningInfo::Instance();
    const QString course = ContentsTable::GetContentsTypeString(info.ContentsType);
    // A tutorial lesson logs no result event, but the last course is still stored below.
    if (!isTutorial()) {
        analytics.SetLogEventParameter("Room Type", enumName(info.RoomType));
        analytics.SetLogEventParameter("Contents Type", course);
        analytics.SetLogEventParameter("Card No", info.cardIndex());
        analytics.SetLogEventParameter("Score", int{answer().takeAnsweringScore});
        analytics.SetLogEventParameter("Combo Count", *answer().answerComboCount);
        analytics.SetLogEventParameter("EXP", *answer().userExp);
        analytics.SetLogEventParameter("Fast Reply", answer().takeFastFriendBonusScore != 0);
        if (info.RoomType == RoomType::FriendRoom && info.StudyMember) {
            const QVariant role = mentoring(MyAccount::Level(), LevelUpTable::GetLevel(info.StudyMember->exp));
            if (role.isValid())
                analytics.SetLogEventParameter("Mentoring", role);
        }
        analytics.LogLearning("Result", true, false);
    }
    analytics.SetUserProperty("LastContentsType", course);
}

void Result::ResultDialog() {
    auto& manager = LearningManager::Instance();
    const auto& info = LearningInfo::Instance();
    // Input stays ignored until show runs, so every branch below has to end in show, directly or
    // as a callback.
    manager.SetIgnoreUI(true);
    const ConversationRecord conversation = manager.UISpeaking->endConversation();
    const bool isPass = passedSpeaking();

    using DialogAnswer = std::shared_ptr<ThPacket::InRoom::DialogRoomResultAck>;
    // The callbacks copy this, as it may run after the method has returned; manager and info can
    // be held by reference because they are singletons. Without an answer no experience is taken,
    // and the result is shown from the conversation alone.
    const auto show = [&manager, &info, isPass](const DialogAnswer& answer) {
        if (answer)
            MyAccount::takeEarnedExp(answer->userExp, answer->levelUp);
        manager.SetIgnoreUI(false);
        manager.UISpeaking->showChallengeResult(isPass, !answer, !answer || info.IsUserRole, answer);
    };

    if (LearningTest::IsTest()) {
        show(nullptr);
    } else if (info.IsChallengeTryBooked) {
        // With 10 cards to a quiz, index 40 gives unit 4, while index 5 gives 0 and is raised to
        // 1. The inner max keeps a quiz count of 0 from becoming a division by zero.
        const int unit = info.cardIndex() / std::max(1, ContentsTable::GetQuizCardCount(info.ContentsType));
        Packet::Quiz::QuizResultReq(std::max(unit, 1), conversation.score(), {this, [show] { show(nullptr); }});
    } else if (info.IsChallengeTest) {
        // A unit's conversation that opened no try, as one of another course than the learner's that the tutorial may
        // open, is played for practice and hands nothing in.
        show(nullptr);
    } else {
        Packet::InRoom::DialogRoomResultReq(info.ContentsType, info.ChallengeDifficulty, conversation.progress(isPass),
                                            conversation.score(), info.IsUserRole, {this, show});
    }
}
