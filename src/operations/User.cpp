#include "operations/User.h"

#include "core/AppConfig.h"
#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "model/MyAccount.h"
#include "operations/Handling.h"
#include "protocol/Login.h"
#include "protocol/User.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Packet::User {

using namespace PacketSender;

void MyUserInfoReq(const Answer<Msg::MyUserInfoAck>& callback) {
    SendAsync(Msg::MyUserInfoReq{}, callback);
}

void OtherUserInfoReq(const QByteArray& userGUID, const Answer<Msg::OtherUserInfoAck>& callback) {
    SendAsync(Msg::OtherUserInfoReq{.userGUID = userGUID}, callback);
}

// The screen waits for the server to keep it, as a photo sent again later would replace the one picked after it.
void PhotoUploadNtf(const QByteArray& photo) {
    Send(Msg::PhotoUploadNtf{.photo = photo});
}

// The screen waits for the server to keep it: one sent again later would put an older text back over the one that the
// learner wrote after it.
void ChangeMentionNtf(const QString& mention, bool isPromise) {
    Send(Msg::ChangeMentionNtf{.mention = mention, .primise = isPromise});
}

void ChangeStudyScheduleNtf(int dailiyLearningGoalTime) {
    SetSpinner(false);
    SendAsyncSetting(Msg::ChangeStudyScheduleNtf{.dailyLearningGoalTime = dailiyLearningGoalTime});
}

void ChangeNicknameReq(const QString& nickname, const Answer<Msg::ChangeNicknameAck>& callback,
                       const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsync(Msg::ChangeNicknameReq{.nickname = nickname}, callback, forbidden);
}

void ChangePasswordNtf(const QString& password, const Callback<>& callback) {
    Send(Msg::ChangePasswordNtf{.password = password}, callback);
}

void VisitMemberReq(int page, const Answer<Msg::VisitMemberAck>& callback) {
    SendAsync(Msg::VisitMemberReq{.page = page}, unpacked<Msg::VisitMemberAck_Bin>(readMembers, callback));
}

void ExistNicknameReq(const QString& nickName, const Answer<Msg::ExistNicknameAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ExistNicknameReq{.nickname = nickName}, callback);
}

void ExistRecommendNicknameReq(const QString& nickName, const Answer<Msg::ExistRecommendNicknameAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ExistRecommendNicknameReq{.nickname = nickName, .countryType = AppConfig::Instance().CountryType},
              callback);
}

void UserOptionReq(const Answer<Msg::UserOptionAck>& callback) {
    Send_1Frame(Msg::UserOptionReq{}, callback);
}

void UserOptionReqAsync(const Answer<Msg::UserOptionAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::UserOptionReq{}, callback);
}

void ChangeUILanguageNtf(LanguageType languageType) {
    Send(Msg::ChangeUILanguageNtf{.languageType = languageType});
}

void UpdateDataPrivacyInfoNtf(int yearOfBirth) {
    if (const auto account = MyAccount::AccountData())
        account->yearOfBirth = yearOfBirth;
    SetSpinner(false);
    SendAsyncSetting(Msg::UpdateDataPrivacyInfoNtf{.ageGroup = yearOfBirth});
}

void UserDataCollectionNtf(Msg::UserDataCollectionName type, const QString& json) {
    SetSpinner(false);
    SendAsync(Msg::UserDataCollectionNtf{.name = type, .jsonData = json});
}

void UserDataCollectionNtf(Msg::UserDataCollectionName type, const QJsonObject& answers) {
    UserDataCollectionNtf(type, QString::fromUtf8(QJsonDocument(answers).toJson(QJsonDocument::Compact)));
}

void UserDataCollectionNtf2(const QString& key, const QString& json) {
    SetSpinner(false);
    SendAsync(Msg::UserDataCollectionNtf2{.key = key, .jsonData = json});
}

void LMSLogDataReq(DatePeriodType type, bool lastData, const Answer<Msg::LMSLogDataAck>& callback) {
    SendAsync(Msg::LMSLogDataReq{.type = type, .compareLastData = lastData}, callback);
}

