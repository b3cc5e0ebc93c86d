/*
 * Holds the state that QML shows for the seats, the matching stage, the two answer inputs and the
 * play, start and result screens. Methods set their fields first and then emit changed, so QML
 * reads a consistent state. In a round, taps go to the typing or the unscrambling input, whose
 * signals reach QuizQuizPlayUI; that updates the sentence, measures the learner's speed and passes
 * the verdict on. The play screen needs Init for the input kind, then PrepareInput for the
 * question, and only then StartRound, which unlocks the input. Contest or practice is read from
 * the shared QuizQuizInfo settings.
 */
#include "games/quizquiz/QuizQuizScreens.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Random.h"
#include "engine/GameClock.h"
#include "games/quizquiz/QuizQuizMemberInfo.h"
#include "games/quizquiz/QuizQuizPopups.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/HapticManager.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserExtensions.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quiz.h"
#include "protocol/Common.h"
#include "protocol/Quiz.h"
#include "tables/Card.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "tables/quiz/QuizQuizTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr int WrongChunks = 3;
// In milliseconds: a quicker first tap is counted as this long, so that a lucky tap does not
// distort the learner's reaction time.
constexpr int FastestFirstTap = 500;

QString text(const char* key) {
    return StringTable::GetString(key);
}

/// The English edition's key, the Korean edition's with "_jyr", or nothing in another.
QString editionText(const QString& key) {
    switch (AppConfig::Instance().AppType) {
    case LanguageType::English: return StringTable::GetString(key);
    case LanguageType::Korean: return StringTable::GetString(key + "_jyr");
    default: return {};
    }
}

bool isContest() {
    return QuizQuizInfo::settings().s_Type == QuizQuizInfo::PlayType::Challenge;
}

QList<int> itemsOf(const MemberItem& member) {
    return *member.equipItems;
}

void play(const QString& clip, double delay = 0) {
    SoundManager::Instance().PlaySFX(clip, {.delay = delay});
}

QString red(const QString& text) {
    return "<color=#ff0000>" + text + "</color>";
}

} // namespace

// The seat.

void QuizQuizPlayerUI::SetActive(bool active) {
    m_shown = active;
    emit changed();
}

void QuizQuizPlayerUI::Init(const MemberItem& member) {
    m_shown = true;
    m_nickname = *member.nickname;
    m_items = itemsOf(member);
    m_costume = UserExtensions::EquipedCostumeIndex(member);
    // Both must be empty: a member without an ID but with an outfit does not count as a bot here.
    m_isBot = member.userGUID->isEmpty() && m_items.isEmpty();
    m_isMe = MyAccount::Util::IsMe(*member.userGUID);
    m_Score = 0;
    // Intro clears the marks of earlier rounds and results but leaves the score alone, which is
    // why the score is reset above. It also emits changed for the fields set here.
    Intro();
}

void QuizQuizPlayerUI::Intro() {
    // Until the first round the bulb marks the learner's own seat; later it marks a right answer
    // or the winner.
    m_bulb = m_isMe;
    m_rank.clear();
    m_crown = false;
    m_glow = false;
    m_scoreShown = false;
    m_order = 0;
    m_wrong = false;
    m_floatingScore.clear();
    m_typing = false;
    emit changed();
}

void QuizQuizPlayerUI::Ready() {
    m_scoreShown = true;
    emit changed();
}

// Clears the marks of the last round but keeps the total score.
void QuizQuizPlayerUI::InitRound() {
    m_bulb = false;
    m_scoreShown = true;
    m_wrong = false;
    m_order = 0;
    m_glow = false;
    m_floatingScore.clear();
    emit changed();
}

void QuizQuizPlayerUI::StartRound() {
    emit trigger("Answering");
    m_typing = true;
    m_scoreShown = false;
    m_bulb = false;
    emit changed();
}

void QuizQuizPlayerUI::WrongAnswer() {
    emit trigger("Wrong");
    // The typing state stays on, since the participant may try again. The mark goes with a right
    // answer or with the next round.
    m_wrong = true;
    emit changed();
}

