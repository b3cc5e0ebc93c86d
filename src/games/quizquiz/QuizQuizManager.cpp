/*
 * Runs one word quiz game from the start screen to the result, against opponents named by the
 * server in a contest or robots in practice. InitQuiz gathers the cards, and a chain of routines
 * held in m_flow then changes the screen, seats the players, introduces them and plays round after
 * round until CompleteQuiz ranks the totals. Two pairs of flags guard this chain: m_isStarting and
 * m_IsStart span the start and the game, m_isRoundOpen and m_IsStartRound the round and its
 * answering time. m_Participants and m_players share their seat index, and a participant's Ranks
 * and Scores are indexed by round, so every round must add one entry to both. Rounds end through
 * StopRound, except those that ran out while the app was away, which Pause settles itself.
 */
#include "games/quizquiz/QuizQuizManager.h"

#include "core/ObjectList.h"
#include "core/Random.h"
#include "core/Rounding.h"
#include "games/quizquiz/QuizQuizPopups.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quiz.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/quiz/QuizQuizTables.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

// These waits are in seconds. A screen change awaits Fade twice and swaps the screens in between,
// so it takes one second in all.
constexpr double Fade = 0.5;
constexpr double Arrival = 3;
constexpr double Matched = 2;
constexpr double Intro = 2.5;
constexpr double Ready = 3.5;
constexpr double Banner = 1.5;
constexpr double RoundResult = 3;
constexpr double PracticeResult = 0.1;
/// The practice game's learner.
constexpr int PracticeElo = 1000;
constexpr float PracticeReaction = 4000;
constexpr float PracticeTyping = 75;
constexpr int PracticeAbility = 70;
/// How far one round may move the learner's figures.
constexpr float SlowerAtMost = 1.4f;
constexpr float FasterAtMost = 0.6f;

void play(const QString& clip) {
    SoundManager::Instance().PlaySFX(clip);
}

// Without account data, a bare member with the user's GUID stands in, because finishMatching finds
// the learner's seat by that GUID and CompleteQuiz reports it.
MemberItemPtr learnerMember() {
    const auto account = MyAccount::AccountData();
    if (account && account->memberItem)
        return account->memberItem.ptr();
    auto member = std::make_shared<MemberItem>();
    member->userGUID = MyAccount::UserGUID();
    return member;
}

// A missing member item becomes an empty one, since later steps read Member's nickname and GUID
// without checking the pointer.
std::shared_ptr<QuizQuizMemberInfo> memberOf(const ThPacket::Quiz::QuizQuizMemberInfo& info) {
    const MemberItemPtr member = info.memberItem ? info.memberItem.ptr() : std::make_shared<MemberItem>();
    return std::make_shared<QuizQuizMemberInfo>(member, *info.weeklyScore, float(*info.reactionTime),
                                                float(*info.typing), *info.ability);
}

// Everything but Typing_Voca is reported as Unscramble, so None would be as well.
QString nameOf(QuizInputType type) {
    return type == QuizInputType::Typing_Voca ? QStringLiteral("Typing_Voca") : QStringLiteral("Unscramble");
}

QString entryOf(const QuizQuizMemberInfo& member) {
    return "[" + *member.Member->nickname + ", " + QString::number(member.EloScore) + "]";
}

} // namespace

// The seats are made once and reused by each game; introduce switches on those that are taken.
// Submit has two overloads, so the connection must name the one without arguments, which is the
// learner's own answer.
QuizQuizManager::QuizQuizManager() {
    for (int seat = 0; seat < MaxUserCount; ++seat)
        m_players.append(new QuizQuizPlayerUI(this));
    m_StartUI.OnStart = [this](QuizInputType type) { InitQuiz(type); };
    connect(&m_ResultUI, &QuizQuizResultUI::retried, this, &QuizQuizManager::Retry);
    connect(&m_PlayUI, &QuizQuizPlayUI::submitted, this, qOverload<>(&QuizQuizManager::Submit));
    connect(&m_PlayUI, &QuizQuizPlayUI::wrong, this, &QuizQuizManager::SubmitWrongAnswer);
}

// The back key's list outlives this object, so the action must be withdrawn here in case the
// screen goes in the middle of a game.
QuizQuizManager::~QuizQuizManager() {
    AndroidBackButton::RemoveAction(stayAction());
}

QVariantList QuizQuizManager::playerList() const {
    return ObjectList(m_players);
}

bool QuizQuizManager::isContest() const {
    return QuizQuizInfo::settings().s_Type == QuizQuizInfo::PlayType::Challenge;
}

