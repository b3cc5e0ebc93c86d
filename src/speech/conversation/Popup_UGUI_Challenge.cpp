/*
 * Runs a conversation challenge from its preparation to its result, as one popup in two modes set
 * by ChallengeMode::isStart. Before the conversation the options decide how the lines are shown;
 * afterwards the same list shows the lines with their result. Starting leads through the level-up
 * box, the booking of a try where one is due, and a fade into the lesson scene. What the lesson
 * and the later result popup share, such as role, difficulty, lines and the booked try, lies in
 * LearningInfo, not in the popup.
 */
#include "speech/conversation/Popup_UGUI_Challenge.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningScene.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/ReadyLearningInfo.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quest.h"
#include "operations/Quiz.h"
#include "protocol/Answering.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"
#include "ui/widgets/motion/Fade.h"

namespace {

constexpr double FadeLength = 0.5;

/// A challenge is a review that consists of speaking alone.
void setUpLesson(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo) {
    // Both singletons must be set before the learning level loads. The listening and sentence
    // parts are switched off, which leaves speaking at Level1.
    auto& settings = ReadyLearningInfo::Instance();
    settings.ReadyLearningPopupToLearning = false;
    settings.IsListening = false;
    settings.IsSentence = false;
    settings.SentenceLevel = AnswerLevel::Level1;
    settings.IsSpeaking = true;
    settings.SpeakingLevel = AnswerLevel::Level1;
    settings.PlayType = PlayerType::repeat_off;
    BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;

    auto& lesson = LearningInfo::Instance();
    lesson.RoomType = RoomType::ReviewRoom;
    lesson.ContinuousPlayCount = 0;
    lesson.InitCard(card, cardInfo);
    lesson.InitLibraryRoom(CardAttributeFlag::Study);
    lesson.IsChallenge = true;
}

} // namespace

Popup_UGUI_Challenge::Popup_UGUI_Challenge() {
    // The signal is what fills the list in preparation: prepare() itself only clears the rows and
    // sets up the options.
    connect(&m_options, &ChallengeOptionUI::chosen, this, &Popup_UGUI_Challenge::RefreshItems);
}

void Popup_UGUI_Challenge::Create(ContentsType contentsType, int cardIndex, const ChallengeMode& mode,
                                  const PopupBaseImpl* from) {
    // Where the learner asked from is noted now, before the requests go out, and compared when the
    // card arrives.
    const auto open = [mode, asked = AskedFrom(from)](const BasicCardInfoPtr& cardInfo,
                                                      const std::shared_ptr<Card>& card) {
        if (!card || asked.isLeft())
            return;
        PopupCreator::CreatePopup<Popup_UGUI_Challenge>()->Init(cardInfo, card, mode);
        ConversationNeighbours::get().advanceTutorial();
    };
    Conversation::fetchCard(contentsType, cardIndex, {&PopupBaseManager::Instance(), open});
}

void Popup_UGUI_Challenge::Init(BasicCardInfoPtr basicCardInfo, std::shared_ptr<Card> card, const ChallengeMode& mode) {
    m_BasicCardInfo = std::move(basicCardInfo);
    m_Card = std::move(card);
    m_mode = mode;
    m_courseName = UtilContents::GetContentsName(m_Card->contentsType);
    auto& lesson = LearningInfo::Instance();
    lesson.IsChallengeTest = mode.isTest;
    lesson.IsChallengeTryQuiz = mode.tryQuiz;
    if (mode.isTest)
        lesson.SpeedType = SpeedType::origin;

    const ConversationLines lines = Conversation::linesOf(*m_Card);
    m_options.setRoleNames(Conversation::roleName(lines, true), Conversation::roleName(lines, false));
    // The title bar is set up once, even if Init() runs again on this popup. At the start of the
    // tutorial the exchange is not reached, so the flag stays false and a later Init() can still
    // add the bar.
    if (!(mode.isStart && isTutorial()) && !std::exchange(m_hasTitleBar, true))
        top()->Init(true, false, true);
    if (mode.isStart) {
        // Must be stored before prepare(), since RefreshItems() reads the lines from there. A
        // result leaves the stored lines as the start set them.
        lesson.ChallengeConversationInfos = lines;
        prepare();
    } else {
        m_result.Init(m_lines, mode.resultInfo);
    }
    if (LearningManager::Exists())
        LearningManager::Instance().SetIgnoreUI(false);
    // Comes after the result's Init(), because the log reads its scores and total.
    logOpening();
    emit changed();
}

