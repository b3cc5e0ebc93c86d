#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "services/links/LandingPorts.h"

/// Takes the learner to the place that a push message or a link points to.
class LandingActionManager : public QObject, public GenericMonoSingleton<LandingActionManager> {
public:
    static constexpr bool KeepAcrossScenes = true;
    static constexpr int NoCard = -1;

    /// Changes course if need be, waits for home, and opens the room. An unknown course is ignored.
    void GoToBuilding(ContentsType type, RoomType roomType, const QString& roomGUID = {}, int cardIndex = NoCard);
    void ActRoomAction(RoomType roomType, const QString& roomGUID, int cardIndex);
    Routine WaitForBuildingInit(Callback<> callback);

    void OpenWebBrowser(const QString& url);
    void OpenReportCard(DatePeriodType type);
    void OpenCoupon(const QString& coupon);
    void OpenBoard(int tabIndex = 0);
    void OpenMailBox(int tabIndex = 0);
    void OpenUserInfo(bool my, bool guestbook, const QString& guid = {});
    void OpenChatting();
    void OpenStudyGroup() { openHomeTab(HomeLanding::Tab::Group); }
    void OpenFriends() { openHomeTab(HomeLanding::Tab::Friends); }
    void OpenMyCards() { openHomeTab(HomeLanding::Tab::Cards); }
    void OpenCourse() { openHomeTab(HomeLanding::Tab::Course); }
    void OpenForgottenCards();
    void OpenToBeForgottenCards();
    void OpenPaybackPopup();

    /// Does nothing with the learner's own code, or once the account is a week old.
    void SubmitRecommendedCode(const QString& code);
    static bool isOwnCode(const QString& code);
    static bool isNewAccount();
    static bool isAtHome();
    /// Home has set itself up and nothing runs over it that a landing would break into, an ad that the learner
    /// watches included. Links and pushes from outside wait for this.
    static bool isFreeAtHome();

private:
    void openReview(int cardIndex);
    void openHomeTab(HomeLanding::Tab tab);
    void sendInviteCode(const QString& code);
};