void QuizQuizManager::Start() {
    SoundController::Instance().StopAllBGM();
    QuizQuizTierInfo::LoadCSV();
    m_PlayUI.SetActive(false);
    m_MatchingUI.Hide();
    m_ResultUI.Hide();
    QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
    const auto& prepare = settings.s_QuizQuizPrepareInfo;
    // A contest without the week's answer is played as practice, in the input kind it had.
    const bool fellBack = settings.s_Type == QuizQuizInfo::PlayType::Challenge && !prepare;
    if (fellBack)
        settings.s_Type = QuizQuizInfo::PlayType::Bootcamp;
    if (settings.s_Type == QuizQuizInfo::PlayType::Bootcamp) {
        // Ordinary practice starts as Unscramble whatever was played before; a contest that fell
        // back keeps its kind.
        if (!fellBack)
            settings.s_InputType = QuizInputType::Unscramble;
        // A contents type of 0 stands for no course chosen, and the account's current course is
        // shown instead.
        const bool hasCourse = static_cast<int>(m_ContentsType) != 0;
        m_StartUI.Init(hasCourse ? m_ContentsType : MyAccount::CurrentContentsType());
    } else {
        takeWeek();
        m_StartUI.Init(m_ContentsType);
    }
    m_RematchUsers.reset();
}

// Needs a preparation in the settings, as it is dereferenced unchecked: Start checks for it, and
// InitQuiz stores a new one first. The course goes to the settings too, because InitQuiz reads it
// from there and overwrites m_ContentsType. An input type other than the two handled leaves the
// earlier choice standing.
void QuizQuizManager::takeWeek() {
    QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
    const auto& prepare = *settings.s_QuizQuizPrepareInfo;
    settings.s_ContentsType = *prepare.thisWeekCourse;
    m_ContentsType = *prepare.thisWeekCourse;
    if (*prepare.thisWeekInputType == InputType::Spelling)
        settings.s_InputType = QuizInputType::Typing_Voca;
    else if (*prepare.thisWeekInputType == InputType::Unscramble)
        settings.s_InputType = QuizInputType::Unscramble;
    m_StartUI.SetRecord(*prepare.rank, *prepare.weeklyWinCount, *prepare.weeklyLoseCount, *prepare.weeklyScore,
                        m_ContentsType);
}

// False from the moment InitQuiz accepts a start until the game's result is in, which covers
// matching and introduction as well as play. InitQuiz, Retry and Rematch all ask this first.
bool QuizQuizManager::canStart() const {
    return !m_IsStart && !m_isStarting;
}

void QuizQuizManager::InitQuiz(QuizInputType type) {
    // One game at a time: a second start while the first gathers its cards or its opponents would seat both tables'
    // arrivals at one.
    if (!canStart())
        return;
    QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
    if (isContest() && settings.s_PreparedWeek != QuizQuizInfo::WeekOfYear()) {
        // The week has turned since the contest was prepared, as the server counts a game from its start: the new
        // week's record and way to answer first, so that the game neither shows nor plays the week that has ended.
        // The turn is judged by the phone's clock, as everywhere in the game: one that is a few minutes off asks a
        // moment early or late, and the server counts the game by its own week either way.
        m_isStarting = true;
        // The lock covers the wait for the server's answer; m_isStarting alone would refuse a
        // second start but leave the screen looking ready.
        m_StartUI.Lock();
        Packet::Quiz::QuizQuizPrepareInfoReq(
            {this, [this](const std::shared_ptr<ThPacket::Quiz::QuizQuizPrepareInfoAck>& prepare) {
                 QuizQuizInfo::Settings& settings = QuizQuizInfo::settings();
                 settings.takePreparation(prepare);
                 takeWeek();
                 // The flag must fall before InitQuiz is called again, or canStart would refuse
                 // that call. The kind passed on is the new week's, not the one this call was
                 // given.
                 m_isStarting = false;
                 InitQuiz(settings.s_InputType);
             }});
        return;
    }
    m_InputType = type;
    m_ContentsType = QuizQuizInfo::settings().s_ContentsType.value_or(MyAccount::CurrentContentsType());
    m_isStarting = true;
    m_StartUI.Lock();
    // The empty index list asks for cards drawn at random from the course.
    QuizQuizInfo::GetCards(this, m_ContentsType, {}, [this](const auto& cards, const auto& infos, bool isComplete) {
        onCards(cards, infos, isComplete);
    });
}

