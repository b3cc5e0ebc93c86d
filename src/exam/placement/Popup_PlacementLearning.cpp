#include "exam/placement/Popup_PlacementLearning.h"

#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/InSight.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "net/ClientLog.h"
#include "operations/User.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr double FirstQuestionWait = 1.5;
constexpr double ButtonsLeaving = 0.3;
constexpr double ButtonsEntering = 0.5;
constexpr double ClickableAfter = 0.25;
constexpr std::array DefaultStartLevels{1, 4, 7, 9};

QString textOf(const char* pattern, int index) {
    return StringTable::GetString(format(pattern, index));
}

} // namespace

Popup_PlacementLearning::Popup_PlacementLearning() : m_iDontKnow(ExampleControl::Kind::Toggle, *this, this) {
    for (int index = 0; index < ButtonCount; ++index)
        m_tg_Examples.push_back(std::make_unique<ExampleControl>(ExampleControl::Kind::Toggle, *this, this));
}

Popup_PlacementLearning::~Popup_PlacementLearning() = default;

Popup_PlacementLearning* Popup_PlacementLearning::Create(int difficulty) {
    auto* popup = PopupCreator::CreatePopup<Popup_PlacementLearning>();
    popup->Init(difficulty);
    return popup;
}

int Popup_PlacementLearning::StartLevelFor(int buttonIndex) {
    const QString setting =
        RemoteConfigManager::Instance().GetStringValue(RemoteConfigManager::KeyType::START_LEVEL_TEST_DIFFICULTY);
    QList<int> levels;
    for (const auto& level : QJsonDocument::fromJson(setting.toUtf8()).array()) {
        if (level.isDouble())
            levels.append(level.toInt());
    }
    if (levels.isEmpty())
        levels = {DefaultStartLevels.begin(), DefaultStartLevels.end()};
    const int level = levels.at(std::clamp(buttonIndex, 0, int(levels.size()) - 1));
    return std::clamp(level, s_StartLevel, s_EndLevel);
}

void Popup_PlacementLearning::InitInstance() {
    // Outside the first-run tutorial the back key leaves the test.
    top()->Init(false, false, !isTutorial());
    m_isGuideShown = false;
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    connect(&Engine::instance(), &Engine::paused, this, [this] {
        if (m_timer.isRunning())
            m_absence.begin();
    });
    connect(&Engine::instance(), &Engine::resumed, this, &Popup_PlacementLearning::onResumed);
}

// A phone freezes the question's clock while the game is away, and its next second would stand for all that time:
// time enough to look the word up elsewhere. What the clock did not count is taken now, and a question whose time
// ran out meanwhile is one the learner did not know.
void Popup_PlacementLearning::onResumed() {
    const int away = m_absence.end();
    if (away != 0 && m_timer.isRunning())
        countDown(away);
}

void Popup_PlacementLearning::OnDestroy() {
    StopTimer();
    m_inputBlock.reset();
    // The music the test faded out comes back when the back key leaves it, which only a test outside the first-run
    // tutorial takes; the tutorial's own next step has the music as it needs it.
    if (!isTutorial())
        SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn);
}

QVariantList Popup_PlacementLearning::examples() const {
    return ObjectList(m_tg_Examples);
}

void Popup_PlacementLearning::Init(int startDifficulty) {
    AnalyticsManager::Instance().SetUserProperty("EngAbilityTestStartPoint", startDifficulty, true);
    m_QuestionCount =
        RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::LEVEL_TEXT_QUESTION_COUNT);
    PlacementGrades::Instance().startGrade = startDifficulty;

    m_result.hide();
    m_isPictureShown = false;
    m_CurrentDifficultyType = std::clamp(startDifficulty, s_StartLevel, s_EndLevel);
    m_RemainQuestionCount = m_QuestionCount;
    m_SuccessQuestions.clear();
    m_FailQuestions.clear();

    // A test begun again draws from fresh pools.
    m_QuestionData.clear();
    for (const Question& row : PlacementLearningTableInfo::GetAll())
        m_QuestionData[row->Difficulty].append(row);

    m_CurrentQuestion = GetQuestion(m_CurrentDifficultyType);
    m_RemainTime = m_CurrentQuestion ? m_CurrentQuestion->Duration : 0;
    SetTimer();
    m_isSpeakerShown = false;
    emit changed();
    m_test = PlayTest();
}

Popup_PlacementLearning::Question Popup_PlacementLearning::GetQuestion(int difficultyType) {
    int level = difficultyType;
    // The walk only visits levels 1 to 10: once those are empty, no question is left.
    const auto anyLeft = [this] {
        return std::ranges::any_of(m_QuestionData, [](const auto& pool) {
            return pool.first >= s_StartLevel && pool.first <= s_EndLevel && !pool.second.isEmpty();
        });
    };
    while (anyLeft()) {
        const auto pool = m_QuestionData.find(level);
        if (pool != m_QuestionData.end() && !pool->second.isEmpty())
            return pool->second.takeAt(Random::index(pool->second.size()));
        level = std::clamp(level + (Random::range(0, 2) == 0 ? -1 : 1), s_StartLevel, s_EndLevel);
    }
    return nullptr;
}

