#include "operations/Answering.h"

#include "core/Singleton.h"
#include "core/Util.h"
#include "core/UtilApp.h"
#include "model/AccountEvents.h"
#include "model/Balances.h"
#include "model/HomeState.h"
#include "model/LevelRewards.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "net/PacketSender.h"
#include "operations/Ports.h"
#include "protocol/Answering.h"
#include "protocol/Login.h"
#include "tables/ItemTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace Packet::Answering {

using namespace PacketSender;

namespace {

struct Cache : NonMonoSingletonBase<Cache> {
    std::shared_ptr<Msg::AnsweringResultAck> answeringAck;
    /// The study day whose goal keys have been added to the purse, and how many the server said they were.
    QDate goalKeysDay;
    int namedGoalKeys = 0;
    const OnAccountChange forgetting{[this] {
        answeringAck = nullptr;
        goalKeysDay = {};
        namedGoalKeys = 0;
    }};
};

/// The answer that first tells of today's goal reached is the one whose lesson reached it, and names the gold keys that
/// the server paid for it (a server that names none has paid them). Later answers before home celebrates it tell the
/// same, and a balance that the server sends meanwhile holds the keys already. A goal reached that paid nothing, as on
/// a day paid early in a time zone ahead, leaves home nothing to celebrate. Gives whether home's celebration is over.
bool takeGoalKeys(const Msg::AnsweringResultAck& result, bool isCelebrated, int goalSeconds) {
    auto& cache = Cache::Instance();
    const QDate today = MyAccount::ServersToday();
    if (isCelebrated || cache.goalKeysDay == today)
        return isCelebrated;
    const int paid =
        result.dailyGoalGoldKey.isSet() ? *result.dailyGoalGoldKey : CalcUtil::GetDailyGoalLearningReward(goalSeconds);
    if (paid <= 0)
        return true;
    cache.goalKeysDay = today;
    cache.namedGoalKeys = result.dailyGoalGoldKey.isSet() ? paid : 0;
    MyAccount::AddPaid({.itemIndex = ItemTable::GetGoldKeyItemIndex(), .itemCount = paid});
    return false;
}

void applyResult(const Msg::AnsweringResultAck& result, int totalTime) {
    if (!MyAccount::AccountData()) {
        Cache::Instance().answeringAck = std::make_shared<Msg::AnsweringResultAck>();
        clientLog("AnsweringResultReq Error - AnsweringAck 이 정상적이지 않음.", ClientLogType::Warning);
        return;
    }
    MyAccount::takeEarnedExp(result.userExp, result.levelUp);
    // The server counts the lesson into today's study time as it answers, in whole seconds, and tells whether today's
    // reward has been paid; its day may have turned since sign-in brought the time so far. A reward that this lesson
    // has earned shows as taken once home has celebrated it.
    MyAccount::TurnStudyDay();
    constexpr int Rewarded = int(UserInfoExFlag::CompletedDailyLearningReward);
    const bool wasCelebrated = MyAccount::HasFlag(UserInfoExFlag::CompletedDailyLearningReward);
    const bool isRewarded = UtilApp::GetBitArray(result.userInfoExFlag, Rewarded);
    const bool isCelebrated =
        isRewarded && takeGoalKeys(result, wasCelebrated, MyAccount::AccountData()->dailyLearningGoalTime);
    MyAccount::SetUserInfoExFlag(UtilApp::SetBitArray(result.userInfoExFlag, Rewarded, isCelebrated));
    MyAccount::SetDailyLearningTime(MyAccount::DailyLearningTime() + CalcUtil::CountedLessonSeconds(totalTime));
    if (BuildingInfo::Instance().LastEnterRoomType == RoomType::ReviewRoom) {
        const auto& lesson = RunningLesson::get();
        UserCardProcessor::SetCardAttributeFlag(lesson.contentsType(), lesson.cardIndex(), lesson.studyProgressType(),
                                                true);
    }
}

} // namespace

void MidCheckingRequest(const Msg::MidCheckingReq& step, const Answer<Msg::MidCheckingAck>& callback) {
    if (RunningLesson::get().isTest())
        return callback(std::make_shared<Msg::MidCheckingAck>());
    SetSpinner(false);
    SendAsync(step, callback);
}

void LastCheckingRequest(const Msg::MidCheckingReq& step, int totalTime, bool mustGoResult,
                         const Answer<ThPacket::Message>& callback) {
    MidCheckingRequest(step, Answer<Msg::MidCheckingAck>::permanent([=](const auto& ack) {
                           if (!step.correctAnswer && !mustGoResult)
                               return callback(ack);
                           AnsweringResultRequest(step.cardIndex, totalTime, step.roomType, step.roomGUID,
                                                  step.contentsType,
                                                  Answer<Msg::AnsweringResultAck>::permanent(callback));
                       }));
}

