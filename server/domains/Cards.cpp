// The learner's card collection, bookmarks, and whether they like a card.

#include "protocol/Login.h"
#include "protocol/User.h"
#include "protocol/UserCard.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "server/progress/UserCards.h"

namespace Server {
namespace {

using namespace ThPacket::UserCard;
using namespace ThPacket::Login;

// Answers the game's requests about the learner's cards and adds card data to the login and
// dashboard replies. The cards themselves come from UserCards and their contents from Courses; the
// table here holds opinions alone, where a missing row means neither like nor dislike. Fading and
// forgotten cards are worked out on demand by cardsLeftAlone, which serves the two lists and both
// sets of counts, so that these agree.
constexpr Sql Opinions = R"(
    CREATE TABLE card_opinions (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        course INTEGER NOT NULL,
        card INTEGER NOT NULL,
        liked INTEGER NOT NULL, -- 1 for a like, 0 for a dislike
        PRIMARY KEY (learner_id, course, card)
    );
)";

/// Days since its last study after which a card counts as fading, and as forgotten. The days are the learner's own.
constexpr int FadingDays = 7;
// Also the upper bound of fading, so that no card is in both groups: 7 to 13 days is fading, 14 or
// more is forgotten.
constexpr int ForgottenDays = 14;

/// Without the cards that the content no longer has.
QList<UserCardItemPtr> collection(Call& call) {
    return UserCards::of(call).items(Courses::of(call));
}

QList<BasicCardInfoPtr> cardsLeftAlone(Call& call, int fromDays, int belowDays = std::numeric_limits<int>::max()) {
    const Courses courses = Courses::of(call);
    const Learner& me = call.me();
    const QDate today = me.today();
    QList<BasicCardInfoPtr> infos;
    for (const CardRecord& card : UserCards::of(call).all()) {
        // Counts calendar days, not spans of 24 hours: a card last studied on the 1st is 7 days
        // old throughout the 8th.
        const qint64 days = me.dayOf(card.lastStudied).daysTo(today);
        // The lower bound is included and the upper one is not; without an upper bound the default
        // lets practically every age through.
        if (days >= fromDays && days < belowDays)
            infos += courses.cardInfos(card.course, {card.index});
    }
    return infos;
}

void addCards(Call& call, AccountDataAck& account) {
    account.userCardItemList = collection(call);
}

void changeBookmark(Call& call, const ChangeBookmarkNtf& notice) {
    UserCards::of(call).setAttribute(notice.contentsType, notice.cardIndex, CardAttributeFlag::Bookmark, notice.mark);
}

/// A card is liked, disliked or neither; the game's pair of toggles never holds both.
void changeOpinion(Call& call, const CardLikeUpdateNtf& notice) {
    // Both checks come before any write, so a refused notice leaves the stored opinion as it was.
    if ((notice.like && notice.dislike) || !Courses::of(call).cardInfo(notice.contentsType, notice.cardIndex))
        throw Refusal{};
    // Both toggles off takes the opinion back. The row is removed, since the table has no value
    // for neither.
    if (!notice.like && !notice.dislike) {
        call.db.run("DELETE FROM card_opinions WHERE learner_id = ? AND course = ? AND card = ?", call.me().id,
                    notice.contentsType, notice.cardIndex);
        return;
    }
    // The primary key is learner, course and card, so a change from like to dislike replaces the
    // row instead of adding a second.
    call.db.run("INSERT OR REPLACE INTO card_opinions VALUES (?, ?, ?, ?)", call.me().id, notice.contentsType,
                notice.cardIndex, notice.like ? 1 : 0);
}

/// Of the current course: the game names none.
WrongCardInfoListAck wrongCards(Call& call, const WrongCardInfoListReq&) {
    const QList<int> indexes = UserCards::of(call).indexes(call.me().course, CardAttributeFlag::Wrong);
    return {.cardInfos = Courses::of(call).cardInfos(call.me().course, indexes)};
}

ForgottenCardInfoListAck forgottenCards(Call& call, const ForgottenCardInfoListReq&) {
    return {.cardInfos = cardsLeftAlone(call, ForgottenDays)};
}

ToBeForgottenCardInfoListAck fadingCards(Call& call, const ToBeForgottenCardInfoListReq&) {
    return {.cardInfos = cardsLeftAlone(call, FadingDays, ForgottenDays)};
}

MyCardAnalyticsInfoAck cardCounts(Call& call, const MyCardAnalyticsInfoReq&) {
    // The last two counts are the sizes of the lists that forgottenCards and fadingCards send; the
    // bounds must stay the same in all of these places.
    return {.obtainedCardCount = int(UserCards::of(call).all().size()),
            .forgottenCardCount = int(cardsLeftAlone(call, ForgottenDays).size()),
            .toBeForgottenCardCount = int(cardsLeftAlone(call, FadingDays, ForgottenDays).size())};
}

void addForgottenCards(Call& call, ThPacket::User::DashboardPageInfoAck& dashboard) {
    dashboard.forgottenCardCount = int(cardsLeftAlone(call, ForgottenDays).size());
    dashboard.toBeForgottenCardCount = int(cardsLeftAlone(call, FadingDays, ForgottenDays).size());
}

} // namespace

void serveCards(Router& router) {
    // Handlers given to `when` fill in or react to a message that passes through; those given to
    // `on` answer a request or notice from the game.
    router.tables("Cards", {Opinions});
    router.when(&addCards);
    router.when(&addForgottenCards);
    router.on(&changeBookmark, Router::Changes);
    router.on(&changeOpinion);
    router.on(&wrongCards);
    router.on(&forgottenCards);
    router.on(&fadingCards);
    router.on(&cardCounts);
}

} // namespace Server