QStringList Popup_PlacementLearning::wrongAnswers(const QString& text) {
    QString joined = text;
    joined.remove('[').remove(']').replace(", ", "|||");
    QStringList pieces = joined.split(',');
    for (QString& piece : pieces)
        piece.replace("|||", ", ");
    return pieces;
}

QStringList Popup_PlacementLearning::answerList() const {
    const int index = m_CurrentQuestion->Index;
    QStringList answers{textOf("leveltest_question_correct_answer_{0}", index)};
    const QString wrong = textOf("leveltest_question_wrong_answer_{0}", index);
    if (wrong.startsWith("STR(")) {
        clientLog("배치고사 데이터 문제", ClientLogType::Critical);
        return answers;
    }
    return offeredAnswers(answers.first(), wrong);
}

QStringList Popup_PlacementLearning::offeredAnswers(const QString& right, const QString& wrongText) {
    // Only as many wrong answers as there are buttons are offered, so the right one always shows.
    return (QStringList{right} + wrongAnswers(wrongText)).mid(0, ButtonCount);
}

void Popup_PlacementLearning::blockInput(bool isBlocked) {
    if (isBlocked)
        m_inputBlock.emplace();
    else
        m_inputBlock.reset();
}

Routine Popup_PlacementLearning::PlayTest() {
    --m_RemainQuestionCount;
    blockInput(true);
    if (!m_CurrentQuestion || m_RemainQuestionCount < 0) {
        endTest();
        co_return;
    }
    m_activeStep = m_QuestionCount - m_RemainQuestionCount;
    m_isQuestion1Shown = false;
    m_isPictureShown = false;
    m_question0 = "Q. " + StringTable::GetString(m_CurrentQuestion->QuestionType);

    const QString& url = m_CurrentQuestion->URL;
    const bool isPicture = !url.isEmpty() && url.contains(".jpg");
    const bool isSound = !url.isEmpty() && url.contains(".mp3");
    m_isQuestion1Shown = !isPicture && !isSound;
    m_isSpeakerShown = false;
    // Only this question's own sound plays: the last one's is let go, and so is its download if that comes late.
    m_AudioClip.reset();
    m_sounds.drop();
    if (isPicture) {
        m_pictureUrl = url;
    } else if (isSound) {
        HTTPDownloader::Instance().RequestAudio(url, {this, m_sounds.latest([this](const AudioClipPtr& clip) {
                                                          m_AudioClip = clip;
                                                          if (!clip)
                                                              Popup_ToastMessage::showString("leveltest_sound_failed");
                                                          // A sound that comes after its question was put up plays
                                                          // as it would have then, for its clock is running.
                                                          else if (m_isSpeakerShown && !m_isGuideShown)
                                                              PlayQuestionSound();
                                                      })});
    } else {
        m_question1 = textOf("leveltest_question_text_{0}", m_CurrentQuestion->Index);
    }

    QStringList answers = answerList();
    LearningExtensions::Shuffle(answers);
    m_isClickable = false;
    const bool isFirst = m_RemainQuestionCount >= m_QuestionCount - 1;
    emit changed();
    m_buttons = animateButtons(answers, isFirst, isSound);

    co_await nextFrame();
    m_RemainTime = m_CurrentQuestion->Duration;
    SetTimer();
    StopTimer();
    m_isGuideShown = isFirst;
    emit changed();
    co_await seconds(isFirst ? FirstQuestionWait : 0);
    blockInput(false);
    if (!isFirst)
        m_timer = QuestionTimer();
}

Routine Popup_PlacementLearning::animateButtons(QStringList answers, bool isFirst, bool isSound) {
    if (!isFirst) {
        m_buttonsState = ButtonsState::Leaving;
        emit changed();
        co_await seconds(ButtonsLeaving);
    }
    for (int index = 0; index < ButtonCount; ++index) {
        ExampleControl& button = *m_tg_Examples.at(index);
        if (index < answers.size()) {
            button.Init(answers.at(index), false);
            button.OnClicked(false);
        } else {
            button.hide();
        }
    }
    m_iDontKnow.Init(StringTable::GetString("ui_text_leveltest_btn_idontknow"), false);
    m_iDontKnow.OnClicked(false);
    m_buttonsState = ButtonsState::Entering;
    ++m_buttonsRun;
    emit changed();
    co_await seconds(ButtonsEntering);
    m_isPictureShown = !m_pictureUrl.isEmpty() && m_CurrentQuestion && m_CurrentQuestion->URL.contains(".jpg");
    m_isSpeakerShown = isSound;
    if (isSound && !isFirst)
        PlayQuestionSound();
    emit changed();
    co_await seconds(ClickableAfter);
    m_isClickable = true;
    emit changed();
}

void Popup_PlacementLearning::OnClickCloseGuide() {
    m_isGuideShown = false;
    SetTimer();
    m_timer = QuestionTimer();
    if (m_CurrentQuestion && m_CurrentQuestion->URL.contains(".mp3"))
        PlayQuestionSound();
    emit changed();
}