void AnsweringResultRequest(int cardIndex, int totalTime, RoomType roomType, const QByteArray& roomGUID,
                            ContentsType contentsType, const Answer<Msg::AnsweringResultAck>& callback) {
    if (RunningLesson::get().isTest())
        return callback(std::make_shared<Msg::AnsweringResultAck>());
    Cache::Instance().answeringAck = std::make_shared<Msg::AnsweringResultAck>();
    SetSpinner(false);
    Send(Msg::AnsweringResultReq{.roomType = roomType,
                                 .roomGUID = roomGUID,
                                 .cardIndex = static_cast<qint16>(cardIndex),
                                 .contentsType = contentsType,
                                 .totalTime = totalTime},
         Answer<Msg::AnsweringResultAck>::permanent([callback, totalTime](const auto& ack) {
             Cache::Instance().answeringAck = ack;
             if (ack->success)
                 applyResult(*ack, totalTime);
             if (answeringAck()->diffAccountConnect)
                 Popup_UGUI_MessageBox::DoubleConnect();
             else
                 callback(ack);
         }));
}

void AnsweringScoreRequest(ContentsType contentsType, int cardIndex, StudyStepType studyStepType, int score) {
    if (RunningLesson::get().isTest())
        return;
    SetSpinner(false);
    SendAsync(Msg::AnsweringScoreNtf{
        .cardIndex = cardIndex, .contentsType = contentsType, .stepType = studyStepType, .score = score});
}

void AnsweringChangeDifficultyRequest(StudyStepType stepType) {
    if (RunningLesson::get().isTest())
        return;
    SetSpinner(false);
    SendAsync(Msg::AnsweringChangeDifficultyNtf{.stepType = stepType});
}

void RetryAnsweringInClassroomNtf(const Callback<>& callback) {
    if (RunningLesson::get().isTest())
        return callback();
    Send(Msg::RetryAnsweringInClassroomNtf{}, callback);
}

void STTStatistcsDataReq(int cardIndex, const QString& extraKey, const Answer<Msg::STTStatistcsDataAck>& callback) {
    if (RunningLesson::get().isTest())
        return callback(std::make_shared<Msg::STTStatistcsDataAck>());
    SetSpinner(false);
    SendAsync(Msg::STTStatistcsDataReq{.cardIndex = cardIndex,
                                       .contentsType = RunningLesson::get().contentsType(),
                                       .extraKey = extraKey},
              callback);
}

void STTResultNtf(ContentsType type, int cardIndex, const QString& text, bool success, const QString& extraKey) {
    if (RunningLesson::get().isTest())
        return;
    SetSpinner(false);
    SendAsync(Msg::STTResultNtf{
        .cardIndex = cardIndex, .contentsType = type, .success = success, .text = text, .extraKey = extraKey});
}

void PronunciationAssessmentReq(const QByteArray& audioData, int cardIndex, ContentsType contentsType,
                                const QString& extraKey, PronunciationAssessmentType type, SpeedType speedType,
                                const Answer<Msg::PronunciationAssessmentAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::PronunciationAssessmentReq{.audioData = Util::BytesCompress(audioData),
                                              .cardIndex = cardIndex,
                                              .contentsType = contentsType,
                                              .type = enumName(type),
                                              .extraKey = extraKey,
                                              .isCompress = true,
                                              .extraValue = enumName(speedType)},
              callback);
}

void WordPronunciationAssessmentReq(const QByteArray& audioData, const QString& word, const QString& sentence,
                                    const Answer<Msg::WordPronAssessmentAck>& callback) {
    // Said alone, "live" is read both ways; the assessor hears the verb only with a subject before it.
    static const QStringList FormsOfBe{"am", "is", "are", "was", "were"};
    const QString lowered = sentence.toLower();
    const bool isAdjective =
        std::ranges::any_of(lowered.split(' '), [](const QString& each) { return FormsOfBe.contains(each); }) &&
        !lowered.contains(u"to live");
    const QString assessed = word == u"live" && !isAdjective ? QStringLiteral("i live") : word;
    SetSpinner(false);
    SendAsync(Msg::WordPronAssessmentReq{.audioData = Util::BytesCompress(audioData), .word = assessed}, callback);
}

std::shared_ptr<Msg::AnsweringResultAck> answeringAck() {
    return Cache::Instance().answeringAck;
}

void setAnsweringAck(std::shared_ptr<Msg::AnsweringResultAck> result) {
    Cache::Instance().answeringAck = std::move(result);
}

int todaysGoalKeys() {
    const auto& cache = Cache::Instance();
    return cache.goalKeysDay == MyAccount::ServersToday() ? cache.namedGoalKeys : 0;
}

} // namespace Packet::Answering