// Builds the questions aside and replaces m_QuizQuizInfo only when all six are there, so a failed
// start leaves the earlier game's questions in place. Incomplete cards never reach SetCards, which
// leaves Questions empty, and the one size check then catches both kinds of failure.
void QuizQuizManager::onCards(const QList<std::shared_ptr<Card>>& cards, const QList<BasicCardInfoPtr>& cardInfos,
                              bool isComplete) {
    auto info = std::make_unique<QuizQuizInfo>();
    if (isComplete)
        info->SetCards(cards, cardInfos);
    if (info->Questions.size() < QuizQuizInfo::QuestionCount) {
        // The course cannot give six cards, or their records did not come: say which, and let the learner leave or
        // try again.
        const bool wasUnloaded = !isComplete && cardInfos.size() >= QuizQuizInfo::QuestionCount;
        // The length of the record list tells the failures apart: a course with too few cards
        // gives null lists, so a size of 0, while failed loading still gives six or more entries.
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init(StringTable::GetString(wasUnloaded ? "quizquiz_cards_failed" : "quizquiz_cards_missing"), {},
                  Popup_UGUI_MessageBox::Type::Confirm);
        m_isStarting = false;
        m_StartUI.Unlock();
        // A retry or rematch starts from the result screen, so that screen has to be set up again
        // as well as the start screen unlocked.
        if (m_ResultUI.property("shown").toBool())
            m_ResultUI.Init();
        return;
    }
    m_QuizQuizInfo = std::move(info);
    m_flow = changeScreen();
}

void QuizQuizManager::Retry() {
    // During another start, such as a rematch's, forgetting the chosen opponent would change whom that one asks for.
    if (!canStart())
        return;
    // A retry looks for new opponents but keeps the input kind of the last game, while Rematch
    // takes the kind from the settings.
    m_RematchUsers.reset();
    InitQuiz(m_InputType);
}

void QuizQuizManager::Rematch(const MemberItem& user) {
    if (auto* list = Popup_Zentor_RematchList::Instance())
        list->close();
    // During another start the chosen opponent would change whom that one asks for.
    if (!canStart())
        return;
    // The GUID is kept until changeScreen sends it with the contest's start request. Practice does
    // not read it.
    m_RematchUsers = QList<QByteArray>{*user.userGUID};
    InitQuiz(QuizQuizInfo::settings().s_InputType);
}

void QuizQuizManager::setFading(bool fading) {
    m_fading = fading;
    emit changed();
}

// Hides all three screens halfway, when the fade has had its time to cover them. In a contest the
// fade stays up until the server names the opponents, so the wait for the answer is covered too.
Routine QuizQuizManager::changeScreen() {
    setFading(true);
    co_await seconds(Fade);
    m_StartUI.Hide();
    m_ResultUI.Hide();
    m_PlayUI.SetActive(false);
    co_await seconds(Fade);
    if (isContest()) {
        const auto matched = [this](const std::shared_ptr<ThPacket::Quiz::QuizQuizStartInfoAck>& ack) {
            setFading(false);
            m_flow = contestMatching(ack);
        };
        Packet::Quiz::QuizQuizStartInfoReq(m_RematchUsers.value_or(QList<QByteArray>{}), {this, matched});
        co_return;
    }
    setFading(false);
    m_flow = practiceMatching();
}

// The answer is taken by value because the loop reads it across several waits; the routine's own
// pointer keeps it alive after the callback that started it has returned.
Routine QuizQuizManager::contestMatching(std::shared_ptr<ThPacket::Quiz::QuizQuizStartInfoAck> ack) {
    SoundManager::Instance().StopSFX();
    const auto& prepare = *QuizQuizInfo::settings().s_QuizQuizPrepareInfo;
    auto me = std::make_shared<QuizQuizMemberInfo>(learnerMember(), *prepare.weeklyScore, float(*prepare.reactionTime),
                                                   float(*prepare.typing), *prepare.ability);
    m_MatchingUI.Init(me, MaxUserCount);
    SoundController::Instance().PlaySoundBGM(BGMType::QuizQuizIntro);
    QStringList entries{entryOf(*me)};
    auto& analytics = AnalyticsManager::Instance();
    // The count runs over this manager's life, so the second contest matching and those after it
    // are logged as retries.
    if (++m_MatchingCount >= 2)
        analytics.SetLogEventParameter("Retry", true);
    for (const auto& info : *ack->memberInfos) {
        if (m_MatchingUI.CompleteSearch())
            break; // a full table takes no one else, whatever the server sent
        co_await seconds(Arrival);
        const auto member = memberOf(*info);
        m_MatchingUI.AddParticipant(member);
        entries.append(entryOf(*member));
    }
    analytics.SetLogEventParameter("UserList", entries.join(", "));
    co_await finishMatching();
}