void ChangeLearningTimeRemindNtf(QTime timeOfDay) {
    // The reminder rings at a time of day wherever the learner is, so it goes as a wall-clock reading of today, with
    // no zone, and as chosen on a day when the clocks skip it.
    SetSpinner(false);
    SendAsync(Msg::ChangeLearningTimeRemindNtf{
        .date = BinaryDateTime::toBinary(QDateTime(WallClock::today(), timeOfDay, Qt::UTC),
                                         BinaryDateTime::Kind::Unspecified)});
}

void ChangeCountryCodeNtf(const QString& code) {
    MyAccount::SetCountryCode(code);
    SetSpinner(false);
    SendAsyncSetting(Msg::ChangeCountryCodeNtf{.countryCode = code});
}

void ChangeUserOptionNtf(UserOptionFlag type, bool enable) {
    MyAccount::SetUserOptionFlag(type, enable);
    SetSpinner(false);
    SendAsyncSetting(Msg::ChangeUserOptionNtf{.type = type, .enable = enable}, QByteArray::number(int(type)));
}

void ChangePushDoNotDisturbTimeNtf(int start, int end) {
    SetSpinner(false);
    SendAsyncSetting(Msg::ChangePushDoNotDisturbTimeNtf{.startDoNotDisturbHour = static_cast<quint8>(start),
                                                        .endDoNotDisturbHour = static_cast<quint8>(end)});
}

void GuideTutorialCompleteNtf(const QString& key) {
    SetSpinner(false);
    SendAsync(Msg::GuideTutorialCompleteNtf{.key = key});
}

void GuideTutorialStatusReq(const QString& key, const Answer<Msg::GuideTutorialStatusAck>& callback) {
    Send_1Frame(Msg::GuideTutorialStatusReq{.key = key}, callback);
}

void GuideTutorialStatusListReq(const Answer<Msg::GuideTutorialStatusListAck>& callback) {
    Send_1Frame(Msg::GuideTutorialStatusListReq{}, callback);
}

void ChangeLanguageNtf(LanguageType ContentsLanguageType, LanguageType UILanguageType) {
    if (const auto account = MyAccount::AccountData())
        account->contentsLanguageType = ContentsLanguageType;
    SetSpinner(false);
    Send_1Frame(Msg::ChangeLanguageNtf{.contentsLanguageType = ContentsLanguageType, .UILanguageType = UILanguageType});
}

void GroupTestInfoReq(ContentsType type, const Answer<Msg::GroupTestInfoAck>& callback) {
    Send_1Frame(Msg::GroupTestInfoReq{.contentsType = type}, callback);
}

void MonthlyAttendanceDaysReq(int year, int month, const Answer<Msg::MonthlyAttendanceDaysAck>& callback) {
    Send_1Frame(Msg::MonthlyAttendanceDaysReq{.year = year, .month = month}, callback);
}

void MyCoursesInfoReq(const Answer<Msg::MyCoursesInfoAck>& callback) {
    SendAsync(Msg::MyCoursesInfoReq{}, callback);
}

void ContentsInfoListReq(const QByteArray& userGUID, const Answer<Msg::ContentsInfoListAck>& callback) {
    SendAsync(Msg::ContentsInfoListReq{.userGUID = userGUID}, callback);
}

void LastLoginContentsInfoReq(const Answer<Msg::LastLoginContentsInfoAck>& callback) {
    Send_1Frame(Msg::LastLoginContentsInfoReq{}, callback);
}

void UserReportNtf(const QByteArray& userGUID, const QString& message) {
    SetSpinner(false);
    SendAsync(Msg::UserReportNtf{.userGUID = userGUID, .message = message});
}

void ChangeDailyGoalCardCountNtf(int count) {
    SetSpinner(false);
    SendAsyncSetting(Msg::ChangeDailyGoalCardCountNtf{.cardCount = count});
}

void DashboardPageInfoReq(const Answer<Msg::DashboardPageInfoAck>& callback) {
    SendAsync(Msg::DashboardPageInfoReq{}, callback);
}

} // namespace Packet::User