void QuizQuizPlayerUI::Submit(int order) {
    emit trigger("Correct");
    m_order = order;
    m_wrong = false;
    m_typing = false;
    m_bulb = true;
    emit changed();
}

// Adds the round's points to the total: 15 on top of 17 makes 32 and floats "+15". With 0 points
// the seat shows "+0" and does not jump.
void QuizQuizPlayerUI::GetScore(int score, bool first) {
    if (score > 0)
        emit trigger("Jump");
    m_Score += score;
    m_typing = false;
    m_order = 0;
    m_floatingScore = format("+{0}", score);
    m_glow = first;
    if (first)
        emit confetti();
    m_scoreShown = true;
    emit changed();
}

void QuizQuizPlayerUI::Winner() {
    emit trigger("Winning");
    // The title text replaces the plain "1" only in the English edition with a Korean interface.
    const bool isKoreanScreen = AppConfig::Instance().AppType == LanguageType::English &&
                                AppConfig::Instance().UILanguageType == LanguageType::Korean;
    m_rank = isKoreanScreen ? text("quizquiz_small_title") : QStringLiteral("1");
    m_crown = true;
    m_bulb = true;
    m_glow = true;
    m_scoreShown = false;
    m_floatingScore.clear();
    emit confetti();
    emit changed();
}

void QuizQuizPlayerUI::Loser(int rank) {
    emit trigger("Losing");
    m_bulb = false;
    m_glow = false;
    m_rank = QString::number(rank);
    m_scoreShown = false;
    m_floatingScore.clear();
    emit changed();
}

// The matching stage.

QString QuizQuizMatchingUI::searchMessage() {
    return editionText("quizquiz_matching_notice");
}

void QuizQuizMatchingUI::Init(const std::shared_ptr<QuizQuizMemberInfo>& me, int maxUserCount) {
    m_shown = true;
    m_searching = true;
    m_challengerNickname.clear();
    m_slots.clear();
    m_MaxUserCount = maxUserCount;
    // The learner is always the first of the list; GetParticipants relies on this when it gives
    // out the seats.
    m_MemberList = {me};
    addSlot(*me);
}

void QuizQuizMatchingUI::AddParticipant(const std::shared_ptr<QuizQuizMemberInfo>& member) {
    if (CompleteSearch())
        return; // a full table seats no one more
    m_MemberList.append(member);
    play("se_select_01");
    play("se_spawn");
    play("se_landing", 1);
    m_challengerNickname = *member->Member->nickname;
    addSlot(*member);
}

// Slots are appended in order of arrival. In practice the score is empty and the grade is -1, so
// no tier is given.
void QuizQuizMatchingUI::addSlot(const QuizQuizMemberInfo& member) {
    const QList<int> items = itemsOf(*member.Member);
    // The map is built before it is appended, so the first slot still sees an empty list and the
    // learner does not drop in.
    m_slots.append(QVariantMap{
        {"nickname", *member.Member->nickname},
        {"weeklyScore", isContest() ? QString::number(member.EloScore) : QString()},
        {"grade", isContest() ? static_cast<int>(QuizQuizTierInfo::GetGradeType(member.EloScore)) : -1},
        {"items", QVariant::fromValue(items)},
        {"costume", UserExtensions::EquipedCostumeIndex(*member.Member)},
        {"isBot", member.Member->userGUID->isEmpty() && items.isEmpty()},
        {"drops", !(member.Member->userGUID->isEmpty() && items.isEmpty()) && !m_slots.isEmpty()},
    });
    emit changed();
}

QList<std::shared_ptr<QuizQuizMemberInfo>> QuizQuizMatchingUI::GetParticipants() {
    // Works on a copy, so the list itself stays in order of arrival and a second call gives the
    // same seats.
    QList<std::shared_ptr<QuizQuizMemberInfo>> members = m_MemberList;
    // Puts the learner in the second seat: me, A, B becomes A, me, B with the indexes 0, 1, 2.
    // Alone, the learner keeps seat 0.
    if (members.size() >= 2)
        members.swapItemsAt(0, 1);
    for (int seat = 0; seat < members.size(); ++seat)
        members.at(seat)->Index = seat;
    return members;
}

// What both inputs do.