Routine Popup_PlacementLearning::QuestionTimer() {
    do {
        co_await seconds(1);
        countDown(1);
    } while (m_RemainTime >= 1);
}

// Grading stops the question's clock.
void Popup_PlacementLearning::countDown(int seconds) {
    m_RemainTime -= seconds;
    SetTimer();
    if (m_RemainTime < 1)
        m_test = Grade({});
}

void Popup_PlacementLearning::SetTimer() {
    const int shown = std::max(m_RemainTime, 0);
    m_remainTimeText = format("{0:D2}:{1:D2}", shown / 60, shown % 60);
    emit changed();
}

void Popup_PlacementLearning::StopTimer() {
    m_timer.stop();
}

void Popup_PlacementLearning::OnSubmitExample(ExampleControl& button) {
    if (!m_isClickable || !m_CurrentQuestion)
        return;
    m_isClickable = false;
    m_test = Grade(&button == &m_iDontKnow ? QString() : button.answer().Answer);
}

Routine Popup_PlacementLearning::Grade(QString userAnswer) {
    StopTimer();
    // Answered, or out of time: the question's sound, if it is still on its way, no longer plays.
    m_sounds.drop();
    blockInput(true);
    m_isClickable = false;
    const int extraTime = RemoteConfigManager::Instance().GetIntValue(RemoteConfigManager::KeyType::TEST_EXTRA_TIME);
    const bool isRight = !userAnswer.isEmpty() &&
                         userAnswer == textOf("leveltest_question_correct_answer_{0}", m_CurrentQuestion->Index) &&
                         std::max(m_RemainTime, 0) >= extraTime;
    if (isRight) {
        m_SuccessQuestions.append(m_CurrentQuestion);
        m_CurrentDifficultyType = std::min(m_CurrentDifficultyType + 1, s_EndLevel);
    } else {
        m_FailQuestions.append(m_CurrentQuestion);
        m_CurrentDifficultyType = std::max(m_CurrentDifficultyType - 1, s_StartLevel);
    }
    co_await nextFrame();
    // One that ran out while the game was away, but still ran, is followed by the next only once the learner is back:
    // else each would run out in turn, unseen.
    co_await inSight();
    m_CurrentQuestion = GetQuestion(m_CurrentDifficultyType);
    // The next question keeps input blocked until it is ready, or the end gives it back.
    m_test = PlayTest();
}

void Popup_PlacementLearning::endTest() {
    SetResultGrade();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("EngAbilityLevel", s_ResultGrade());
    analytics.SetLogEventParameter("SuccessQCount", int(m_SuccessQuestions.size()));
    analytics.LogEvent("EngAbilityTest_Result", true, true, true, true);
    StopTimer();
    m_buttons.stop();
    m_isClickable = false;
    blockInput(false);
    emit changed();
    m_result.Init(PlacementLearningResultUI::Type::Grading);
}

int Popup_PlacementLearning::resultGrade(const QList<Question>& success, const QList<Question>& fail,
                                         int questionCount) {
    const auto ofLevelOne = [](const Question& q) { return q->Difficulty == 1; };
    if (!success.isEmpty() && success.size() >= questionCount)
        return success.last()->Difficulty;
    if (!success.isEmpty()) {
        const int highest =
            (*std::ranges::max_element(success, {}, &PlacementLearningTableInfo::Difficulty))->Difficulty;
        if (highest > 1)
            return highest;
        return std::ranges::count_if(fail, ofLevelOne) >= 2 ? 0 : 1;
    }
    if (!fail.isEmpty() && fail.last()->Difficulty >= 2)
        return fail.last()->Difficulty - 1;
    return 0;
}

void Popup_PlacementLearning::SetResultGrade() {
    const int grade = resultGrade(m_SuccessQuestions, m_FailQuestions, m_QuestionCount);
    PlacementGrades::Instance().resultGrade = grade;
    AnalyticsManager::Instance().SetUserProperty("EngAbilityTestLevel", grade, true);
    if (const auto account = MyAccount::AccountData())
        account->abilityTestLevel = grade;
    // The tutorial's survey tells the server the level with its other answers; a test taken from the catalogue tells
    // it here, or the next sign-in would bring back the level before. Only the level found: the survey's other
    // answers, its starting level among them, stay as the tutorial left them.
    if (!isTutorial()) {
        const QJsonObject levels{{"EndLevelTest", QString::number(grade)}};
        Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey, levels);
    }
}

void Popup_PlacementLearning::OnClickSpeaker() {
    PlayQuestionSound();
}

void Popup_PlacementLearning::PlayQuestionSound() {
    if (!m_AudioClip)
        return;
    m_isSpeakerOn = true;
    emit changed();
    SoundManager::Instance().PlaySFX(m_AudioClip, {.owner = this, .onEnd = {this, [this] {
                                                                                m_isSpeakerOn = false;
                                                                                emit changed();
                                                                            }}});
}
