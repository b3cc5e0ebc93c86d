/*
 * Finds the language that explains the courses and carries out the larger steps that follow a
 * changed setting. ReloadBuilding goes home only when the server has answered, while signInAgain
 * raises a flag and loads the start level at once.
 */
#include "account/settings/SettingsCommon.h"

#include "account/signin/LoginManager.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Login.h"
#include "protocol/Login.h"
#include "tables/aids/LearningAidTables.h"

LanguageType Settings::contentsLanguage() {
    const auto account = MyAccount::AccountData();
    // Without account data the value stored on the device answers instead.
    return account ? *account->contentsLanguageType : UtilPlayerPrefs::GetContentLanguageType();
}

void Settings::ReloadBuilding() {
    // Captures nothing, so it can still run after the popup that asked has closed.
    const auto goHome = [] { LoadLevelController::LoadLevelBuilding(); };
    Packet::Login::ContentsInfoReq(MyAccount::CurrentContentsType(),
                                   Answer<ThPacket::Login::ContentsInfoAck>::permanent(goHome));
}

void Settings::signInAgain() {
    LoginManager::s_FastLogin() = true;
    LoadLevelController::LoadLevelStart();
}

void Settings::forgetTutorial() {
    using enum UtilPlayerPrefs::Type;
    for (const auto key :
         {BootcampLearnCardIndexes, BootcampLearnedCardIndexes, IncorrectCardIndex, BootcampCurrentIndex,
          BootcampRemainLearningCount, TutoSelectAvatar, TutoRecommandKey, StarSurvey, TotalIncorrectCardCount,
          TotalIncorrectCount, RecommendContentsInfo, PlayedExam, PlayedQuizQuiz})
        UtilPlayerPrefs::DeleteKey(key);
    // The exam's mark is kept for each learner now; the phone-wide one above is what older files hold.
    UtilPlayerPrefs::DeleteKeyWithAccount(PlayedExam);
    // Comes last, so that whatever it reads back is what the deletions left.
    ExplanationTableInfo::LoadLocalData();
}