void QuizQuizInput::StartRound() {
    m_ExampleClickCount = 0;
    m_TryCount = 0;
    SetInteractable(true);
}

// Counts the attempt and announces the verdict; returns whether it was right, so that the caller
// can reset or mark its own answer.
bool QuizQuizInput::grade(bool isRight) {
    ++m_TryCount;
    if (isRight) {
        play("se_answer_pass");
        // Locked before the signal goes out, so no further tap counts once the answer is
        // submitted.
        SetInteractable(false);
        emit submitted();
        return true;
    }
    play("se_answer_fail");
    emit wrong();
    // The next tap opens a new attempt, so the count of taps starts over while the count of
    // attempts goes on.
    m_ExampleClickCount = 0;
    return false;
}

// Typing.

void QuizQuizInputTypingVoca::SetCorrectAnswer(const std::shared_ptr<QuizQuizInfo::Question>& question) {
    m_Question = question;
    m_UserAnswer.clear();
    // The question is set while the round is still being introduced; the keys stay locked until
    // StartRound.
    SetInteractable(false);
}

QString QuizQuizInputTypingVoca::view() const {
    // With "ap" given for a word of five letters this shows "ap___". The lower bound keeps the
    // count of blanks from going negative.
    const auto missing = std::max<qsizetype>(0, m_Question->CorrectVoca.size() - m_UserAnswer.size());
    return m_UserAnswer.join("") + QString(missing, u'_');
}

void QuizQuizInputTypingVoca::OnClickKey(const QString& key) {
    if (!m_interactable || !m_Question)
        return;
    HapticManager::Execute();
    // A full answer is left over from a wrong attempt, as CheckAnswer keeps it. The next key then
    // begins a new answer instead of making it longer.
    if (m_UserAnswer.size() >= m_Question->CorrectVoca.size())
        m_UserAnswer.clear();
    m_UserAnswer.append(key);
    emit sentenceChanged(m_Question->GetViewSentence(view()));
    // Must come before the check, because a wrong answer sets the count of taps back to 0.
    tapped();
    if (m_UserAnswer.size() >= m_Question->CorrectVoca.size())
        CheckAnswer(m_UserAnswer.join(""));
}

void QuizQuizInputTypingVoca::OnClickDelete() {
    if (!m_interactable || !m_Question || m_UserAnswer.isEmpty())
        return;
    m_UserAnswer.removeLast();
    emit sentenceChanged(m_Question->GetViewSentence(view()));
}

void QuizQuizInputTypingVoca::CheckAnswer(const QString& userAnswer) {
    // Only the expected word is lowered, so the keys have to deliver lower-case letters.
    if (!grade(userAnswer == m_Question->CorrectVoca.toLower()))
        emit sentenceChanged(m_Question->GetViewSentence(red(userAnswer)));
}

// Unscrambling.

void QuizQuizInputUnscramble::SetCorrectAnswer(const std::shared_ptr<QuizQuizInfo::Question>& question) {
    m_Question = question;
    m_CorrectAnswerList = LearningExtensions::CreateCorrectUserAnswer(*question->card, AnswerLevel::Level1, false);
    m_UserAnswerList.clear();
    // The right chunks come first and the wrong ones are made with them at hand; the shuffle below
    // then hides which is which.
    m_ViewAnswerList = m_CorrectAnswerList +
                       LearningExtensions::CreateWrongExamples(*question->card, AnsweringType::Sentence,
                                                               AnswerLevel::Level2, WrongChunks, m_CorrectAnswerList);
    Random::shuffle(m_ViewAnswerList);
    buildChips();
    SetInteractable(false);
}

void QuizQuizInputUnscramble::buildChips() {
    // Runs parallel to m_ViewAnswerList, so it must be rebuilt whenever the chips change.
    m_used = QList<bool>(m_ViewAnswerList.size(), false);
    emit changed();
}

QVariantList QuizQuizInputUnscramble::chips() const {
    QVariantList chips;
    for (int chip = 0; chip < m_ViewAnswerList.size(); ++chip)
        chips.append(QVariantMap{{"text", m_ViewAnswerList.at(chip)}, {"used", m_used.value(chip)}});
    return chips;
}

