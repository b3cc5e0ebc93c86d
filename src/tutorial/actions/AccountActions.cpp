/*
 * Runs the tutorial's closing steps, from completing the profile to choosing which guide follows.
 * A step does its work in enter() and moves the graph on with NEXT, either at once or, where the
 * learner or the server must answer first, from the popup or the sign-in's handler. The chosen
 * avatar parts, survey answers and interests are read from TutorialSurveyManager, which also
 * receives late answers since it outlives the steps. TutorialCompleteAction comes last: it clears
 * what the tutorial stored, ends its runner and passes control to the guides of home.
 */
#include "tutorial/actions/AccountActions.h"

#include "account/settings/setup/Popup_Account.h"
#include "account/signin/LoginManager.h"
#include "core/AppConfig.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "home/BuildingManager.h"
#include "home/BuildingRows.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/bars/BuildingTopUIController.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/VersionInfo.h"
#include "operations/Login.h"
#include "operations/Store.h"
#include "operations/StudyMember.h"
#include "operations/User.h"
#include "protocol/Login.h"
#include "protocol/Store.h"
#include "protocol/StudyBuilding.h"
#include "protocol/StudyMember.h"
#include "protocol/User.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/remote/GroupTestManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideActions.h"
#include "ui/popup/PopupCreator.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

constexpr auto Next = "NEXT";
constexpr double FirstGuideDelay = 0.2;

/// The answers keep their place in the runner, which has a map whenever it runs.
QMap<QString, QString> surveyAnswers() {
    return TutorialSurveyManager::Instance().userSurvey();
}

// A challenge course wins even over a given basic text. Otherwise a non-empty text comes back
// unchanged, and an empty one is replaced according to whether the course is a vocabulary course.
QString courseTypeOf(ContentsType course, const QString& basic) {
    if (UtilContents::IsChallenge(course))
        return "ChallengeCourse";
    return basic.isEmpty() ? (UtilContents::IsVoca(course) ? "BasicVocaCourse" : "BasicSentenceCourse") : basic;
}

/// The prize challenge's icon, which stays hidden while the tutorial plays, goes by the home flag alone from now on.
void showPrizeChallengeIcon() {
    // Without a current building there is no top bar to reach for, so this comes before the
    // manager is asked for it.
    if (!BuildingManager::CurrentInfo())
        return;
    BuildingManager::Instance().topBar()->challengeEvent()->Init(hasBuildingFlag(BuildingFlag::ChallengeEvent));
}

// Does nothing where home or its bottom bar doesn't exist, so the hand-over can call it from any
// scene.
void letTabsBeTouched() {
    if (BuildingManager::Exists() && BuildingManager::Instance().bottomBar())
        BuildingManager::Instance().bottomBar()->SetRaycasts(true);
}

} // namespace

// The course is captured by value because the answer comes after this call has returned, and the
// groups must be filed under the course they were asked for.
void askGroupTests(ContentsType course) {
    const auto take = [course](const std::shared_ptr<ThPacket::User::GroupTestInfoAck>& ack) {
        GroupTestManager::Instance().Init(*ack->jsonArray, course);
    };
    Packet::User::GroupTestInfoReq(course, {&Engine::instance(), take});
}

// Nothing changes locally until the server answers: then the equipped set is replaced by the one
// in the answer, and the items it lists are updated one by one.
void saveChosenAvatarParts() {
    const auto onSaved = [](const std::shared_ptr<ThPacket::Store::PartsAvatarCreateAck>& answer) {
        MyAccount::SetEquipItems(*answer->equipItems);
        for (const UserItemInfoPtr& item : *answer->updateItemInfos)
            MyAccount::ItemUtil::UpdateItem(item);
    };
    // The answer outlives the step that asked, and the survey's keeper outlives the tutorial.
    Packet::Store::CreatePartsAvatarReq(TutorialSurveyManager::Instance().AvatarPartsItems,
                                        {&TutorialSurveyManager::Instance(), onSaved});
}

