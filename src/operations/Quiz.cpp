#include "operations/Quiz.h"

#include "core/Rounding.h"
#include "core/Singleton.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "net/NormalPacket.h"
#include "operations/Handling.h"
#include "protocol/Quiz.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace Packet::Quiz {

using namespace PacketSender;

namespace {

struct Cache : NonMonoSingletonBase<Cache> {
    std::shared_ptr<Msg::QuizInfoAck> quizInfoAck;
    struct HandingIn {
        int mark = 0;
        int course = 0;
        int unit = 0;
        int session = 0;
    };
    QList<HandingIn> handingIn;
    int lastMark = 0;
    const OnAccountChange forgetting{[this] { quizInfoAck = nullptr; }};
};

void readRanking(const Msg::QuizRankingAck_Bin& packed, Msg::QuizRankingAck& ack) {
    ack.rankingItems = ProtocolUtil::GetList(packed.rankingData, packed.count, &ProtocolUtil::GetQuizRankingItem);
    assignCompetitionRanks(*ack.rankingItems, &Msg::QuizRankingItem::score);
}

/// Empties the cached answer, and gives a callback that fills it.
template <class Ack>
Answer<Ack> cachedIn(std::shared_ptr<Ack>& cached, const Answer<Ack>& callback) {
    cached = std::make_shared<Ack>();
    return handled([cached](const Ack& ack) { *cached = ack; }, callback);
}

} // namespace

void QuizInfoReq(int testReviewUnitIndex, int price, const Answer<Msg::QuizInfoAck>& callback,
                 const Callback<>& tooFewKeys) {
    const auto showKeysLeft = [price](const Msg::QuizInfoAck& ack) {
        if (ack.goldKey.isSet())
            MyAccount::SetGoldKey(ack.goldKey);
        else if (price != 0)
            MyAccount::SetGoldKey(MyAccount::GoldKey() - price);
    };
    Send_1Frame(Msg::QuizInfoReq{.testReviewUnitIndex = testReviewUnitIndex},
                cachedIn(Cache::Instance().quizInfoAck, handled(showKeysLeft, callback)), tooFewKeys);
}

void QuizResultReq(int testReviewUnitIndex, int takeScore, const Answer<Msg::QuizResultAck>& callback) {
    Send_1Frame(Msg::QuizResultReq{.testReviewUnitIndex = testReviewUnitIndex, .takeScore = takeScore}, callback);
}

void QuizResultReq(int testReviewUnitIndex, int takeScore, const Answer<Msg::QuizResultAck>& callback,
                   const Callback<Callback<>>& failed) {
    SetSpinner(false);
    SendAsyncOrFail(Msg::QuizResultReq{.testReviewUnitIndex = testReviewUnitIndex, .takeScore = takeScore}, callback,
                    failed);
}

void RetryQuizNtf() {
    SetSpinner(false);
    SendAsync(Msg::RetryQuizNtf{});
}

void QuizRankingReq(int testReviewUnitIndex, const Answer<Msg::QuizRankingAck>& callback) {
    Send_1Frame(Msg::QuizRankingReq{.testReviewUnitIndex = testReviewUnitIndex}, unpacked(readRanking, callback));
}

void QuizRankingMessageNtf(const QByteArray& rankingGUID, const QString& message) {
    SetSpinner(false);
    SendAsync(Msg::QuizRankingMessageNtf{.rankingGUID = rankingGUID, .message = trimmedEnd(message)});
}

void QuizChallengeInfoReq(const Answer<Msg::QuizChallengeInfoAck>& callback) {
    Send_1Frame(Msg::QuizChallengeInfoReq{}, callback);
}

bool isOpenTry(const Msg::QuizChallengeInfo& info, int testReviewUnitIndex, int tries) {
    return info.testReviewUnitIndex.isSet() && *info.testReviewUnitIndex == testReviewUnitIndex &&
           info.openTry.isSet() && *info.openTry && info.tryCount.isSet() && *info.tryCount == tries;
}

namespace {

/// Reads off the list of units whether it holds that try open, for `answer`.
Answer<Msg::QuizChallengeInfoAck> tryOpenIn(int testReviewUnitIndex, int tries, const Callback<bool>& answer) {
    const auto take = [testReviewUnitIndex, tries, answer](const std::shared_ptr<Msg::QuizChallengeInfoAck>& list) {
        const auto isThatTry = [testReviewUnitIndex, tries](const std::shared_ptr<Msg::QuizChallengeInfo>& info) {
            return info && isOpenTry(*info, testReviewUnitIndex, tries);
        };
        answer(list->infos.isSet() && std::ranges::any_of(*list->infos, isThatTry));
    };
    // `answer` keeps its own owner: once that has gone, it does nothing.
    return Answer<Msg::QuizChallengeInfoAck>::permanent(take);
}

} // namespace

