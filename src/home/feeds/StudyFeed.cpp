#include "home/feeds/StudyFeed.h"

#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "courses/Entries.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/feeds/FeedHelpers.h"
#include "lesson/helpers/Grades.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "operations/InRoom.h"
#include "operations/Quest.h"
#include "operations/Quiz.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/StudyBuilding.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/progress/QuestTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/sound/SoundController.h"

using namespace FeedHelpers;
using MyAccount::CurrentContentsType;

namespace {

constexpr double QuestGuideDelay = 0.2;

bool haveAllCards(CardAttributeFlag stage) {
    return UserCardProcessor::IsObtaindAll(CurrentContentsType(), stage);
}

QuestInfoPtr quizQuest() {
    return BuildingManager::Instance().Info->quizQuestInfo.ptr();
}

QString questGuideText(const QString& guideName) {
    if (guideName == "GuideQuizPass")
        return StringTable::GetString("tab_5433");
    if (guideName == "GuideBattleRoomUnlock")
        return StringTable::GetString("tab_5431");
    if (guideName == "GuideQuizExp")
        return StringTable::GetString("tab_5426");
    if (guideName == "GuideQuizRetry")
        return StringTable::GetString("tab_5425");
    if (guideName == "GuideQuizStart")
        return StringTable::GetString(StudyFeed::isChallengeCourse() ? "ux_renewal_step_quiz_bubble_02" : "tab_5424");
    if (guideName == "GuideLibraryUnlock")
        return StringTable::GetString("tab_5437");
    return {};
}

int quizUnit() {
    return UserCardProcessor::StudiedUnit(CurrentContentsType());
}

/// Where a shortage of keys for another try is told from.
NotEnoughType retryOrigin() {
    return MyAccount::IsVoca() ? NotEnoughType::VocaJumpRetry : NotEnoughType::OXRetry;
}

/// Whether the learner can pay for another try; if not, it says so.
bool canPayForRetry() {
    if (MyAccount::GoldKey() >= CommonConfigTable::Exam().RetryGoldKey)
        return true;
    ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, retryOrigin());
    return false;
}

} // namespace

StudyFeed::StudyFeed(QObject* building) : BaseFeed(RoomType::Classroom, building) {}

bool StudyFeed::offersQuizOf(int unit) const {
    return m_view == View::Quiz && quizUnit() == unit;
}

bool StudyFeed::NeedAction() {
    return BuildingInfo::Instance().CardRoom.NeedAction;
}

bool StudyFeed::isChallengeCourse() {
    return UtilContents::IsChallenge(CurrentContentsType());
}

int StudyFeed::cardIndex() const {
    return m_CardInfo ? *m_CardInfo->cardIndex : 0;
}

void StudyFeed::Init(const BasicCardInfoPtr& cardInfo) {
    using enum CardAttributeFlag;
    m_CardInfo = cardInfo;
    m_isCardShown = false;
    m_offersKeptTry = false;
    if (haveAllCards(Assessment) || haveAllCards(Review2))
        showFinalTest();
    else if (const QuestInfoPtr quest = quizQuest())
        showQuiz(quest);
    else if (!haveAllCards(Study) && !haveAllCards(Review1))
        showNextCard();
    else
        leave();

    const bool isInTutorial =
        isTutorial() && UtilPlayerPrefs::GetIntWithAccount(UtilPlayerPrefs::Type::PlayedExam) == 0;
    setResident(isInTutorial ? "Nilo" : "Teacher");
    BuildingInfo::Instance().CardRoom.NeedAction = false;
    emit changed();
}

void StudyFeed::showFinalTest() {
    m_view = View::FinalTest;
    if (haveAllCards(CardAttributeFlag::Assessment)) {
        m_progress = 1;
        m_progressText = "100%";
        if (MyAccount::CheckFirstOpen(CardAttributeFlag::Max, true))
            showGuideTalk(this, StringTable::GetString("npc_conv_final_complete_desc"));
        return;
    }
    const int passed = UserCardProcessor::GetObtainCardCount(CurrentContentsType(), CardAttributeFlag::Assessment);
    m_progress = qreal(passed) / std::max(ContentsTable::GetTotalCardCount(CurrentContentsType()), 1);
    m_progressText = format("{0:N1}%", m_progress * 100);
    if (MyAccount::CheckFirstOpen(CardAttributeFlag::Assessment, true))
        showGuideTalk(this, StringTable::GetString("npc_conv_final_open_desc"));
}