// Chips are told apart by position, not by text, so a chunk that occurs twice can be used twice.
void QuizQuizInputUnscramble::OnClickExample(int chip) {
    if (!m_interactable || chip < 0 || chip >= m_ViewAnswerList.size() || m_used.at(chip))
        return;
    m_used[chip] = true;
    m_UserAnswerList.append(m_ViewAnswerList.at(chip));
    emit sentenceChanged(m_UserAnswerList.join(' '));
    tapped();
    emit changed();
    // The check comes as soon as as many chips are chosen as the answer has chunks, wrong ones
    // included: for an answer of five chunks, on the fifth tap.
    if (m_UserAnswerList.size() == m_CorrectAnswerList.size())
        CheckAnswer();
}

void QuizQuizInputUnscramble::OnClickDelete() {
    if (!m_interactable || m_UserAnswerList.isEmpty())
        return;
    const QString last = m_UserAnswerList.takeLast();
    // The answer keeps only texts, so the first used chip with that text is freed. Chips with
    // equal text are interchangeable, so it does not matter which one returns.
    for (int chip = 0; chip < m_ViewAnswerList.size(); ++chip) {
        if (m_used.at(chip) && m_ViewAnswerList.at(chip) == last) {
            m_used[chip] = false;
            break;
        }
    }
    emit sentenceChanged(m_UserAnswerList.join(' '));
    emit changed();
}

void QuizQuizInputUnscramble::CheckAnswer() {
    bool isRight = true;
    QStringList shown;
    // Goes through every place even after a miss, so that each misplaced chunk turns red and the
    // right ones stay plain.
    for (int place = 0; place < m_UserAnswerList.size(); ++place) {
        const bool isSame = m_UserAnswerList.at(place) == m_CorrectAnswerList.value(place);
        isRight = isRight && isSame;
        shown.append(isSame ? m_UserAnswerList.at(place) : red(m_UserAnswerList.at(place)));
    }
    emit sentenceChanged(shown.join(' '));
    if (grade(isRight))
        return;
    // Wrong: all chips become free again, while the coloured sentence stays until the next tap
    // replaces it.
    m_UserAnswerList.clear();
    buildChips();
}

// The play screen.

QuizQuizPlayUI::QuizQuizPlayUI(QObject* parent) : QObject(parent) {
    // Both inputs stay connected for good; SetInteractable makes sure that only the one of the
    // current kind takes taps.
    connect(&m_typingInput, &QuizQuizInputTypingVoca::sentenceChanged, this, &QuizQuizPlayUI::SetSentence);
    connect(&m_unscrambleInput, &QuizQuizInputUnscramble::sentenceChanged, this, &QuizQuizPlayUI::SetSentence);
    connect(&m_typingInput, &QuizQuizInputTypingVoca::clicked, this, &QuizQuizPlayUI::OnClickExample);
    connect(&m_unscrambleInput, &QuizQuizInputUnscramble::clicked, this, &QuizQuizPlayUI::OnClickExample);
    connect(&m_typingInput, &QuizQuizInputTypingVoca::submitted, this, &QuizQuizPlayUI::submitted);
    connect(&m_unscrambleInput, &QuizQuizInputUnscramble::submitted, this, &QuizQuizPlayUI::submitted);
    connect(&m_typingInput, &QuizQuizInputTypingVoca::wrong, this, &QuizQuizPlayUI::wrong);
    connect(&m_unscrambleInput, &QuizQuizInputUnscramble::wrong, this, &QuizQuizPlayUI::wrong);
}

QString QuizQuizPlayUI::bonusMultiple() {
    return format("x{0}", QuizQuizInfo::Bonus);
}

QString QuizQuizPlayUI::clockText(int seconds) {
    // Below zero the clock stays at "00:00"; 7 gives "00:07" and 75 gives "01:15".
    const int shown = std::max(seconds, 0);
    return QString("%1:%2").arg(shown / 60, 2, 10, QChar('0')).arg(shown % 60, 2, 10, QChar('0'));
}

void QuizQuizPlayUI::SetActive(bool active) {
    m_shown = active;
    // Hiding the screen hides the inputs too, but showing it again does not bring them back; Init
    // does.
    m_inputsShown = active && m_inputsShown;
    emit changed();
}