// Takes one of three ways: a complete profile goes on at once, a learner in the Korea setting is
// completed from the sign-up data without a popup, and anyone else gets the account popup. Only
// the first sends NEXT here.
void TutorialCreateAccountAction::enter() {
    const auto account = MyAccount::AccountData();
    // Missing account data counts as an incomplete profile, so it takes one of the two longer
    // ways.
    if (account && !MyAccount::HasFlag(UserInfoExFlag::NeedGenderNickname)) {
        send(Next);
        ActionSupport::logState(*this);
        return;
    }
    if (AppConfig::learnsEnglishIn(CountryType::Korea)) {
        VersionInfo& version = VersionInfo::Instance();
        // The country serves as an index into the list, which may be shorter than that; the check
        // keeps the write inside it.
        if (const auto country = qsizetype(CountryType::Korea); country < version.PolicyUpdate.size())
            version.PolicyUpdate[country] = false;
        UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::PolicyInfo, version.PolicyInfos);
        const AccountSetup& setup = AccountSetup::Instance();
        // Sent before the account data is asked for, since that request is there to fetch the
        // profile as completed.
        Packet::Login::UserInfoCompleteReq({}, {}, setup.Yearofbirth, setup.ThirdPartyOffer, setup.Region, {});
        // For a learner amid the tutorial the sign-in's handler moves the graph on.
        Packet::Login::AccountDataReq({&LoginManager::Instance(), [] { LoginManager::Instance().OnAccountDataReq(); }});
        ActionSupport::logState(*this);
        return;
    }
    const bool offersRecommender = boolean("enable_Recommender", true);
    const bool otherLogin = boolean("enable_OtherAccount", true);
    const auto open = [offersRecommender,
                       otherLogin](const std::shared_ptr<ThPacket::StudyMember::FriendInviteUsedDeviceIDAck>& answer) {
        // An answer that leaves the field unset counts as a device not used before. The
        // recommender is then held back only if the graph turns it off.
        const bool isUsed = answer->used.isSet() && *answer->used;
        // The popup's own completion moves the graph on.
        PopupCreator::CreatePopup<Popup_Account>()->Init(
            Popup_Account::Type::CreateAccount, isUsed || !offersRecommender, false, false, false, true, otherLogin);
    };
    Packet::StudyMember::FriendInviteUsedDeviceIDRequest({&Engine::instance(), open});
    ActionSupport::logState(*this);
}

// Hides the popup without closing it, and asks whether it exists first because two of the three
// ways through enter() open none.
void TutorialCreateAccountAction::exit() {
    if (Popup_Account::Exists())
        Popup_Account::Instance()->setActive(false);
}

void TutorialSaveAvartarPartsAction::enter() {
    saveChosenAvatarParts();
    send(Next);
}

void TutorialGetItemAction::enter() {
    if (Popup_UGUI_TutorialTemplate::Exists())
        Popup_UGUI_TutorialTemplate::Instance()->close();
    if (Popup_InitialUX::Exists())
        Popup_InitialUX::Instance()->close();
    // NEXT goes out before the finish request, so the graph doesn't wait for the server; the parts
    // are saved only from that request's answer.
    if (TutorialController::Instance().playTutorial)
        TutorialPlayMaker::Send(Next);
    ActionSupport::logState(*this);
    Packet::Login::TutorialFinishReq({&TutorialSurveyManager::Instance(), [] { saveChosenAvatarParts(); }});
}

// Reports the survey first, then asks for the test groups and logs the course, and only then
// finishes the tutorial and moves on. The course is read once at the top, so the report, the
// groups and the analytics agree on it.
void TutorialFinishTutoReqAction::enter() {
    const ContentsType course = MyAccount::CurrentContentsType();
    const QString courseText = ContentsTable::GetContentsTypeString(course);
    QJsonObject report;
    // A local copy, so that begin() and end() belong to the same map.
    const QMap<QString, QString> answers = surveyAnswers();
    for (auto answer = answers.begin(); answer != answers.end(); ++answer)
        report.insert(answer.key(), answer.value());
    // Inserted after the answers, so it replaces an answer that happens to have the same key.
    report.insert("ContentsType", courseText);
    const QStringList interests = TutorialSurveyManager::Instance().SelectedCategoryKeys;
    if (!interests.isEmpty()) {
        // The local account takes the interests only if it is loaded; the report carries them
        // either way.
        if (const auto account = MyAccount::AccountData())
            account->interestList = interests;
        report.insert("InterestList", QJsonArray::fromStringList(interests));
    }
    Packet::User::UserDataCollectionNtf(ThPacket::User::UserDataCollectionName::Survey, report);
    askGroupTests(course);

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetUserProperty("Tutorial ContentsType", courseText);
    analytics.SetUserProperty("CourseType", courseTypeOf(course, {}));
    // The course counts as recommended by level when the learner's card items have an entry for
    // it, and by interest otherwise.
    const QString recommendedType = MyAccount::UserCardItemDictionary().contains(course) ? "Level" : "Interest";
    analytics.SetLogEventParameter("ContentsType", UtilContents::GetContentsName(course));
    analytics.SetLogEventParameter("RecommendedType", recommendedType);
    analytics.LogEvent("Selected_Course", true, true, true, boolean("isLogging", true));
    analytics.SetUserProperty("SelectedCourseType", recommendedType);
    analytics.SetUserProperty("Tutorial_states", "Selected_Course");
    if (!interests.isEmpty())
        analytics.SetUserProperty("Interest_list", interests.join(", "));

    Packet::Login::TutorialFinishReq({});
    // Set without waiting for the server's answer, so the rest of the program sees the tutorial as
    // finished at once.
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::TutorialFinished, true);
    send(Next);
}