Routine QuizQuizManager::practiceMatching() {
    auto me = std::make_shared<QuizQuizMemberInfo>(learnerMember(), PracticeElo, PracticeReaction, PracticeTyping,
                                                   PracticeAbility);
    m_MatchingUI.Init(me, MaxUserCount);
    SoundController::Instance().PlaySoundBGM(BGMType::QuizQuizIntro);
    int last = -1;
    while (!m_MatchingUI.CompleteSearch()) {
        int row = Random::range(0, RobotRows);
        // Draws again while the row equals the previous one, so two robots seated in succession
        // differ. This needs at least two robot rows, or the loop would not end.
        while (row == last)
            row = Random::range(0, RobotRows);
        last = row;
        co_await seconds(Arrival);
        m_MatchingUI.AddParticipant(QuizQuizMemberInfo::GetMemberInfo(row));
    }
    co_await finishMatching();
}

// Both kinds of matching end here. The learner's seat is looked up by GUID among those who are not
// bots, and seat 0 is assumed when no one matches; m_Index_me then serves for the whole game.
Routine QuizQuizManager::finishMatching() {
    m_Participants = m_MatchingUI.GetParticipants();
    const auto mine = std::ranges::find_if(m_Participants, [](const auto& member) {
        return !member->IsBot && MyAccount::Util::IsMe(*member->Member->userGUID);
    });
    m_Index_me = mine == m_Participants.end() ? 0 : int(mine - m_Participants.begin());
    m_MatchingUI.CompleteMatching();
    co_await seconds(Matched);
    co_await introduce();
}

Routine QuizQuizManager::introduce() {
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    setFading(true);
    co_await seconds(Fade);
    m_MatchingUI.Hide();
    co_await seconds(Fade);
    setFading(false);
    play("se_scene_ready");
    m_PlayUI.SetActive(true);
    // All seats are switched off first, so that a table with fewer participants than seats shows
    // no one left over from an earlier game.
    for (QuizQuizPlayerUI* seat : m_players)
        seat->SetActive(false);
    for (int seat = 0; seat < m_Participants.size() && seat < m_players.size(); ++seat)
        m_players.at(seat)->Init(*m_Participants.at(seat)->Member);
    m_PlayUI.IntroAnim();
    if (isContest())
        AnalyticsManager::Instance().LogEvent("quizquiz_start", true, false, true, true);
    co_await seconds(Intro);
    SoundManager::Instance().StopSFX();
    play("se_scene_start");
    for (QuizQuizPlayerUI* seat : m_players)
        seat->Ready();
    m_PlayUI.ReadyAnim();
    co_await seconds(Ready);

    // From here m_IsStart takes over from m_isStarting, so canStart stays false without a gap. It
    // also lets stay and Pause act, which do nothing during matching and introduction.
    m_IsStart = true;
    m_isStarting = false;
    // Removing the action before adding it keeps a single entry for the back key, even if one was
    // still registered.
    AndroidBackButton::RemoveAction(stayAction());
    AndroidBackButton::PushCloseInfo(stayAction());
    SoundController::Instance().StopAllBGM();
    m_QuizQuizInfo->SetQuizType(m_InputType);
    // The play screen gets a plain pointer; m_QuizQuizInfo keeps the ownership and must hold the
    // questions for as long as the screen uses them.
    m_PlayUI.Init(m_QuizQuizInfo.get(), m_InputType);
    InitRound(0);
}

void QuizQuizManager::stay() {
    // A race against the clock cannot wait: the back key leaves the game running.
    if (m_IsStart)
        AndroidBackButton::PushCloseInfo(stayAction());
}

// Null before the first game and for a round outside the list, because QList::value gives a
// default pointer there. The round's methods use the result unchecked, so they rely on
// m_CurrentRound being in range.
std::shared_ptr<QuizQuizInfo::Question> QuizQuizManager::question() const {
    return m_QuizQuizInfo ? m_QuizQuizInfo->Questions.value(m_CurrentRound) : nullptr;
}

void QuizQuizManager::InitRound(int round) {
    m_CurrentRound = round;
    // The round counts as open already during its banner and audio, before answers are taken, so
    // Pause can settle it at that stage too.
    m_isRoundOpen = true;
    for (QuizQuizPlayerUI* seat : m_players)
        seat->InitRound();
    m_flow = prepareRound(round);
}