void QuizTryOpenReq(int testReviewUnitIndex, int tries, const Callback<bool>& answer) {
    QuizChallengeInfoReq(tryOpenIn(testReviewUnitIndex, tries, answer));
}

void QuizTryOpenReqInTheBackground(int testReviewUnitIndex, int tries, const Callback<bool>& answer,
                                   const Callback<Callback<>>& failed) {
    SetSpinner(false);
    SendAsyncOrFail(Msg::QuizChallengeInfoReq{}, tryOpenIn(testReviewUnitIndex, tries, answer), failed);
}

int markHandingIn(int course, int unit) {
    Cache& cache = Cache::Instance();
    // Those of an earlier sign-in are not this one's: an answer that still comes for one of them hands nothing in.
    const int session = NormalPacket::Instance().session();
    cache.handingIn.removeIf([session](const Cache::HandingIn& on) { return on.session != session; });
    cache.handingIn.append({++cache.lastMark, course, unit, session});
    return cache.lastMark;
}

void settleHandingIn(int mark) {
    Cache::Instance().handingIn.removeIf([mark](const Cache::HandingIn& on) { return on.mark == mark; });
}

bool isHandingIn(int course, int unit) {
    const int session = NormalPacket::Instance().session();
    return std::ranges::any_of(Cache::Instance().handingIn, [&](const Cache::HandingIn& on) {
        return on.course == course && on.unit == unit && on.session == session;
    });
}

bool isOfThisSignIn(int mark) {
    const int session = NormalPacket::Instance().session();
    return std::ranges::any_of(Cache::Instance().handingIn,
                               [&](const Cache::HandingIn& on) { return on.mark == mark && on.session == session; });
}

bool refusesTryWhileHandingIn(int unit) {
    if (!isHandingIn(int(MyAccount::CurrentContentsType()), unit))
        return false;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("quiz_unit_game_handing_in"), {}, Popup_UGUI_MessageBox::Type::Confirm);
    return true;
}

void ExamResultReq(int unit, int score, const Answer<Msg::ExamResultAck>& callback) {
    Send_1Frame(Msg::ExamResultReq{.testReviewUnitIndex = unit, .takeScore = score}, callback);
}

void ProficiencyTestInfoReq(const Answer<Msg::ProficiencyTestInfoAck>& callback) {
    Send_1Frame(Msg::ProficiencyTestInfoReq{}, callback);
}

void ProficiencyTestResultReq(int score, const Answer<Msg::ProficiencyTestResultAck>& callback) {
    Send_1Frame(Msg::ProficiencyTestResultReq{.takeScore = score}, callback);
}

void QuizQuizPrepareInfoReq(const Answer<Msg::QuizQuizPrepareInfoAck>& callback) {
    Send_1Frame(Msg::QuizQuizPrepareInfoReq{}, callback);
}

void QuizQuizStartInfoReq(const QList<QByteArray>& rematchUser, const Answer<Msg::QuizQuizStartInfoAck>& callback) {
    SendAsync(Msg::QuizQuizStartInfoReq{.rematchUserList = rematchUser}, callback);
}

void QuizQuizResultInfoReq(const ContestRecord& me, ContentsType contentsType, InputType inputType,
                           const QByteArray& first, const QByteArray& second, const QByteArray& third,
                           const QList<int>& scores, const Answer<Msg::QuizQuizResultInfoAck>& callback,
                           const Callback<Callback<>>& failed) {
    Msg::QuizQuizResultInfoReq request{.reactionTime = roundToInt(me.reactionTime),
                                       .typing = roundToInt(me.typing),
                                       .inputType = inputType,
                                       .contentsType = contentsType,
                                       .correctCardList = me.correctCardList,
                                       .wrongCardList = me.wrongCardList,
                                       .score = scores};
    // A place that nobody with an id took is left out.
    if (!first.isEmpty())
        request.firstPlaceUserGUID = first;
    if (!second.isEmpty())
        request.secondPlaceUserGUID = second;
    if (!third.isEmpty())
        request.thirdPlaceUserGUID = third;
    SendAsyncOrFail(request, callback, failed);
}

void QuizQuizRematchListReq(const Answer<Msg::QuizQuizRematchListAck>& callback) {
    Send_1Frame(Msg::QuizQuizRematchListReq{}, callback);
}

std::shared_ptr<Msg::QuizInfoAck> quizInfoAck() {
    return Cache::Instance().quizInfoAck;
}

} // namespace Packet::Quiz