void Popup_UGUI_Challenge::prepare() {
    m_lines.clear();
    if (m_mode.isTest)
        return m_options.Init(0, 1);
    const int highest = ChallengeOptionUI::highestDifficulty(MyAccount::DialogRoomProgressInfo());
    const int wanted = ChallengeOptionUI::SelectedDifficulty();
    // A negative selection means none was made and gives the highest difficulty; any other is
    // capped by it. With a highest of 2, a selection of -1 gives 2, 3 gives 2 and 0 stays 0.
    m_options.Init(wanted < 0 ? highest : std::min(wanted, highest), highest);
}

void Popup_UGUI_Challenge::RefreshItems() {
    // Playback and selection refer to the rows as they were, so both end before the rows are set
    // up anew.
    m_lines.stop();
    m_lines.select(-1);
    const ConversationLines& lines = LearningInfo::Instance().ChallengeConversationInfos;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Rows are reused and only missing ones added: with 3 rows and 5 lines, 3 are set again
        // and 2 appended. Surplus rows are not removed here; prepare() clears the list for a new
        // conversation.
        ConversationItemControl& item = i < m_lines.items().size() ? *m_lines.items()[i] : m_lines.append();
        item.Init(lines[i], m_options.IsShowSentence(), false, true);
    }
}

bool Popup_UGUI_Challenge::areOptionsShown() const {
    return m_mode.isStart && !isTutorial();
}

bool Popup_UGUI_Challenge::isStartShown() const {
    // In the tutorial the button shows only before the conversation. Elsewhere it is hidden only
    // for a unit's conversation that was passed, which leaves the final conversation open to
    // repeat.
    return isTutorial() ? m_mode.isStart : !(m_mode.isTest && m_mode.isPassed);
}

bool Popup_UGUI_Challenge::isListenShown() const {
    return !(isTutorial() && m_mode.isStart);
}

void Popup_UGUI_Challenge::OnClickListening() {
    if (m_lines.IsPlayDialog())
        return m_lines.stop();
    const bool hasVoice = std::ranges::any_of(m_lines.items(), &ConversationItemControl::hasSavedRecording);
    m_lines.playAll(false);
    logAction("VRRoom_Conversation_Listen_All", {{"ExistVoice", hasVoice}});
}

void Popup_UGUI_Challenge::OnClickRetry() {
    // A result left before its gauge has filled celebrates the new level on the way.
    Conversation::celebrateThen(m_result.answer(), {this, &Popup_UGUI_Challenge::startConversation});
}

void Popup_UGUI_Challenge::startConversation() {
    // A unit's conversation is a try at the unit, which the server opens as it starts. Whether it is one is settled
    // here, once: its result hands in the try that was opened, and nothing if none was.
    const bool booksTry = triesUnit();
    // Refused before anything is logged or changed, so the popup stays as it was and the learner
    // can press again.
    if (booksTry && Packet::Quiz::refusesTryWhileHandingIn(unit()))
        return;
    auto& lesson = LearningInfo::Instance();
    logAction("VRRoom_Conversation_Start",
              {{"RoleName", m_options.roleName(lesson.IsUserRole)}, {"IsRetry", !m_mode.isStart}});
    // Written at every start, so the mark of an earlier try cannot carry over to a conversation
    // played for practice. OnClickClose() reads it when the result is left.
    lesson.IsChallengeTryBooked = booksTry;
    // A booked try enters the lesson from the request's callback, so the conversation does not
    // begin before that has run. Practice enters at once.
    if (booksTry)
        Packet::Quiz::QuizInfoReq(unit(), 0, {this, [this] { enterLesson(); }});
    else
        enterLesson();
}

void Popup_UGUI_Challenge::enterLesson() {
    m_lines.stop();
    setUpLesson(m_Card, m_BasicCardInfo);
    // Set before the fade begins, because blocksBackKey() holds the back key for as long as this
    // is true.
    m_isEntering = true;
    const auto load = [this] {
        m_isEntering = false;
        // Cleared before the level loads, so that OnDestroy() does not fade the music in over the
        // lesson.
        m_restoresMusic = false;
        LoadLevelController::LoadLevelLearning();
        // This quest counts conversations started in the other role, so the learner's usual role
        // reports nothing.
        if (!LearningInfo::Instance().IsUserRole)
            Packet::Quest::UpdateQuestProgressValueNtf(QuestCompleteType::SevenDays_VRStudyRoomChangeRule);
    };
    Fade::Instance().FadeOut(FadeLength, 0, {this, load});
}