Routine QuizQuizManager::prepareRound(int round) {
    const auto current = question();
    // The time is asked for anew each round, since the learner's figures may have changed in
    // UpdateUserData. StartRound and Pause both read it from RemainDuration.
    m_PlayUI.RemainDuration = Me()->GetRemainTime(m_InputType);
    m_PlayUI.PrepareInput(current);
    m_PlayUI.SetCard(*current, Me()->EloScore);
    m_PlayUI.ShowRoundBanner(round, int(m_QuizQuizInfo->Questions.size()), current->IsBonus);
    co_await seconds(Banner);
    m_PlayUI.StartRoundAnim();
    // Runs once the sound is prepared. The finish handler is set before Play, so that even a very
    // short sound cannot end unnoticed; its end is what starts the answering time.
    const auto played = [this] {
        PlayAudio();
        m_sound.onFinished = {this, &QuizQuizManager::StartRound};
        m_sound.Play(false, true, false, 0, true, true);
    };
    m_sound.Init(current->CardInfo, CardPlayerTabType::CardReview, {this, played});
}

void QuizQuizManager::PlayAudio() {
    for (int seat = 0; seat < m_Participants.size(); ++seat)
        m_players.at(seat)->Listen();
}

void QuizQuizManager::StartRound() {
    // A sound that finishes after the round was closed, or reports its end twice, must not start
    // the clock and the opponents again.
    if (!m_isRoundOpen || m_IsStartRound)
        return;
    SoundController::Instance().PlaySoundBGM(BGMType::QuizQuizInRound);
    m_IsStartRound = true;
    m_PlayUI.StartRound(m_PlayUI.RemainDuration, Me()->ReactionTime, Me()->Typing);
    for (int seat = 0; seat < m_Participants.size(); ++seat)
        m_players.at(seat)->StartRound();
    // m_IsStartRound is the clock's loop condition, so it has to be set before this.
    m_clock = runClock();
    const int exampleCount = question()->ExampleCount();
    for (const auto& member : m_Participants) {
        // The learner answers through the play screen; every other participant gets a routine that
        // submits for its seat.
        if (member == Me())
            continue;
        m_WaitForSubmitRoutines.append(
            QuizQuizMemberInfo::WaitForSubmit(this, member, exampleCount, [this](int index) { Submit(index); }));
    }
}

// Ticks once at the start and then every second. When Tick reports that the time is up, the round
// closes with whatever places have been taken.
Routine QuizQuizManager::runClock() {
    while (m_IsStartRound) {
        if (!m_PlayUI.Tick()) {
            StopRound();
            co_return;
        }
        co_await seconds(1);
    }
}

// The learner's correct answer. The place is checked before counting, so a second submission in
// the same round does not raise Correct again.
void QuizQuizManager::Submit() {
    if (!m_IsStartRound || Me()->HoldsPlace(m_CurrentRound))
        return;
    ++Me()->Correct;
    placeOf(m_Index_me);
}

void QuizQuizManager::Submit(int index) {
    // An opponent's answer that arrives after the round has stopped is dropped.
    if (m_IsStartRound)
        placeOf(index);
}

// Gives the next place after the highest one taken this round, counted from 0: with 0 and 1 taken,
// the third to answer gets 2, and the seat shows 3. At a table of three that is also the last
// place, 2 + 1 == 3, so the round ends without waiting for the clock.
void QuizQuizManager::placeOf(int index) {
    const auto& member = m_Participants.at(index);
    if (member->HoldsPlace(m_CurrentRound))
        return;
    int place = 0;
    for (const auto& other : m_Participants) {
        if (other->HoldsPlace(m_CurrentRound))
            place = std::max(place, other->Ranks.at(m_CurrentRound) + 1);
    }
    member->Ranks.append(place);
    m_players.at(index)->Submit(place + 1);
    if (place + 1 == m_Participants.size() && m_IsStartRound)
        StopRound();
}

// Wrong counts every failed attempt, and the learner may go on trying. The card lists are
// separate: UpdateUserData adds the card once per round, as correct if a place was won in the end.
void QuizQuizManager::SubmitWrongAnswer() {
    m_players.at(m_Index_me)->WrongAnswer();
    ++Me()->Wrong;
}

void QuizQuizManager::stopOpponents() {
    for (Routine& routine : m_WaitForSubmitRoutines)
        routine.stop();
    m_WaitForSubmitRoutines.clear();
}