void QuizQuizPlayUI::ReadyAnim() {
    play("se_quizquiz_start");
    m_screenLogo = true;
    m_questionInfo = false;
    m_questionShown = false;
    m_correctShown = false;
    emit changed();
}

void QuizQuizPlayUI::Init(QuizQuizInfo* info, QuizInputType inputType) {
    m_inputType = inputType;
    // Without a quiz the count of rounds is 0.
    m_roundCount = info ? int(info->Questions.size()) : 0;
    m_inputsShown = true;
    emit changed();
}

// Relies on the kind set by Init; the other input keeps its old question and stays locked.
void QuizQuizPlayUI::PrepareInput(const std::shared_ptr<QuizQuizInfo::Question>& question) {
    if (m_inputType == QuizInputType::Typing_Voca)
        m_typingInput.SetCorrectAnswer(question);
    else
        m_unscrambleInput.SetCorrectAnswer(question);
}

void QuizQuizPlayUI::SetCard(const QuizQuizInfo::Question& question, int weeklyScore) {
    auto& editable = const_cast<QuizQuizInfo::Question&>(question);
    m_sentence = editable.GetViewSentence(QuizQuizMemberInfo::gradeOf(weeklyScore));
    m_interpretation = question.card->sentenceInterpret;
    // The solution is prepared with the question but shown only by CompleteRoundAnim. Typing
    // colours the missing word within the sentence; unscrambling shows the whole sentence.
    m_correctSentence = question.InputType == QuizInputType::Typing_Voca
                            ? question.GetViewSentence("<color=#D5804E>" + question.CorrectVoca + "</color>")
                            : question.card->sentence;
    emit changed();
}

void QuizQuizPlayUI::ShowRoundBanner(int round, int count, bool isBonus) {
    play("se_next");
    m_CurrentRound = round;
    m_roundCount = count;
    // Rounds count from 0, so round 0 is shown as "No.1".
    m_step = format("No.{0}", round + 1);
    m_bonus = isBonus;
    if (isBonus)
        play("se_beep_02");
    m_correctShown = false;
    m_screenLogo = false;
    m_questionInfo = true;
    m_questionShown = false;
    emit changed();
}

void QuizQuizPlayUI::StartRoundAnim() {
    m_questionInfo = false;
    m_questionShown = true;
    m_timerShown = true;
    m_timer = clockText(RemainDuration);
    emit changed();
}

void QuizQuizPlayUI::StartRound(int remain, float learnerReaction, float learnerTyping) {
    RemainDuration = remain;
    m_learnerReaction = learnerReaction;
    m_learnerTyping = learnerTyping;
    // The warning loops until the sound effects are stopped. The limits from GetRemainTime are 6
    // to 9 seconds, so for them it starts at once.
    SoundManager::Instance().PlaySFX("SE_Timelow", {.delay = remain < 10 ? 0.0 : 5.0, .loop = true, .owner = this});
    if (m_inputType == QuizInputType::Typing_Voca)
        m_typingInput.StartRound();
    else {
        m_unscrambleInput.StartRound();
        // Here the learner builds the sentence from chips, so the prepared one has to make way.
        m_sentence.clear();
    }
    m_ReactionTime = 0;
    // The first tap is measured from this moment, so it is taken only after the input is unlocked.
    m_TimeStamp = qint64(GameClock::now() * 1000);
    emit changed();
}

// Takes one second off and returns whether time is left: from 2 it returns true, from 1 it returns
// false.
bool QuizQuizPlayUI::Tick() {
    --RemainDuration;
    m_timer = clockText(RemainDuration);
    // With three seconds left, three beeps are queued together, each delayed by one more. A limit
    // of 7 gets here on the fourth tick.
    if (RemainDuration % 60 == 3) {
        m_countdown = true;
        for (int beep = 0; beep < 3; ++beep)
            play("se_beep_01", beep);
    }
    emit changed();
    return RemainDuration >= 1;
}

