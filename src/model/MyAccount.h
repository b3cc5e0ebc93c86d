#pragma once

#include "core/Language.h"
#include "model/AccountEvents.h"

#include <QMap>

/// The main things that a learner can be doing. Max is none of them.
enum class FunctionType {
    PlayFriendsRoom = 11,
    PlayStudy = 13,
    PlayReview = 14,
    PlayQuiz = 15,
    PlayBattle = 16,
    Zqm = 26,         ///< The proficiency exam.
    Zentor = 27,      ///< The weekly contest.
    VRStudyRoom = 29, ///< The dialog room.
    Max = 37,
};

/// A course's videos for one country.
struct ContentsVideoInfo {
    CountryType country = CountryType::Global;
    QString tutorialVideoUrl;
    QString courseVideoUrl;
    QString tutorialLearningResultVideoUrl;
};

/// The signed-in learner. Every view is safe before sign-in: it reads as empty, and writing it does nothing. The
/// setters change this copy only, and say so through AccountEvents; telling the server is the caller's business.
/// Owned items are in model/ItemUtil.h, and cards in model/UserCardProcessor.h.
namespace MyAccount {

using CardList = QList<UserCardItemPtr>;
using CardInfoList = QList<BasicCardInfoPtr>;

/// Null while nobody is signed in.
std::shared_ptr<ThPacket::Login::AccountDataAck> AccountData();
/// Takes the account that has signed in, or null to forget it.
void SetAccountData(std::shared_ptr<ThPacket::Login::AccountDataAck> accountData);
/// The learner's public profile; null while nobody is signed in.
MemberItemPtr Member();

std::shared_ptr<ThPacket::Login::ContentsInfoAck> ContentsInfo();
void SetContentsInfo(std::shared_ptr<ThPacket::Login::ContentsInfoAck> contentsInfo);
/// Moves the count of the course's open friend rooms by that many, never below none.
void ChangeEnabledRoomCount(int by);
ContentsType CurrentContentsType();
void SetCurrentContentsType(ContentsType contentsType);

// Profile and currencies

QByteArray UserGUID();
/// Whether the learner has blocked that learner, as the block list stands in this copy.
bool HasBlocked(const QByteArray& userGUID);
/// Puts that learner on the block list or takes them off it.
void SetBlocked(const QByteArray& userGUID, bool blocked);
QString NickName();
void SetNickName(const QString& nickName);
QString Email();
void SetEmail(const QString& email);
QString CountryCode();
void SetCountryCode(const QString& countryCode);
QString StudyGroupName();
void SetStudyGroupName(const QString& groupName);
int GoldKey();
void SetGoldKey(int goldKey);
int Ruby();
void SetRuby(int ruby);
int Exp();
void SetExp(int exp);
int Level();
/// Seconds learned today.
int DailyLearningTime();
void SetDailyLearningTime(int seconds);
/// The server counts today's study time and its reward in the learner's day, at the hours ahead of UTC that sign-in
/// told it. What the account data brought of them is that day's.
void SetStudyDayOffset(int hoursAheadOfUtc);
/// Today in the learner's day as the server counts it, which may differ from the phone's date: the offset that
/// sign-in told is in whole hours, and the phone's zone may have changed since.
QDate ServersToday();
/// The learner's day of a moment, as the server counts it.
QDate ServersDayOf(const QDateTime& time);
/// Once that day has turned, starts the next one as the server does: nothing learned yet and no reward taken.
void TurnStudyDay();
/// The account's age in whole days; 1 before sign-in.
int DaysFromCreationTime();
bool IsADUser();

// The avatar. An index of -1 is nothing.

QList<int> EquipItems();
void SetEquipItems(const QList<int>& equipItems);
/// The costume.
int AvatarIndex();
void SetAvatarIndex(int costumeIndex);
int WallpaperIndex();
void SetWallpaperIndex(int wallpaperIndex);
int BackgroundEffectIndex();
void SetBackgroundEffectIndex(int effectIndex);
void SetAvatarVFXIndex(const QString& vfxName);
bool IsAvatarVFXIndex(const QString& vfxName);
bool IsAvatarVFXIndex(int vfxIndex);

// Flag words

bool HasFlag(UserInfoExFlag flag);
bool HasFlag(UserOptionFlag flag);
bool HasFlag(ContentsNoticeFlag flag);
void SetUserInfoExFlag(qint32 word);
void SetUserInfoExFlag(UserInfoExFlag flag, bool value);
void SetUserOptionFlag(UserOptionFlag flag, bool value);
void SetContentsNoticeFlag(ContentsNoticeFlag flag, bool value);
/// Whether the learner has been told of the new week that the course info's bit stands for. The bit outlives the info
/// that brought it until the week's card opens, and this goes with it.
bool IsNewWeekTold();
void SetNewWeekTold();
bool IsPaybackActivate();
bool IsPaybackJoined();
bool EnableHaptic();
bool IsFastMode();
bool EnableTTS();

// Settings of this device

bool IsPopupWord();
/// 0 or less while the word popup is off.
float GetPopupWordTime();
void SetPopupWordTime(float time);
float GetBGMVolume();
void SetBGMVolume(float volume);
bool IsMuteEffectSound();
void SetEffectSoundVolume(float volume);
bool IsMuteNativeVoice();
float GetNativeVoice();
void SetNativeVoice(float volume);

// Progress in the current course

bool IsVoca();
::CardType CardType();
/// The first stage that some card has yet to pass, or Assessment.
CardAttributeFlag CurrentContentsStudyProgressType();
CardAttributeFlag CurrentContentsStudyProgressType1(ContentsType contentsType);
CardAttributeFlag CurrentReviewStudyProgressType();
bool IsOpenVocaStudy(AnswerLevel level);
bool IsOpenListeningStudy(AnswerLevel level);
bool IsOpenSentenceStudy(AnswerLevel level);
bool IsOpenSpeakingStudy(AnswerLevel level);
ObtainCardInfoPtr ObtainCardInfo();

/// Whether the review room of a stage (Review1, Review2, Assessment or Max) is unlocked and the learner has not been
/// shown so. `isSave` notes that they now have.
bool CheckFirstOpen(CardAttributeFlag flag, bool isSave);
bool CheckFirstOpen();
void DeleteFirstOpen(CardAttributeFlag flag);
void DeleteReviewRoomFirstUnlock(CardAttributeFlag flag);
void DeleteAllFirstOpen();

// Cards. Add to these two only through UserCardProcessor.

const CardList& UserCardItemList();
QMap<ContentsType, CardList>& UserCardItemDictionary();

// What screens leave for each other

/// The cards chosen for the next lesson.
CardInfoList& StudyCardItemList();
CardInfoList& FilteredStudyCardItemList();
CardInfoList& NewOtainedCardItemList();
QMap<ContentsType, QList<::ContentsVideoInfo>>& ContentsVideoInfo();
DialogRoomProgressInfoPtr& DialogRoomProgressInfo();
FunctionType& LastMainFeature();
/// -1 until a screen has counted them.
int& CurrentTotalFriendRoomCount();

namespace Util {

bool IsMe(const QByteArray& userGUID);
/// Whether that learner is the one signed in now: an answer sent for one who has signed out since is of no use to the
/// learner after them, nor to none.
bool IsStillSignedIn(const QByteArray& learner);
/// Whether the user is one of the game's own staff.
bool IsGM(const QByteArray& userGUID);
bool IsMyAvatar(int avatarIndex);
bool IsInProgressQuest(QuestCompleteType type);
/// The account's record of that quest, or null: the account lists only some kinds of quests.
QuestInfoPtr QuestRecord(int questIndex);
bool EnableBuyRuby();
/// The version check sets this from the service's configuration.
void SetEnableBuyRuby(bool enableRubyShop);

} // namespace Util
} // namespace MyAccount