// The clock, the last answer and Pause can each close a round; clearing m_isRoundOpen first makes
// a second call do nothing. UpdateUserData must come before Check, because it asks whether the
// learner holds a place, and Check fills missing places with -1.
void QuizQuizManager::StopRound() {
    if (!m_isRoundOpen)
        return;
    m_isRoundOpen = false;
    SoundController::Instance().StopAllBGM();
    m_IsStartRound = false;
    m_clock.stop();
    stopOpponents();
    m_PlayUI.StopTimer();
    UpdateUserData(m_PlayUI.reactionTime(), m_PlayUI.typing());
    Check();
}

// Files the round's card as correct or wrong and moves the learner's figures. One slow round can
// worsen them only so far, while improvement is not limited: from a reaction time of 4000, a round
// of 9000 counts as about 5600 and one of 3000 as 3000; from a typing figure of 75, a round of 20
// counts as about 45.
void QuizQuizManager::UpdateUserData(float reactionTime, float typing) {
    const auto& me = Me();
    const int cardIndex = question()->card->cardIndex;
    // No place means no correct answer in time: the card counts as wrong and both figures stay as
    // they are.
    if (!me->HoldsPlace(m_CurrentRound)) {
        me->WrongIndexs.append(cardIndex);
        return;
    }
    me->CorrectIndexs.append(cardIndex);
    // A value of 0 means that nothing was measured and leaves the figure alone; Pause passes zeros
    // for rounds that ran out while the app was away.
    if (reactionTime > 0)
        me->ReactionTime = std::min(reactionTime, SlowerAtMost * me->ReactionTime);
    if (typing > 0)
        me->Typing = std::max(typing, FasterAtMost * me->Typing);
}

// Not a plain getter: a participant without a place gets -1 in Ranks, which keeps that list in
// step with the rounds. The points depend on how many others were beaten or did not answer: at a
// table of three, place 0 adds AddedScore.at(2) to DefaultScore and place 2 adds AddedScore.at(0);
// at a table of two, place 0 adds AddedScore.at(1). A place of -1 earns 0.
QList<int> QuizQuizManager::GetScores() {
    const auto count = int(m_Participants.size());
    QList<int> scores;
    for (const auto& member : m_Participants) {
        if (!member->HoldsPlace(m_CurrentRound))
            member->Ranks.append(-1);
        const int place = member->Ranks.at(m_CurrentRound);
        int points = 0;
        if (place >= 0 && place < count && count - 1 - place < int(AddedScore.size())) {
            points = DefaultScore + AddedScore.at(size_t(count - 1 - place));
            // The bonus round doubles the whole of the winner's points, DefaultScore included; the
            // other places earn the usual amount.
            if (place == 0 && question()->IsBonus)
                points *= QuizQuizInfo::Bonus;
        }
        scores.append(points);
    }
    return scores;
}

// Scores a round that is passed over in Pause: the seats get their points at once, with no wait
// and no next round started. Check is the counterpart for a round that ends on screen.
void QuizQuizManager::AddScore() {
    const QList<int> scores = GetScores();
    for (int seat = 0; seat < m_Participants.size(); ++seat) {
        m_Participants.at(seat)->Scores.append(scores.at(seat));
        m_players.at(seat)->GetScore(scores.at(seat), m_Participants.at(seat)->Ranks.at(m_CurrentRound) == 0);
    }
}

// Decides by chance who would have answered a round no one watched. Free places start after the
// highest one taken, so with place 0 gone, 1 and 2 remain. The seats are gone through in random
// order, so that no opponent is favoured, and each one without a place gets the next free place if
// its correct rate reaches the drawn number. The learner's seat is never given one.
void QuizQuizManager::SubmitRandomly() {
    QList<int> free{0, 1, 2};
    for (const auto& member : m_Participants) {
        if (member->HoldsPlace(m_CurrentRound)) {
            const int taken = member->Ranks.at(m_CurrentRound);
            free.removeIf([taken](int place) { return place <= taken; });
        }
    }
    QList<int> seats;
    for (int seat = 0; seat < m_Participants.size(); ++seat)
        seats.append(seat);
    Random::shuffle(seats);
    for (const int seat : seats) {
        const auto& member = m_Participants.at(seat);
        if (member->HoldsPlace(m_CurrentRound))
            continue;
        const float drawn = Random::value();
        if (member->GetCorrectRate() >= drawn && seat != m_Index_me && !free.isEmpty())
            member->Ranks.append(free.takeFirst());
    }
}

