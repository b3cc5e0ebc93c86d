#pragma once

#include "core/Port.h"
#include "model/HomeState.h"

// The screens to which a push message or a link can lead.

class HomeLanding : public Port<HomeLanding> {
public:
    enum class Tab { Group, Friends, Cards, Course };

    /// True from launch, and from reload(), until home has set itself up outside the tutorial.
    virtual bool isWaitingForInit() const { return HomeFlags::Instance().s_WaitForNextInit; }
    /// Loads the home scene anew.
    virtual void reload() { notAvailable(); }
    /// Whether something runs over home that a landing must not break into: the ready-to-learn popup, the quiz hub,
    /// an exam, the placement test, one of home's guides, or the offer to restart the game.
    virtual bool isBusy() const { return false; }

    // These are called only while home is the active scene.
    virtual void selectTab(Tab) { notAvailable(); }
    virtual void cancelAvatarAction() {}
    virtual bool hasLibrary() const { return false; }
    virtual void pressReview() { notAvailable(); }
    /// Presses the classroom row's start, unless a quiz is due there.
    virtual void pressStudy() { notAvailable(); }
    /// Opens the building's friends, if there are any; with an id, only if that room is there, and its lesson too.
    virtual void openFriendRoom(const QByteArray& /*roomGUID*/) { notAvailable(); }
    /// Leads to studying for a card goal: the classroom's quiz or lesson, or the review room where the classroom
    /// has none to give.
    virtual void studyForGoal() { notAvailable(); }
    /// Leads to a friend's turn: the friends studying, or else the page to invite one.
    virtual void takeFriendTurn() { notAvailable(); }
};

class ReviewLanding : public Port<ReviewLanding> {
public:
    enum class Reason { Forgotten, ToBeForgotten };

    /// The review settings for one card, with the review room's answer.
    virtual void openCard(const BasicCardInfoPtr&, const std::shared_ptr<ThPacket::Message>& /*room*/) {
        notAvailable();
    }
    virtual void openCards(const QList<BasicCardInfoPtr>&, Reason) { notAvailable(); }
};

class SocialLanding : public Port<SocialLanding> {
public:
    enum class ProfileTab { Info, Guestbook, Chat };

    virtual void openBoard(int /*tab*/, const std::shared_ptr<ThPacket::Message>& /*posts*/) { notAvailable(); }
    virtual void openMailBox(int /*tab*/) { notAvailable(); }
    virtual void openMyProfile(ProfileTab) { notAvailable(); }
    virtual void openProfile(const QByteArray& /*userGUID*/) { notAvailable(); }
    virtual void openReportCard(DatePeriodType, const std::shared_ptr<ThPacket::Message>& /*report*/) {
        notAvailable();
    }
};

class EventLanding : public Port<EventLanding> {
public:
    virtual void openCoupon(const QString& /*code*/) { notAvailable(); }
    virtual void openRecommendedCode() { notAvailable(); }
    virtual bool isCouponOpen() const { return false; }
    virtual void openPayback() { notAvailable(); }
};
