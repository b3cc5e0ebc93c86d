#include "tutorial/runners/TutorialPlayMaker.h"

#include "content/WebRequest.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/SceneController.h"
#include "operations/Login.h"
#include "operations/User.h"
#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/GroupTestManager.h"
#include "tables/ContentsTable.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/sound/SoundController.h"

#include <QRegularExpression>

namespace {

/// Sends a request whose answer a routine waits for. The answer lands in a box of its own, which outlives a routine
/// that has ended before it came.
template <class Ack>
std::shared_ptr<std::shared_ptr<Ack>> ask(const QObject* owner, void (*send)(const Answer<Ack>&)) {
    auto answer = std::make_shared<std::shared_ptr<Ack>>();
    send({owner, [answer](const std::shared_ptr<Ack>& ack) { *answer = ack; }});
    return answer;
}

/// Whether the learner has studied all the cards that the tutorial teaches.
bool hasStudiedAll(const ThPacket::User::LastLoginContentsInfoAck& ack) {
    const auto& course = ack.contentsInfo;
    return course.isSet() && course->obtainCardInfo.isSet() &&
           *course->obtainCardInfo->studyCardCount >= TutorialController::Instance().ObtainableCount;
}

} // namespace

void TutorialPlayMaker::endWithTheSession() {
    // A sign-in that then finds the tutorial finished goes home as after a launch, not into a home that plays it.
    TutorialController::Instance().playTutorial = false;
    end();
}

void TutorialPlayMaker::Init() {
    if (isEnding())
        return;
    // The road back to the title ends this run: the sign-in there starts the tutorial afresh where the server has the
    // learner, as a launch does. A run left over would only be sent "NEXT" from whatever step it had reached, which
    // most steps ignore, and the title would stay.
    connect(&SceneController::Instance(), &SceneController::sessionEnded, this, &TutorialPlayMaker::endWithTheSession,
            Qt::UniqueConnection);
    if (Engine::scenes().activeSceneName() == "Start" && !SoundController::Instance().bgmAudioSource().isPlaying())
        SoundController::Instance().PlaySoundBGM(BGMType::Opening);
    TutorialController::Instance().playTutorial = true;
    if (!isPlaying() && !m_starting.isRunning()) {
        AnalyticsManager::Instance().LogFirstTimeExperience(FirstTimeLog::StartTutorial);
        m_starting = StartTutorialFSM();
    }
    userSurvey.clear();
    TutorialSurveyManager::Instance().ResetSurvey();
}

TutorialPlayMaker::~TutorialPlayMaker() {
    if (AnalyticsManager::Exists()) // not when the game ends
        AnalyticsManager::Instance().SetUserAccount();
}

void TutorialPlayMaker::SetInfo(const std::shared_ptr<BasicCardInfo>& cardInfo, const std::shared_ptr<Card>& card,
                                AnswerLevel answerLevel) {
    m_CardInfo = cardInfo;
    m_ContentsType = cardInfo ? *cardInfo->contentsType : ContentsType{};
    m_AnsweringType = ContentsTable::GetAnsweringType(m_ContentsType);
    m_CardType = ContentsTable::GetCardType(m_ContentsType);
    m_Card = card;
    m_AnswerLevel = answerLevel;
}

void TutorialPlayMaker::ClearInfo() {
    m_CardInfo.reset();
    m_Card.reset();
}

int TutorialPlayMaker::versionOf(const QString& graphName) {
    QString digits = graphName;
    digits.remove(QRegularExpression("[A-Za-z_]"));
    bool isNumber = false;
    const int version = digits.toInt(&isNumber);
    return isNumber ? version : 1;
}