void QuizQuizPlayUI::StopTimer() {
    m_timer = QStringLiteral("--:--");
    // Stopping the clock also locks the input, so no answer can follow the end of the round.
    SetInteractable(false);
    SoundManager::Instance().StopSFX();
    emit changed();
}

// The kind is checked as well, so the input that is not in use is locked even when the argument is
// true.
void QuizQuizPlayUI::SetInteractable(bool interactable) {
    m_typingInput.SetInteractable(interactable && m_inputType == QuizInputType::Typing_Voca);
    m_unscrambleInput.SetInteractable(interactable && m_inputType == QuizInputType::Unscramble);
}

// Updates the learner's reaction time on the first tap of an attempt and the typing speed on each
// later one, blended with the earlier figures given to StartRound.
void QuizQuizPlayUI::OnClickExample(int tryCount, int typingCount) {
    const qint64 now = qint64(GameClock::now() * 1000);
    // A tap in the same millisecond counts as one: no speed is infinite.
    const qint64 ms = std::max<qint64>(1, now - m_TimeStamp);
    // A first tap after 900 ms with an earlier figure of 700 gives 800. For later taps, a gap of
    // 400 ms is 150 per minute; with an earlier speed of 120 and a tryCount of 2 this gives (150 +
    // 240) / 3 = 130.
    if (typingCount == 1)
        m_ReactionTime = (float(std::max<qint64>(FastestFirstTap, ms)) + m_learnerReaction) * 0.5f;
    else
        m_Typing = (60.0f / (float(ms) * 0.001f) + m_learnerTyping * float(tryCount)) / float(tryCount + 1);
    m_TimeStamp = now;
}

void QuizQuizPlayUI::CompleteRoundAnim() {
    // Ends the warning loop and any pending beeps; this has to come before the result sound, which
    // should not be stopped with them.
    SoundManager::Instance().StopSFX();
    play("se_result_01");
    m_timerShown = false;
    m_countdown = false;
    m_questionShown = false;
    m_correctShown = true;
    emit changed();
}

void QuizQuizPlayUI::CompleteQuizAnim() {
    // The inputs stay hidden until Init is called for another quiz.
    m_inputsShown = false;
    m_screenLogo = true;
    m_correctShown = false;
    m_questionShown = false;
    m_questionInfo = false;
    emit changed();
}

// The start screen.

void QuizQuizStartUI::SetRecord(int rank, int king, int lose, int tierScore, ContentsType contentsType) {
    // Rank 0 means that there is no rank yet.
    m_rank = rank == 0 ? QStringLiteral("-") : QString::number(rank);
    m_wins = king;
    m_losses = lose;
    m_tier = StringTable::GetString(QuizQuizTierInfo::GetGradeStrKey(tierScore));
    m_tierGrade = static_cast<int>(QuizQuizTierInfo::GetGradeType(tierScore));
    // Comes last because it ends in SetContents, which emits changed for the whole record.
    setMode(contentsType);
}

void QuizQuizStartUI::Init(ContentsType contentsType) {
    m_shown = true;
    m_startEnabled = true;
    // Removed before it is pushed, so that repeated calls leave a single entry for the back key.
    AndroidBackButton::RemoveAction({this, &QuizQuizStartUI::OnClickExit});
    AndroidBackButton::PushCloseInfo({this, &QuizQuizStartUI::OnClickExit});
    setMode(contentsType);
}

void QuizQuizStartUI::setMode(ContentsType contentsType) {
    m_isContest = isContest();
    if (m_isContest) {
        m_courseDesc = editionText("quizquiz_start_weekly_contents");
        m_inputDesc = editionText("quizquiz_start_weekly_type");
    } else {
        m_courseDesc.clear();
        m_inputDesc = editionText("quizquiz_start_select_type");
    }
    // The input kind is taken over from the settings each time, so a kind set there must be in
    // place before this call.
    m_SelectedType = QuizQuizInfo::settings().s_InputType;
    SetContents(contentsType);
}

void QuizQuizStartUI::SetContents(ContentsType contentsType) {
    m_SelectedContentsType = contentsType;
    // A course of 0 means that none is chosen; the name is then empty and the table is not asked.
    m_course = static_cast<int>(contentsType) == 0 ? QString() : UtilContents::GetContentsName(contentsType);
    emit changed();
}

