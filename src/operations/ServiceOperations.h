/*
 * Declares the two adapters between the outside services and the game's operations: one implements
 * what services ask of the server, the other what operations ask of services. Each side sees only
 * the other's interface, so neither needs to include the other's classes. Answers come back
 * through the callbacks, not as return values.
 */
#pragma once

#include "operations/Ports.h"
#include "services/ServiceRequests.h"

/// Sends what the outside services ask of the game's server.
class ServiceOperations : public ServiceRequests {
public:
    void reportFirstTimeStep(const QString& name) override;
    void reportEvent(const QString& name, const QMap<QString, QString>& parameters) override;
    void reportConversion(const QString& data, const QString& attributionId) override;
    void reportQuestProgress(QuestCompleteType type) override;
    // The message may be of another type than an attendance answer, so the receiver has to check
    // it by a cast.
    void claimAdReward(ADRewardType type, const Callback<Message>& done) override;
    // `done` gets the keys still to be added to the purse: 0 means none to add, not that the claim
    // failed.
    void claimReviewReward(const Callback<int>& done) override;
    void enterCourse(ContentsType course, const Callback<>& done) override;
    void enterReviewRoom(const Callback<Message>& done) override;
    void lastReport(DatePeriodType period, const Callback<Message>& done) override;
    void boardPosts(BoardType board, const Callback<Message>& done) override;
    void myPosts(const Callback<Message>& done) override;
    void postsWithMyComments(const Callback<Message>& done) override;
    void forgottenCards(const Callback<const Cards&>& done) override;
    void cardsToBeForgotten(const Callback<const Cards&>& done) override;
    void mayDeviceUseInviteCode(const Callback<bool>& done) override;
    void submitInviteCode(const QString& code, const Callback<bool>& done) override;
};

/// Gives the operations the real outside services.
class RunningServices : public OutsideServices {
public:
    // The action may run before this returns, so the caller must have set up beforehand what it
    // uses.
    void whenCountryKnown(const Callback<>& action) override;
    QString pushToken() const override;
    void setTestGroups(const QString& groupTestInfo, ContentsType course) override;
    void setUserId(const QString& hexId) override;
    void setUserProperty(const QString& key, const QVariant& value) override;
    void setUserAccount() override;
    void setEventParameter(const QString& key, const QVariant& value) override;
    void logUserAction(const QString& action) override;
    void logAccountCreated() override;
};