QString TutorialPlayMaker::resumeStateOf(TutorialMarkingPointType point) {
    switch (point) {
    case TutorialMarkingPointType::AvatarCreateComplete: return "Survey_0";
    case TutorialMarkingPointType::LevelTestComplete:
    case TutorialMarkingPointType::ContentsEnterComplete:
    case TutorialMarkingPointType::SentenceLearningComplete:
    case TutorialMarkingPointType::VocaLearningComplete: return "GetCard";
    case TutorialMarkingPointType::ChallengeLearningComplete: return "CourseTypeChallengeQuiz";
    case TutorialMarkingPointType::ChallengeQuizComplete: return "SelectCourseType";
    default: return {};
    }
}

Routine TutorialPlayMaker::StartTutorialFSM() {
    Popup_UGUI_Spinner::Create(false);
    const bool isLive = AppConfig::Instance().ConnectType != PacketConst::ConnectType::Dev;
    WebRequest request(TableManager::cloudAddress(QString("LumoraEnglish%1/%2").arg(isLive ? "" : "_Dev", BundlePath)));
    co_await request.completion();
    Popup_UGUI_Spinner::Delete();

    auto& groups = GroupTestManager::Instance();
    QString name = groups.GetFileName("Tutorial");
    if (groups.GetGroupType("TutorialTypeABTest") == GroupTestGroupType::Apply)
        name += "2";
    std::shared_ptr<const GuideGraph> graph =
        request.isSuccess() ? GuideGraph::fromBundle(request.body(), name) : nullptr;
    if (!graph) {
        name = m_LocalDefalutName;
        graph = GuideGraph::builtIn(name);
    }
    const int version = versionOf(name);
    GuideGlobals::Instance().set("Version", version);
    AnalyticsManager::Instance().SetUserProperty(
        "Tutorial Group", enumName(static_cast<ThPacket::User::GroupTestGroupType>(groups.GetGroupType("Tutorial"))));
    // Where the learner left off comes from the server; a request that fails is tried again, after the learner's OK
    // where it keeps failing, and the tutorial begins only once its answer has come.
    QString state;
    auto& guides = TutorialController::Instance();
    if (version == 2) {
        guides.ObtainableCount = 1;
        const auto point = ask(this, &Packet::Login::TutorialMarkingPointInfoReq);
        co_await until([point] { return *point != nullptr; });
        state = resumeStateOf(*(*point)->markingPointType);
        // A point that leads to the card may have been recorded before its lesson was studied: one who already holds
        // the card that this version teaches goes on after the lesson rather than being taught a second as the first.
        if (state == "GetCard") {
            const auto course = ask(this, &Packet::User::LastLoginContentsInfoReq);
            co_await until([course] { return *course != nullptr; });
            if (hasStudiedAll(**course))
                state = "CourseTypeChallengeQuiz";
        }
    } else if (version == 1) {
        const bool isApplied =
            GroupTestManager::Instance().GetGroupType("TutorialLearningCardCount") == GroupTestGroupType::Apply;
        guides.ObtainableCount = AppConfig::isKoreanEdition() ? (isApplied ? 3 : 1) : 6;
        AnalyticsManager::Instance().SetUserProperty("Tutorial_obtainable_cardcount", guides.ObtainableCount);
        if (Engine::scenes().activeSceneName() == "Start") {
            const bool canResumeAtHome = graph->state(HomeResumeState) != nullptr;
            const auto course = ask(this, &Packet::User::LastLoginContentsInfoReq);
            co_await until([course] { return *course != nullptr; });
            if (const auto& info = (*course)->contentsInfo; info.isSet()) {
                MyAccount::SetCurrentContentsType(*info->contensType);
                // The avatar made before is the one that the tutorial saves.
                TutorialSurveyManager::Instance().AvatarPartsItems = MyAccount::EquipItems();
                // The server offers one card more for as long as the tutorial runs: one who has studied all that it
                // teaches does not go back to the course.
                state = hasStudiedAll(**course) && canResumeAtHome ? HomeResumeState : ResumeState;
            }
        }
    }
    if (!play(std::move(graph), state))
        TutorialController::Instance().playTutorial = false;
}
