/*
 * Fills a game room's row on Home and opens its game when the learner taps it. Init stores the
 * kind of game first, then prepares extra content for two kinds only: the contest's course of the
 * week and the dialog room's three gauges. Taps all go through OnClickChallenge. The exam and the
 * contest ask the server first and go on from its answer, while the other kinds need no answer.
 */
#include "home/feeds/QuizFeed.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "core/Random.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/feeds/FeedHelpers.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "protocol/StudyBuilding.h"
#include "services/remote/RemoteConfigManager.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupBaseManager.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace FeedHelpers;
using MyAccount::CurrentContentsType;

namespace {

constexpr int DefaultQuestionCount = 20;
constexpr int FullStep = 100;
// Stands in for the progress of a closed step, so that it differs from an open step still at 0.
constexpr int LockedStep = -1;

/// The character who lives in each kind of room.
constexpr std::array Residents{"Host", "Fox", "Robot1", "Professor", "Owl", "Mia"};

// A setting of {"room": 30} gives 30; broken JSON, a missing key or a value that is no number
// gives the default of 20. Zero and negative numbers come through as they are, and ReadyForExam
// bounds them.
int examQuestionCount() {
    const QString setting =
        RemoteConfigManager::Instance().GetStringValue(RemoteConfigManager::KeyType::PT_QUESTION_COUNT);
    return QJsonDocument::fromJson(setting.toUtf8()).object().value("room").toInt(DefaultQuestionCount);
}

} // namespace

QuizFeed::QuizFeed(QObject* building) : BaseFeed(RoomType::OXQuiz, building) {}

bool QuizFeed::isEnglishEdition() {
    return AppConfig::Instance().AppType == LanguageType::English;
}

void QuizFeed::Init(Type type) {
    m_Type = type;
    setRoomType(type == Type::Battle ? RoomType::Battle : RoomType::OXQuiz);
    // The enum's value is the index, so King, at 4, gets "Owl". A kind without an entry would make
    // at() throw.
    setResident(Residents.at(static_cast<size_t>(type)));
    if (type == Type::King)
        InitKing();
    else if (type == Type::Challenge)
        InitDialogRoom();
    // The members are written directly, so bindings read them again only at this signal.
    emit changed();
}

void QuizFeed::InitKing() {
    const auto& week = BuildingManager::Instance().Info->quizQuizRoomInfo;
    m_thisWeekCourse = week ? format(StringTable::GetString("zentor_this_weeks_course"),
                                     UtilContents::GetContentsName(week->contentsType))
                            : QString();
}

void QuizFeed::InitDialogRoom() {
    const DialogRoomProgressInfoPtr info = BuildingManager::Instance().Info->dialogRoomProgressInfo.ptr();
    // Stored before the null check, so that the account does not keep an earlier room's progress
    // when there is none now.
    MyAccount::DialogRoomProgressInfo() = info;
    if (!info)
        return;

    const std::array progress{*info->step1Progress, *info->step2Progress, *info->step3Progress};
    const std::array grades{*info->step1Grade, *info->step2Grade, *info->step3Grade};
    for (size_t step = 0; step < m_steps.size(); ++step) {
        // A step opens once the one before it is full: progress of 100, 40 and 0 gives gauges of
        // 100, 40 and -1.
        const bool isOpen = step == 0 || progress[step - 1] == FullStep;
        m_steps[step].Init(isOpen ? progress[step] : LockedStep, FullStep);
        // Grades count from 1 and medals from 0, so grade 3 becomes medal 2; a grade of 0 is held
        // at medal 0.
        if (progress[step] == FullStep)
            m_steps[step].SetMedal(std::max(grades[step] - 1, 0));
    }

    constexpr auto Shown = UtilPlayerPrefs::Type::OpenChallengeRoom;
    const bool isFresh = progress[0] == 0 && grades[0] == 0;
    if (isFresh && !isTutorial() && UtilPlayerPrefs::GetIntWithAccount(Shown) == 0)
        PlayOpenChallengeRoom();
    // Set even when the talk was not played, so a learner who comes here in the tutorial or with
    // progress does not get it later.
    UtilPlayerPrefs::SetIntWithAccount(Shown, {}, 1);
}