// The scores are stored before the routine starts, because showRoundResult reads them back by
// round.
void QuizQuizManager::Check() {
    const QList<int> scores = GetScores();
    for (int seat = 0; seat < m_Participants.size(); ++seat)
        m_Participants.at(seat)->Scores.append(scores.at(seat));
    m_flow = showRoundResult();
}

Routine QuizQuizManager::showRoundResult() {
    m_PlayUI.CompleteRoundAnim();
    for (int seat = 0; seat < m_Participants.size(); ++seat) {
        const auto& member = m_Participants.at(seat);
        m_players.at(seat)->GetScore(member->Scores.at(m_CurrentRound), member->Ranks.at(m_CurrentRound) == 0);
    }
    co_await seconds(RoundResult);
    // With six questions the rounds run from 0 to 5; after round 5, 5 + 1 is no longer below 6 and
    // the quiz is completed.
    if (m_CurrentRound + 1 < m_QuizQuizInfo->Questions.size())
        InitRound(m_CurrentRound + 1);
    else
        CompleteQuiz();
}

void QuizQuizManager::CompleteQuiz() {
    m_PlayUI.CompleteQuizAnim();
    QList<int> totals;
    for (const auto& member : m_Participants)
        totals.append(member->TotalScore());
    // A place is one more than the number of higher totals, so equal totals share it: 300, 300 and
    // 200 give places 1, 1 and 3.
    const auto placeOfTotal = [&](int total) {
        return 1 + int(std::ranges::count_if(totals, [total](int other) { return other > total; }));
    };
    const int myPlace = placeOfTotal(Me()->TotalScore());
    play(myPlace == 1 ? "se_exam_pass_01" : "se_exam_fail_01");
    for (int seat = 0; seat < m_Participants.size(); ++seat) {
        const int place = placeOfTotal(totals.at(seat));
        if (place == 1)
            m_players.at(seat)->Winner();
        else
            m_players.at(seat)->Loser(place);
    }

    QByteArray first;
    QByteArray second;
    QByteArray third;
    // The learner is entered first and so gets the better slot in a tie. If the learner and one
    // opponent have 300 and the other has 200, the learner is first, the tied opponent moves on to
    // second, and the last becomes third.
    const QByteArray mine = *Me()->Member->userGUID;
    (myPlace == 1 ? first : myPlace == 2 ? second : third) = mine;
    for (int seat = 0; seat < m_Participants.size(); ++seat) {
        if (seat == m_Index_me)
            continue;
        const QByteArray id = *m_Participants.at(seat)->Member->userGUID;
        const int place = placeOfTotal(totals.at(seat));
        if (place == 1)
            (first.isEmpty() ? first : second.isEmpty() ? second : third) = id;
        else if (second.isEmpty() && place == 2)
            second = id;
        else
            third = id;
    }
    // Sorting puts the totals in the order of first, second and third, as they are sent. It must
    // wait until here, because the loops above read totals by seat.
    std::ranges::sort(totals, std::greater<>());
    AndroidBackButton::RemoveAction(stayAction());

    // In a contest m_IsStart stays true until the server has answered or the learner gives up, so
    // no new game can start while the result is on its way.
    if (isContest()) {
        sendResult(first, second, third, totals);
        return;
    }
    after(this, PracticeResult, [this] {
        m_IsStart = false;
        m_ResultUI.Init();
        AnalyticsManager::Instance().SetUserProperty("quizquiz_gametype", nameOf(m_InputType));
    });
}