void Popup_UGUI_Challenge::OnClickClose() {
    // The order of the checks matters. A close first ends the playback; outside the learning scene
    // it then closes the popup as usual; in the tutorial it moves that on. Only after these does
    // it choose between a new preparation and the way back to the building.
    if (stopsPlayingInstead())
        return;
    if (Engine::scenes().activeSceneName() != LearningScene::Name)
        return PopupBaseImpl::OnClickClose();
    if (isTutorial())
        return ConversationNeighbours::get().advanceTutorial();

    // A result not reached from the quiz button leads back to the preparation of the same card.
    // Only isTest is passed on: isStart falls back to true, and the pass and the answer are
    // dropped.
    if (!m_mode.isStart && !m_mode.tryQuiz) {
        keepBackKey();
        Create(m_Card->contentsType, m_Card->cardIndex, {.isTest = m_mode.isTest});
        return;
    }
    // Only a try that the server took passes the unit; a conversation played for practice passes nothing.
    if (!m_mode.isStart && m_mode.isPassed && LearningInfo::Instance().IsChallengeTryBooked) {
        // Set before celebrateThen(), which loads the building at once when there is no box to
        // show.
        CardRoom& classroom = BuildingInfo::Instance().CardRoom;
        classroom.QuizPass = true;
        classroom.NeedAction = true;
    }
    Conversation::celebrateThen(m_result.answer(), {this, [] { LoadLevelController::LoadLevelBuilding(); }});
}

bool Popup_UGUI_Challenge::triesUnit() const {
    // The server opens a try at a unit of the learner's own course only.
    return m_mode.isTest && m_Card->contentsType == MyAccount::CurrentContentsType();
}

int Popup_UGUI_Challenge::unit() const {
    // The card that ends a unit has an index divisible by the unit size: card 15 with units of 5
    // is unit 3. The lower bound of 1 prevents a division by zero for a course without quiz cards.
    return m_Card->cardIndex / std::max(ContentsTable::GetQuizCardCount(m_Card->contentsType), 1);
}

QString Popup_UGUI_Challenge::analyticsType() const {
    // The tutorial comes first, so its conversations are logged as such whether or not they are a
    // unit's.
    if (isTutorial())
        return "tutorial";
    return m_mode.isTest ? "quiz" : "challenge";
}

void Popup_UGUI_Challenge::logOpening() const {
    QVariantMap parameters{{"type", analyticsType()},
                           {"contentsType", ContentsTable::GetContentsTypeString(m_Card->contentsType)}};
    // Preparation logs just the type and the course, since there are no scores yet.
    if (m_mode.isStart)
        return AnalyticsManager::Instance().logUserAction("VRRoom_Conversation_Ready", parameters);

    QStringList scores;
    for (const int score : m_result.Scores)
        scores.append(QString::number(score));
    const auto& lesson = LearningInfo::Instance();
    const bool isFinal = m_Card->cardIndex == Conversation::FinalCard;
    // Difficulty and step count from 0 inside the program and from 1 in the log, so step 0 is
    // logged as 1, also when no lesson stands at a line.
    parameters.insert(QVariantMap{{"IsPassed", m_mode.isPassed},
                                  {"difficulty", lesson.ChallengeDifficulty + 1},
                                  {"Scores", scores.isEmpty() ? QString("none") : scores.join(',')},
                                  {"TotalScore", m_result.TotalScore},
                                  {"Role", lesson.IsUserRole},
                                  {"Step", Conversation::reachedStep() + 1},
                                  {"CardIndex", m_Card->cardIndex},
                                  {"Conversation", isFinal ? QString("Final") : "Quiz" + QString::number(unit())}});
    AnalyticsManager::Instance().logUserAction("VRRoom_Conversation_Result", parameters);
}

void Popup_UGUI_Challenge::logAction(const QString& event, QVariantMap parameters) const {
    const auto& lesson = LearningInfo::Instance();
    // Adds the common values to the caller's own; for a key given in both, the common value wins.
    parameters.insert(QVariantMap{{"type", analyticsType()},
                                  {"ContentsType", ContentsTable::GetContentsTypeString(m_Card->contentsType)},
                                  {"difficulty", lesson.ChallengeDifficulty + 1},
                                  {"Role", lesson.IsUserRole}});
    AnalyticsManager::Instance().logUserAction(event, parameters);
}