void StudyFeed::showQuiz(const QuestInfoPtr& info) {
    m_view = View::Quiz;
    const auto quest = QuestTable::GetQuest(info->questIndex);
    if (!quest) {
        clientLog(format("Quest is NULL : {0}", *info->questIndex), ClientLogType::Critical);
        return;
    }
    m_isRetry = quest->completeType != QuestCompleteType::Quiz_Start;
    // A try that the device kept goes on for nothing.
    m_offersKeptTry = OpenUnitTry::resumableQuiz().has_value();
    const bool isPaid = quest->completeType == QuestCompleteType::Quiz_Exp && !m_offersKeptTry;
    m_retryPrice = isPaid ? CommonConfigTable::Exam().RetryGoldKey : 0;
    if (!isFirstRun())
        ShowQuestGuide(*info, QuestGuideDelay);
}

void StudyFeed::showNextCard() {
    m_view = View::NextCard;
    if (NeedAction() && std::exchange(BuildingInfo::Instance().CardRoom.QuizPass, false))
        showGuideTalk(this, StringTable::GetString(isChallengeCourse() ? "pass_challengecourse_quiz" : "tab_5433"));
    InitCard();
}

void StudyFeed::leave() {
    if (haveAllCards(CardAttributeFlag::Review1))
        MyAccount::CheckFirstOpen(CardAttributeFlag::Review2, true);
    else if (MyAccount::CheckFirstOpen(CardAttributeFlag::Review1, true))
        showGuideTalk(this, StringTable::GetString("npc_conv_review1_open_desc"));
    removeFromBuilding();
}

void StudyFeed::InitCard() {
    if (!m_CardInfo)
        return;
    const auto show = [this](const HTTPDownloader::CardPtr& card) {
        if (!card)
            return;
        m_card.Init(m_CardInfo, card, true, false);
        m_card.ActiveSpeaker(false);
        m_isCardShown = true;
        emit changed();
    };
    HTTPDownloader::Instance().CheckURL(m_CardInfo->cardDBUrl);
    HTTPDownloader::Instance().RequestCard(m_CardInfo->cardDBUrl, {this, show});
}

void StudyFeed::ShowQuestGuide(QuestInfo& info, double delayTime) {
    if (!info.newQuest)
        return;
    info.newQuest = false;
    Packet::Quest::NewQuestOpenNtf(info.questIndex);
    const auto quest = QuestTable::GetQuest(info.questIndex);
    if (quest && quest->guidePopupTiming == QuestTable::GuidePopupTiming::New && !quest->guideTableName.isEmpty())
        ShowQuestGuide(quest->guideTableName, delayTime);
}

Routine StudyFeed::ShowQuestGuide(QString guideName, double delayTime) {
    const InputBlock block;
    co_await seconds(delayTime);
    if (guideName == "GuideQuizStart" && isChallengeCourse())
        AnalyticsManager::Instance().logUserAction("Challenge_Quiz_Ready", {{"type", "challenge"}});
    showGuideTalk(this, questGuideText(guideName));
    co_await seconds(1);
}

void StudyFeed::OnClickStart() {
    enter({this, &StudyFeed::OnStudy});
}

void StudyFeed::OnStudy() {
    Packet::InRoom::ClassRoomInfoReq(
        {this, [this, asked = AskedFrom()](const auto& ack) { takeClassroom(ack, asked); }});
}

void StudyFeed::takeClassroom(const std::shared_ptr<ThPacket::InRoom::ClassRoomInfoAck>& ack, const AskedFrom& asked) {
    if (!ack || !ack->cardInfo) {
        quitOverBrokenAnswer("ClassRoomInfoReq Error - ClassRoomInfoAck 이 정상적이지 않음.");
    } else if (ack->cardInfo->contentsType != CurrentContentsType()) {
        clientLog(format("ClassRoomInfoReq Error - Contents Type 일치하지 않음. ack : {0} / cur : {1}",
                         enumName(*ack->cardInfo->contentsType), enumName(CurrentContentsType())),
                  ClientLogType::Warning);
    } else if (!asked.isLeft()) {
        // The ready screen keeps nothing of the answer, and opens nowhere once the learner has gone on.
        LessonEntry::get().openClassroom(ack);
    }
}

void StudyFeed::startDirectly() {
    if (m_view == View::NextCard)
        OnStudy();
    else if (m_view == View::Quiz && !m_isRetry)
        OnClickQuiz();
}

void StudyFeed::enterFromElsewhere() {
    // The quiz's own button checks and takes what a retry costs, or says that the keys are too few.
    if (m_view == View::Quiz)
        OnClickQuiz();
    else
        OnClickStart();
}