void QuizQuizManager::sendResult(const QByteArray& first, const QByteArray& second, const QByteArray& third,
                                 const QList<int>& totals) {
    auto& settings = QuizQuizInfo::settings();
    // Keeps its own pointer to the preparation, which the answer's handler also holds: the request
    // then names the week this game was played for, even if the settings receive another
    // preparation meanwhile.
    const auto prepare = settings.s_QuizQuizPrepareInfo;
    const Packet::Quiz::ContestRecord record{.reactionTime = Me()->ReactionTime,
                                             .typing = Me()->Typing,
                                             .correctCardList = Me()->CorrectIndexs,
                                             .wrongCardList = Me()->WrongIndexs};
    const int myTotal = Me()->TotalScore();
    // Counting higher totals does not depend on their order, so the sorted list gives the same
    // place as CompleteQuiz found.
    const int myPlace = 1 + int(std::ranges::count_if(totals, [myTotal](int other) { return other > myTotal; }));
    const auto shown = [this, prepare, myTotal,
                        myPlace](const std::shared_ptr<ThPacket::Quiz::QuizQuizResultInfoAck>& ack) {
        m_IsStart = false;
        // The new score is stored in the preparation, so that the next contest's matching shows
        // the learner with it. The ZentorScore logged below is therefore the updated one.
        prepare->weeklyScore = *ack->weeklyScore;
        m_ResultUI.Init(*ack->rank, *ack->weeklyScore);
        auto& analytics = AnalyticsManager::Instance();
        analytics.SetLogEventParameter("ContentsType", ContentsTable::GetContentsTypeString(m_ContentsType));
        analytics.SetLogEventParameter("InputType", nameOf(m_InputType));
        analytics.SetLogEventParameter("Point", QString::number(myTotal));
        analytics.SetLogEventParameter("Rank", QString::number(myPlace));
        analytics.SetLogEventParameter("Week_dates", QuizQuizInfo::WeekOfYear());
        analytics.SetLogEventParameter("TryCount", *prepare->todayTryCount + 1);
        analytics.SetLogEventParameter("ZentorScore", QString::number(*prepare->weeklyScore));
        analytics.SetLogEventParameter("Type", TutorialController::Instance().playTutorial ? "tutorial" : "room");
        analytics.LogEvent("quizquiz_result", true, false, true, true);
        analytics.SetUserProperty("quizquiz_gametype", nameOf(m_InputType));
    };
    // The week's own course and input kind, as the server named them.
    Packet::Quiz::QuizQuizResultInfoReq(record, *prepare->thisWeekCourse, *prepare->thisWeekInputType, first, second,
                                        third, totals, {this, shown}, {this, &QuizQuizManager::onResultFailed});
}

void QuizQuizManager::onResultFailed(const Callback<>& askAgain) {
    // A failure reported after the game was already left must not bring up the question again.
    if (!m_IsStart)
        return;
    // The back key and a tap beside it lead home as well, never back to the finished game. Taken away unanswered, it
    // goes with the screen, as when a lapsed session leads back to the start to sign in again, which brings home
    // itself.
    Popup_UGUI_MessageBox::OfferToTryAgain(
        StringTable::GetString("game_result_failed"), StringTable::GetString("game_result_not_counted"),
        StringTable::GetString("game_result_try_again"), StringTable::GetString("game_result_home"),
        {this, [askAgain] { askAgain(); }}, {this, &QuizQuizManager::leaveWithoutResult},
        {this, [this] { m_IsStart = false; }});
}

void QuizQuizManager::leaveWithoutResult() {
    // Clearing the flag and testing its old value in one step means that a second call does not
    // load the building again.
    if (!std::exchange(m_IsStart, false))
        return;
    LoadLevelController::LoadLevelBuilding();
}

// Catches up after the app was away for the given number of seconds. Nothing happens if the
// round's remaining time covers them. It runs without waiting, so no routine can act between the
// rounds it settles.
void QuizQuizManager::Pause(int seconds) {
    if (!m_IsStart || m_PlayUI.RemainDuration >= seconds || !m_isRoundOpen)
        return;
    // The banner or the audio was still running. Both are stopped so that they cannot start the
    // round later, and the round's opening animation is started here in their place.
    if (!m_IsStartRound) {
        m_sound.Stop();
        m_flow.stop();
        m_PlayUI.StartRoundAnim();
    }
    // Suppose 10 seconds were left, each round lasts 30 and the app was away for 50. The first
    // pass reaches 40, so the open round ran out and is scored; the second reaches 70, so the
    // learner returned during the next round, which is shown and then closed by StopRound.
    int elapsed = m_PlayUI.RemainDuration;
    const auto count = int(m_QuizQuizInfo->Questions.size());
    while (true) {
        SubmitRandomly();
        elapsed += Me()->GetRemainTime(m_InputType);
        if (elapsed >= seconds || m_CurrentRound + 1 >= count) {
            if (elapsed < seconds) // every round ran out: the last one is drawn once more
                SubmitRandomly();
            // m_CurrentRound may have moved on, so the card on screen is brought up to date before
            // the round's result is shown on it.
            m_PlayUI.SetCard(*question(), Me()->EloScore);
            StopRound();
            return;
        }
        // The round ran out while the app was away.
        UpdateUserData(0, 0);
        AddScore();
        ++m_CurrentRound;
        for (QuizQuizPlayerUI* seat : m_players)
            seat->InitRound();
    }
}
