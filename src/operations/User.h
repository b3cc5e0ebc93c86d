#pragma once

#include "core/Language.h"
#include "net/Answer.h"
#include "protocol/Forward.h"

#include <QDateTime>

class QJsonObject;

/// Profiles, settings, reports and guides.
namespace Packet::User {

namespace Msg = ThPacket::User;

void MyUserInfoReq(const Answer<Msg::MyUserInfoAck>& callback);
void OtherUserInfoReq(const QByteArray& userGUID, const Answer<Msg::OtherUserInfoAck>& callback);
void PhotoUploadNtf(const QByteArray& photo);
void ChangeMentionNtf(const QString& mention, bool isPromise);
void ChangeStudyScheduleNtf(int dailiyLearningGoalTime);
/// `forbidden` runs when the server refuses the change, as for a rename item used up on another phone.
void ChangeNicknameReq(const QString& nickname, const Answer<Msg::ChangeNicknameAck>& callback,
                       const Callback<>& forbidden);
/// The callback runs once the server has taken the password.
void ChangePasswordNtf(const QString& password, const Callback<>& callback);
void VisitMemberReq(int page, const Answer<Msg::VisitMemberAck>& callback);
void ExistNicknameReq(const QString& nickName, const Answer<Msg::ExistNicknameAck>& callback);
void ExistRecommendNicknameReq(const QString& nickName, const Answer<Msg::ExistRecommendNicknameAck>& callback);
void UserOptionReq(const Answer<Msg::UserOptionAck>& callback);
void UserOptionReqAsync(const Answer<Msg::UserOptionAck>& callback);
void ChangeUILanguageNtf(LanguageType languageType);
void UpdateDataPrivacyInfoNtf(int yearOfBirth);
void UserDataCollectionNtf(Msg::UserDataCollectionName type, const QString& json);
/// The same, with the answers written out as compact JSON.
void UserDataCollectionNtf(Msg::UserDataCollectionName type, const QJsonObject& answers);
void UserDataCollectionNtf2(const QString& key, const QString& json);
void LMSLogDataReq(DatePeriodType type, bool lastData, const Answer<Msg::LMSLogDataAck>& callback);
void ChangeLearningTimeRemindNtf(QTime timeOfDay);
void ChangeCountryCodeNtf(const QString& code);
/// Turns one of the account's options on or off, in the account as held here and on the server.
void ChangeUserOptionNtf(UserOptionFlag type, bool enable);
void ChangePushDoNotDisturbTimeNtf(int start, int end);
void GuideTutorialCompleteNtf(const QString& key);
void GuideTutorialStatusReq(const QString& key, const Answer<Msg::GuideTutorialStatusAck>& callback);
void GuideTutorialStatusListReq(const Answer<Msg::GuideTutorialStatusListAck>& callback);
void ChangeLanguageNtf(LanguageType ContentsLanguageType, LanguageType UILanguageType);
void GroupTestInfoReq(ContentsType type, const Answer<Msg::GroupTestInfoAck>& callback);
void MonthlyAttendanceDaysReq(int year, int month, const Answer<Msg::MonthlyAttendanceDaysAck>& callback);
void MyCoursesInfoReq(const Answer<Msg::MyCoursesInfoAck>& callback);
void ContentsInfoListReq(const QByteArray& userGUID, const Answer<Msg::ContentsInfoListAck>& callback);
void LastLoginContentsInfoReq(const Answer<Msg::LastLoginContentsInfoAck>& callback);
void UserReportNtf(const QByteArray& userGUID, const QString& message);
void ChangeDailyGoalCardCountNtf(int count);
void DashboardPageInfoReq(const Answer<Msg::DashboardPageInfoAck>& callback);

} // namespace Packet::User