void StudyFeed::OnClickQuiz() {
    if (isChallengeCourse()) {
        openConversationQuiz();
        return;
    }
    const QuestInfoPtr info = quizQuest();
    const auto quest = info ? QuestTable::GetQuest(info->questIndex) : nullptr;
    if (!quest)
        return;
    if (const auto open = OpenUnitTry::resumableQuiz()) {
        resumeQuiz(*open);
        return;
    }
    if (m_offersKeptTry) {
        // The button offered the kept try for nothing, and it has been let go since, as the unit's game found it
        // finished on another device: the learner is told why before a new try is offered at its price.
        Popup_ToastMessage::showString("exam_try_ended_elsewhere");
        Init(m_CardInfo);
        return;
    }
    const int unit = quizUnit();
    if (Packet::Quiz::refusesTryWhileHandingIn(unit))
        return;
    const bool isRetry = quest->completeType == QuestCompleteType::Quiz_Exp;
    if (isRetry && !canPayForRetry())
        return;

    // The try is paid for as it begins, so it begins only once its cards are here.
    const QList<BasicCardInfoPtr> cards = LearningExtensions::GetQuizCards(CurrentContentsType());
    showClearSpinner();
    fetchCards(this, cards, [this, cards, unit, isRetry](const QList<std::shared_ptr<Card>>& downloaded) {
        if (isRetry)
            MyAccount::SetGoldKey(MyAccount::GoldKey() - CommonConfigTable::Exam().RetryGoldKey);
        ExamEntry::Exam exam{.isQuest = true};
        setRange(exam, cards);
        // Home's music plays on until the server lets the try begin, so that a refused one leaves it playing.
        Packet::Quiz::QuizInfoReq(
            unit, 0,
            {this,
             [downloaded, exam] {
                 SoundController::Instance().StopAllBGM();
                 openExamOn(downloaded, exam);
             }},
            ShopExtensions::GoldKeysRefusal(this, retryOrigin(), [] { Popup_UGUI_Spinner::Delete(); }));
    });
}

void StudyFeed::resumeQuiz(const OpenUnitTry& open) {
    showClearSpinner();
    const auto resume = [this, open](bool isOpen) {
        if (!isOpen) {
            // The server has taken a result of this unit since the try was kept, from another device: this one is
            // over, and the quiz is offered again at its price. A try begun there and still open reads as this one.
            OpenUnitTry::clear(OpenUnitTry::Slot::Quiz, open.course);
            Popup_UGUI_Spinner::Delete();
            Popup_ToastMessage::showString("exam_try_ended_elsewhere");
            Init(m_CardInfo);
            return;
        }
        const QList<BasicCardInfoPtr> unitCards = LearningExtensions::GetQuizCards(CurrentContentsType());
        const bool isPaperHeld = std::ranges::any_of(open.cards, [](int card) {
            return UserCardProcessor::GetBasicCardInfo(CurrentContentsType(), card) != nullptr;
        });
        const auto shown = [this, course = open.course, isHeld = isPaperHeld || !unitCards.isEmpty()](bool isShown) {
            Popup_UGUI_Spinner::Delete();
            // Home's music plays on until the paper shows, as for an ordinary try.
            if (isShown) {
                SoundController::Instance().StopAllBGM();
                return;
            }
            // A download that failed leaves the try kept, to go on for nothing at the next tap. Only when the course
            // holds none of its cards nor of the unit's is it let go, so that the next tap begins an ordinary try
            // instead of failing for ever.
            if (!isHeld)
                OpenUnitTry::clear(OpenUnitTry::Slot::Quiz, course);
            Popup_ToastMessage::showString("exam_cards_failed");
            Init(m_CardInfo);
        };
        ExamEntry::get().resumeExam(open, unitCards, {this, shown});
    };
    Packet::Quiz::QuizTryOpenReq(open.unit, open.tries, {this, resume});
}

void StudyFeed::openConversationQuiz() {
    const int studied = studiedCardCount();
    const int unitSize = std::max(ContentsTable::GetQuizCardCount(CurrentContentsType()), 1);
    const bool endsUnit = studied % unitSize == 0;
    ConversationEntry::get().openQuiz(CurrentContentsType(),
                                      endsUnit ? studied : unitSize * std::max(studied / unitSize, 1));
    if (!endsUnit) {
        clientLog(format("챌린지코스 퀴즈시점인데 획득카드랑 퀴즈카운트랑 안맞음. {0}, {1}", studied, unitSize),
                  ClientLogType::Error);
    }
}

void StudyFeed::OnClickReview() {
    const auto open = [] {
        LessonEntry::get().openReviewSettings(CurrentContentsType(),
                                              LearningExtensions::GetQuizCards(CurrentContentsType()));
    };
    Packet::InRoom::ReviewRoomInfoReq({this, open});
}