Routine QuizFeed::PlayOpenChallengeRoom() {
    using Talk = Popup_UGUI_TutorialTemplate;
    BuildingInfo::Instance().CardRoom.NeedAction = true;
    // Lives until the routine ends, so it spans both waits.
    const InputBlock block;
    co_await nextFrame();

    const int floor = BuildingManager::Instance().building()->GetRoomFloor(this);
    const auto frame = floor == 1   ? Talk::Highlight::Second
                       : floor == 2 ? Talk::Highlight::Third
                                    : Talk::Highlight::None;
    auto* talk = Talk::OpenFor(this);
    talk->SetHighlight(frame, StringTable::GetString("text_guide_challenge_room_open"));
    if (frame != Talk::Highlight::None)
        talk->fitFrameTo(objectName());
    talk->OnNext = {talk, &Talk::close};
    co_await seconds(1);
    BuildingInfo::Instance().CardRoom.NeedAction = false;
}

void QuizFeed::OnClickChallenge() {
    // A reference into the account: each case writes the feature at the tap, even if the exam or
    // contest then does not open.
    FunctionType& feature = MyAccount::LastMainFeature();
    switch (m_Type) {
    case Type::OX:
    case Type::Jump:
        GamesEntry::get().openQuizHub();
        feature = FunctionType::PlayQuiz;
        break;
    case Type::Battle:
        GamesEntry::get().openBattle();
        feature = FunctionType::PlayBattle;
        break;
    case Type::Exam:
        PlayExam();
        feature = FunctionType::Zqm;
        break;
    case Type::King:
        enterContest();
        feature = FunctionType::Zentor;
        break;
    case Type::Challenge:
        PlayChallenge();
        feature = FunctionType::VRStudyRoom;
        break;
    }
}

void QuizFeed::PlayExam() {
    const auto takeInfo = [this](const std::shared_ptr<ThPacket::Quiz::ProficiencyTestInfoAck>& ack) {
        // Kept before ReadyForExam runs, which copies it into the exam.
        m_ExamWeeklyBestScore = ack->weeklyBestScore;
        ReadyForExam();
    };
    Packet::Quiz::ProficiencyTestInfoReq({this, takeInfo});
}

void QuizFeed::ReadyForExam() {
    const QList<BasicCardInfoPtr> cards = GetExamCardList();
    if (cards.isEmpty())
        return;
    // Comes after the empty check, since nothing on that early return would take the spinner down.
    showClearSpinner();
    ExamEntry::Exam exam{.weeklyScore = m_ExamWeeklyBestScore};
    setRange(exam, cards);
    // The range above is set from all the cards, but only the first of the shuffled ones are
    // asked. The lower bound of 0 matters because mid() takes a length of -1 as the whole list.
    openExam(this, cards.mid(0, std::max(examQuestionCount(), 0)), exam);
}

// Card indexes run from 1 to the studied count, and one without a card is skipped. The shuffle
// makes the caller's cut a random pick.
QList<BasicCardInfoPtr> QuizFeed::GetExamCardList() {
    QList<BasicCardInfoPtr> cards;
    const int studied = studiedCardCount();
    for (int index = 1; index <= studied; ++index) {
        if (const BasicCardInfoPtr card = UserCardProcessor::GetBasicCardInfo(CurrentContentsType(), index))
            cards.append(card);
    }
    Random::shuffle(cards);
    return cards;
}

void QuizFeed::enterContest() {
    const int fee = CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::QuizQuizFee);
    // A fee of 0 or less skips the check of the learner's keys. The fee is only compared here, not
    // deducted.
    if (fee <= 0 || ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), fee)) {
        ReadyForKing();
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, StringTable::GetString("noti_23000"), {}, Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {this, [] { ShopExtensions::GetGoldKey(ShopType::GoldKey); }};
}

void QuizFeed::ReadyForKing() {
    const auto open = [](const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& ack) {
        GamesEntry::get().openContest(ack);
    };
    Packet::Quiz::QuizQuizPrepareInfoReq({this, open});
}

void QuizFeed::PlayChallenge() {
    const int unitSize = std::max(ContentsTable::GetQuizCardCount(CurrentContentsType()), 1);
    // Whole division rounds down to the last finished unit: 47 cards in units of 20 give 40, and
    // 19 give 0, which opens nothing. The minimum unit of 1 prevents a division by zero.
    const int lastOfUnit = studiedCardCount() / unitSize * unitSize;
    if (lastOfUnit < 1)
        return;
    const bool isFinished = UserCardProcessor::IsObtaindAll(CurrentContentsType(), CardAttributeFlag::Study);
    ConversationEntry::get().openDialogRoom(CurrentContentsType(), isFinished ? 1 : lastOfUnit,
                                            BuildingManager::Instance().Info->dialogRoomProgressInfo.ptr());
}

QVariantList QuizFeed::steps() {
    return ObjectList(m_steps);
}
