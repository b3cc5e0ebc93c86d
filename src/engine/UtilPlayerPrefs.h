#pragma once

#include "core/Language.h"
#include "core/Port.h"

#include <QDate>
#include <QMap>
#include <QObject>

/// Tells the preferences whose they are.
class PreferenceScope : public Port<PreferenceScope> {
public:
    /// The signed-in learner's object id; empty while nobody is signed in.
    virtual QByteArray userId() const { return {}; }
    /// Empty for a course that is not in the course table.
    virtual QString contentsTypeString(int /*contentsType*/) const { return {}; }
};

/// The game's own settings: for the device ("Name"), for a learner ("<id>_Name"), or for a learner in one course
/// ("<course>_<id>_Name"). `save` writes them to disk at once. While nobody is signed in, a learner's settings read
/// as absent and cannot be written. AccountID and Password go to the credential store.
namespace UtilPlayerPrefs {
Q_NAMESPACE

/// The names are the stored keys: never rename one.
enum class Type {
    AccountID = 0,
    Password = 1,
    LoginType = 2,
    Logout = 3,
    GuidePopup = 4,
    IsReviewWriting = 6,
    ReviewPopUpLevel = 7,
    Opening = 8,
    PolicyVersion = 9,
    PolicyInfo = 10,
    PopupWordTime = 11,
    VolumeBgmSound = 12,
    VolumeNativeVoice = 13,
    PopupFriendsNews = 14,
    DontShowNotices = 15,
    CardPlayerOption = 16,
    CardSound = 17,
    ShadowReadingCount = 18,
    OnSkipSpeaking = 19,
    UILanguage = 20,
    ContentLanguage = 21,
    Nickname = 22,
    FriendRoomFirstVisit = 23,
    OnLearningTimeReminder = 24,
    LearningTime = 25,
    ZoomInOutFactor = 29,
    BuildingZoomInOutGuide = 30,
    CountryType = 31,
    Haptic = 32,
    FirstOpenBoard = 33,
    FirstOpenComment = 34,
    FriendRoomContinuity = 35,
    TTS = 36,
    MyCardCourseFilterData = 37,
    MyCardDifficultyFilterData = 38,
    CourseDifficultyFilterData = 39,
    CourseSortData = 40,
    GuideData = 41,
    FirstGuid = 42,
    TutoSelectAvatar = 43,
    TutoRecommandKey = 44,
    BootcampLearnCardIndexes = 45,
    BootcampLearnedCardIndexes = 46,
    IncorrectCardIndex = 47,
    StarSurvey = 48,
    BootcampCurrentIndex = 49,
    BootcampRemainLearningCount = 50,
    TotalIncorrectCardCount = 51,
    LoginBGMTest = 52,
    KeepPlaying = 53,
    BootcampSpeakingCount = 54,
    PlayedExam = 55,
    TotalIncorrectCount = 56,
    BetaExpPlayableCount = 57,
    RecommendContentsInfo = 58,
    NoticeInMailBox = 59,
    OpenChallengeRoom = 60,
    TutorialElapsedTime = 61,
    TutorialCardCount = 62,
    BOOTCAMP_PLAY_CARD_COUNT = 63,
    TutorialSpeakingFailure = 64,
    PlayedQuizQuiz = 65,
    SawPremiumWebview = 66,
    PronounceKingFeedback = 67,
    PronounceKingFeedback2 = 68,
    SawLabEvent = 69,
    TutorialSpeakingSkipCount = 70,
    TutorialSentenceIncorrectCount = 71,
    TutorialStudyQuestionCount = 72,
    StudyQuestionCount = 73,
    ViewCourseType = 74,
    FirstOpenReview1 = 75,
    FirstOpenReview2 = 76,
    FirstOpenAssessment = 77,
    FirstOpenMax = 78,
    ReadyLearningInfo = 79,
    CourseInProgressGuide = 80,
    ChallengeFriendsHint = 81,
    ShadowingSeen = 82,
    DailyPlanClosed = 83,
    /// Which of the guides that the first run's end hands over to the learner is still owed.
    HandedOverGuide = 84,
    OpenUnitTry = 85,
    OpenUnitGame = 86,
    /// The friend room that the learner asked for and whose making has not been answered yet.
    FriendRoomToMake = 87,
};
Q_ENUM_NS(Type)

/// A ContentsType, which the engine does not know by name. The default is None.
struct Course {
    Course() = default;
    template <class ContentsType>
        requires std::is_enum_v<ContentsType>
    Course(ContentsType contentsType) : number(static_cast<int>(contentsType)) {}

    int number = 0;
};

int GetInt(Type type, int defaultValue = 0);
void SetInt(Type type, int value, bool save = false);
float GetFloat(Type type, float defaultValue = 0);
void SetFloat(Type type, float value, bool save = false);
QString GetString(Type type);
void SetString(Type type, const QString& value, bool save = false);
void DeleteKey(Type type);

/// The learner's own for the course None, else that course's. 0, not the default, while nobody is signed in.
int GetIntWithAccount(Type type, Course contentsType = {}, int defaultValue = 0);
void SetIntWithAccount(Type type, Course contentsType, int value, bool save = false);

float GetFloatWithAccount(Type type, float defaultValue = 0);
void SetFloatWithAccount(Type type, float value, bool save = false);
QString GetStringWithAccount(Type type);
void SetStringWithAccount(Type type, const QString& value, bool save = false);
void DeleteKeyWithAccount(Type type);

QString GetStringWithAccount(Type type, Course contentsType);
void SetStringWithAccount(Type type, Course contentsType, const QString& value, bool save = false);
void DeleteKeyWithAccount(Type type, Course contentsType);

/// Gives the signed-in learner what earlier versions kept for the whole phone and is now each learner's own: the study
/// reminder, the one-time guides seen and whether an exam has been played. The first learner to sign in after the
/// update takes them over, unless they have their own already, and those who follow start afresh. Nothing while nobody
/// is signed in.
void TakeOverPhoneWideSettings();

/// The stored interface language, or else the device's, which is then stored.
LanguageType GetUILanguageType();
void SetUILanguageType(LanguageType languageType);

/// The language in which to explain courses to a new learner, going by the device and the country.
LanguageType GetContentLanguageType();

/// Hides a notice from the learner until `addDay` days after today, in UTC.
void UpdateNotices(const QString& noticeIndex, int addDay);
void UpdateNotices(qint64 noticeIndex, int addDay);
bool isNoticeHidden(const QString& noticeIndex);
bool isNoticeHidden(qint64 noticeIndex);

} // namespace UtilPlayerPrefs