void QuizQuizStartUI::Hide() {
    m_shown = false;
    AndroidBackButton::RemoveAction({this, &QuizQuizStartUI::OnClickExit});
    emit changed();
}

void QuizQuizStartUI::OnClickStart() {
    if (!m_startEnabled)
        return;
    // Checked before the button is disabled, so after the notice the learner can still start with
    // another kind.
    if (m_SelectedType != QuizInputType::Typing_Voca && m_SelectedType != QuizInputType::Unscramble) {
        Popup_ToastMessage::showString("quizquiz_start_commingsoon");
        return;
    }
    m_startEnabled = false;
    emit changed();
    if (!OnStart)
        return;
    // In practice the chosen course must be in the settings before OnStart runs. In the contest
    // the choice is not written back.
    if (!m_isContest)
        QuizQuizInfo::settings().s_ContentsType = m_SelectedContentsType;
    OnStart(m_SelectedType);
}

void QuizQuizStartUI::OnClickExit() {
    LoadLevelController::LoadLevelBuilding();
}

void QuizQuizStartUI::OnClickTierInfo() {
    PopupCreator::CreatePopup<Popup_Zentor_TierList>();
}

void QuizQuizStartUI::OnClickModeIntroduce() {
    PopupCreator::CreatePopup<Popup_Zentor_Mode>()->Init(m_SelectedType);
}

void QuizQuizStartUI::OnClickLoseRecord() {
    // The popup is created only when the server's list has arrived, so it never opens without its
    // rows.
    const auto open = [](const std::shared_ptr<ThPacket::Quiz::QuizQuizRematchListAck>& ack) {
        PopupCreator::CreatePopup<Popup_Zentor_RematchList>()->Init(ack);
    };
    Packet::Quiz::QuizQuizRematchListReq({this, open});
}

// The result screen.

void QuizQuizResultUI::Init(int rank, int score) {
    m_rank = rank;
    // If no tier matches the score, the tier, bar and score text keep their earlier values.
    if (const auto tier = QuizQuizTierInfo::GetInfo(score)) {
        m_tier = StringTable::GetString(tier->GardeStrKey);
        m_tierGrade = tier->Grade;
        const int max = tier->MaxScore();
        // The top tier has no end: its bar stands full and the score stands alone.
        if (max < 0) {
            m_progress = 1;
            m_score = QString::number(score);
        } else {
            // The bar shows the way to the next tier: for a tier from 1100 to 1699, a score of
            // 1400 gives 300 / 600, half the bar, and the text "1400/1700".
            m_progress = double(score - tier->MinScore) / double(max - tier->MinScore + 1);
            m_score = format("{0}/{1}", score, max + 1);
        }
    }
    Init();
}

void QuizQuizResultUI::Init() {
    m_shown = true;
    AndroidBackButton::RemoveAction({this, &QuizQuizResultUI::OnClickExit});
    AndroidBackButton::PushCloseInfo({this, &QuizQuizResultUI::OnClickExit});
    // Exit and retry share this flag; showing the screen makes both usable again.
    m_Interactable = true;
    const bool isTutorial = TutorialController::Instance().playTutorial;
    // In the tutorial both the tier information and the retry are hidden; in practice only the
    // tier information is.
    m_infoShown = !isTutorial && isContest();
    m_retryShown = !isTutorial;
    emit changed();
}

void QuizQuizResultUI::Hide() {
    m_shown = false;
    AndroidBackButton::RemoveAction({this, &QuizQuizResultUI::OnClickExit});
    emit changed();
}

void QuizQuizResultUI::OnClickExit() {
    // Reads and clears the flag in one step, so only the first tap on exit or retry takes effect,
    // and the back key cannot leave a second time.
    if (!std::exchange(m_Interactable, false))
        return;
    LoadLevelController::LoadLevelBuilding();
}

void QuizQuizResultUI::OnClickRetry() {
    if (!std::exchange(m_Interactable, false))
        return;
    emit retried();
}

void QuizQuizResultUI::OnClickTierInfo() {
    PopupCreator::CreatePopup<Popup_Zentor_TierList>();
}