void TutorialCompleteAction::enter() {
    TutorialController::Instance().playTutorial = false;
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::TutorialFinished, true);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.LogEvent("NewFinishTuto", false, false, true, true);
    analytics.LogFirstTimeExperience(FirstTimeLog::CompleteTutorial, 0);
    analytics.LogEvent("Finished_tutorial", true, true, true, boolean("isLogging", true));
    analytics.SetUserProperty("Tutorial_states", "Finished_tutorial");
    using enum UtilPlayerPrefs::Type;
    // Deleted only now, at the last step, because these keys hold progress and choices of the
    // tutorial that an earlier step could still read.
    for (const UtilPlayerPrefs::Type kept :
         {BootcampLearnCardIndexes, IncorrectCardIndex, TutoRecommandKey, TutoSelectAvatar, StarSurvey,
          RecommendContentsInfo, BOOTCAMP_PLAY_CARD_COUNT})
        UtilPlayerPrefs::DeleteKey(kept);
    handOver();
}

// Picks one follower. In the seven-day trial at home, a due plan leads to the challenges if those
// are due too, else to the plan; challenges due without a plan start nothing. Outside the trial,
// due challenges come first, and the first lessons' guide is the fallback.
void TutorialCompleteAction::handOver() {
    // Repeated from enter() because this static method can also be called on its own.
    TutorialController::Instance().playTutorial = false;
    const bool atHome = ActionSupport::inBuilding();
    if (atHome)
        ActionSupport::setInput(true);
    // Must come before the icon is set up, since the icon stays hidden while the tutorial plays.
    TutorialPlayMaker::End();
    if (atHome)
        showPrizeChallengeIcon();

    using HandedOverGuides::Owed;
    const bool challengeFeed = NewChallengeGuidePlayMaker::IsDue();
    if (GroupTestManager::Instance().isInSevenDayPlanTrial()) {
        // Outside home there are no tabs to give back. At home without a plan no guide starts, but the tabs must
        // not stay dead.
        if (!atHome)
            return;
        if (DailyPlanGuidePlayMaker::IsDue())
            HandedOverGuides::start(challengeFeed ? Owed::Challenges : Owed::Plan);
        letTabsBeTouched();
        return;
    }
    if (challengeFeed) {
        HandedOverGuides::start(Owed::Challenges);
        letTabsBeTouched();
        return;
    }
    // Tied to the controller because the tutorial's runner has just been ended and can't carry the
    // wait.
    after(&TutorialController::Instance(), FirstGuideDelay, [] {
        TutorialController& guides = TutorialController::Instance();
        if (!guides.CheckGuide(Guide::FirstLearning))
            guides.StartGuide(Guide::FirstLearning);
        // The guide may not start after all: the server may hold it as seen, or may not have been heard.
        if (!FirstLearningPlayMaker::IsRunning())
            letTabsBeTouched();
    });
}

// The keys are plain texts equal to the class names, "Avartar" included, so renaming a class
// doesn't change its key.
void registerAccountActions(GuideActions& actions) {
    actions.put<TutorialCreateAccountAction>("TutorialCreateAccountAction");
    actions.put<TutorialSaveAvartarPartsAction>("TutorialSaveAvartarPartsAction");
    actions.put<TutorialGetItemAction>("TutorialGetItemAction");
    actions.put<TutorialFinishTutoReqAction>("TutorialFinishTutoReqAction");
    actions.put<TutorialCompleteAction>("TutorialCompleteAction");
}
