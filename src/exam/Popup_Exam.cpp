#include "exam/Popup_Exam.h"

#include "content/HTTPDownloader.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/NativeShareManager.h"
#include "services/remote/RemoteConfigManager.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ranges>

namespace {

constexpr double MusicFadeSeconds = 3;
/// How often a running paid try's time left is written to the device.
constexpr int KeepTrySeconds = 5;

void logEvent(const QString& name) {
    AnalyticsManager::Instance().LogEvent(name, true, false, true, true);
}

QString recordsJson(const QList<std::array<QString, 3>>& records) {
    QJsonArray list;
    for (const auto& record : records)
        list.append(QJsonArray{record[0], record[1], record[2]});
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)).remove('"');
}

QList<BasicCardInfoPtr> referencesOf(ContentsType contentsType, const QList<int>& indexes) {
    QList<BasicCardInfoPtr> references;
    for (const int index : indexes) {
        if (BasicCardInfoPtr info = UserCardProcessor::GetBasicCardInfo(contentsType, index))
            references.append(std::move(info));
    }
    return references;
}

using CardPtr = std::shared_ptr<Card>;

QList<int> indexesOf(const QList<CardPtr>& cards) {
    QList<int> indexes;
    indexes.reserve(cards.size());
    for (const CardPtr& card : cards)
        indexes.append(card->cardIndex);
    return indexes;
}

/// Asks for those cards and gives them to `take`. A paper asked for by an owner, the one that `opened` tells, opens
/// only while that owner lives, since nothing else would close it: once it is gone, the cards are not taken.
void requestFor(const Callback<Popup_Exam*>& opened, const QList<BasicCardInfoPtr>& references,
                std::function<void(const QList<CardPtr>&)> take) {
    HTTPDownloader& downloader = HTTPDownloader::Instance();
    const bool isOwned = static_cast<bool>(opened);
    downloader.RequestCards(references, {&downloader, [opened, isOwned, take = std::move(take)](const auto& cards) {
                                             if (!isOwned || opened)
                                                 take(cards);
                                         }});
}

/// Opens the paper once the cards have come, or tells `opened` that none came that a question could be asked on.
void download(const QList<BasicCardInfoPtr>& references, std::function<Popup_Exam*(QList<CardPtr>)> open,
              const Callback<Popup_Exam*>& opened = {}) {
    requestFor(opened, references, [open = std::move(open), opened](const QList<CardPtr>& cards) {
        opened(ExamQuestionUI::canAskAny(cards) ? open(cards) : nullptr);
    });
}

} // namespace

Popup_Exam::Popup_Exam() {
    connect(&Engine::instance(), &Engine::paused, this, &Popup_Exam::onPaused);
    connect(&Engine::instance(), &Engine::resumed, this, &Popup_Exam::onResumed);
    connect(&m_builtQuestions, &MadeCount::changed, this, &Popup_Exam::builtQuestionsChanged);
}

Popup_Exam::~Popup_Exam() = default;

Popup_Exam* Popup_Exam::Create(ContentsType contentsType, QList<CardPtr> cards, int minCardIndex, int maxCardIndex,
                               bool isQuest, int weeklyScore) {
    auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
    popup->IsQuizQuest = isQuest;
    popup->Init(contentsType, std::move(cards), minCardIndex, maxCardIndex, weeklyScore);
    return popup;
}

void Popup_Exam::Create(ContentsType contentsType, const QList<BasicCardInfoPtr>& cardInfos,
                        const Callback<Popup_Exam*>& opened, int weeklyScore) {
    download(
        cardInfos,
        [contentsType, weeklyScore](QList<CardPtr> cards) {
            auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
            popup->Init(contentsType, std::move(cards), 0, 0, weeklyScore);
            return popup;
        },
        opened);
}

void Popup_Exam::Create(ContentsType contentsType, int cardIndexMin, int cardIndexMax,
                        const Callback<Popup_Exam*>& opened) {
    QList<int> indexes;
    for (int index = cardIndexMin; index <= cardIndexMax; ++index)
        indexes.append(index);
    download(
        referencesOf(contentsType, indexes),
        [=](QList<CardPtr> cards) {
            auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
            popup->Init(contentsType, std::move(cards), cardIndexMin, cardIndexMax, 0);
            return popup;
        },
        opened);
}

void Popup_Exam::Create(ContentsType contentsType, const QList<int>& cardIndexes) {
    const QList<BasicCardInfoPtr> references = referencesOf(contentsType, cardIndexes);
    if (references.isEmpty()) {
        constexpr int FallbackLast = 20;
        Create(MyAccount::CurrentContentsType(), 1, FallbackLast);
        return;
    }
    Create(contentsType, references);
}

void Popup_Exam::Resume(const OpenUnitTry& open, const QList<BasicCardInfoPtr>& unitCards,
                        const Callback<Popup_Exam*>& opened) {
    const auto course = ContentsType(open.course);
    // A paper of which a card cannot be had: one that is over, handed in or out of time, is marked as it was kept;
    // only one still running is laid out afresh over the unit's cards, on the same try and its clock.
    const auto instead = [course, open, unitCards, opened] {
        if (open.handedInWith >= 0 || (open.hasStarted() && open.secondsLeft() <= 0)) {
            auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
            popup->m_isMarkedAsKept = true;
            popup->resume(course, {}, open, true);
            opened(popup);
            return;
        }
        download(
            unitCards,
            [course, open](QList<CardPtr> cards) {
                auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
                popup->resume(course, std::move(cards), open, false);
                return popup;
            },
            opened);
    };
    const QList<BasicCardInfoPtr> kept = referencesOf(course, open.cards);
    if (kept.isEmpty() || kept.size() != open.cards.size()) {
        instead();
        return;
    }
    requestFor(opened, kept, [course, open, opened, instead](const QList<CardPtr>& cards) {
        // The cards come back in any order; the paper keeps its own.
        QList<CardPtr> paper;
        for (const int index : open.cards) {
            const auto card =
                std::ranges::find_if(cards, [index](const CardPtr& c) { return c && c->cardIndex == index; });
            if (card != cards.end())
                paper.append(*card);
        }
        if (paper.size() != open.cards.size()) {
            instead();
            return;
        }
        auto* popup = PopupCreator::CreatePopup<Popup_Exam>();
        popup->resume(course, std::move(paper), open, true);
        opened(popup);
    });
}

void Popup_Exam::resume(ContentsType contentsType, QList<CardPtr> cards, const OpenUnitTry& open, bool isAsKept) {
    IsQuizQuest = true;
    IsRetryInQuiz = false;
    // A paper as kept is of the kept cards, in their order; one laid out afresh is of the unit's cards that came.
    const QList<int> indexes = isAsKept ? open.cards : indexesOf(cards);
    const auto [first, last] = indexes.isEmpty()
                                   ? std::pair{0, 0}
                                   : std::pair{*std::ranges::min_element(indexes), *std::ranges::max_element(indexes)};
    lay(contentsType, std::move(cards), first, last, 0, open, isAsKept);
    if (m_isMarkedAsKept) {
        data.QuestionCount = int(open.cards.size());
        m_isRetryShown = false; // no cards to lay out again: the classroom offers the next try
    }
    if (!open.hasStarted()) {
        keepTry();
        return;
    }
    // The head first, so that the paper's questions stand below it in their order as they are made at once.
    buildHead();
    m_keptQuestions = isAsKept ? open.questions : QJsonArray{};
    m_builtQuestions.raise(int(m_Questions.size()));
    m_keptQuestions = {};
    // A paper handed in is handed in again as it was; one left running goes on, or ends as its clock has.
    const bool isHandedIn = m_try->handedInWith >= 0;
    const int left = isHandedIn ? open.handedInWith : m_try->goOn();
    if (!isHandedIn)
        Popup_ToastMessage::showString(left <= 0  ? "exam_try_timed_out"
                                       : isAsKept ? "exam_try_resumed"
                                                  : "exam_try_laid_out_afresh");
    play(left, open.seconds);
    keepTry();
    if (isHandedIn && left > 0) {
        StopTimer();
        m_result.Init(ExamResultUI::Type::Submitted);
    }
}

void Popup_Exam::makeQuestion(int index) {
    ExamQuestionUI* question = m_Questions.at(index);
    if (index < m_keptQuestions.size())
        question->restore(m_paperCards.at(index), index + 1, m_keptQuestions.at(index).toObject());
    else
        question->Init(m_paperCards.at(index), index + 1);
}

void Popup_Exam::keepTry() {
    if (!m_try)
        return;
    m_try->leftWhenKept = m_try->hasStarted() ? std::clamp(data.Duration, 0, m_try->seconds) : -1;
    if (m_isMarkedAsKept) {
        // Its paper and its marks stay as they were kept.
        m_try->save();
        return;
    }
    m_try->cards = indexesOf(m_paperCards);
    m_try->questions = {};
    if (m_try->hasStarted()) {
        for (const ExamQuestionUI* question : std::as_const(m_Questions))
            m_try->questions.append(question->saved());
    }
    if (m_try->hasStarted() && m_try->handedInWith < 0) {
        // What the paper would get if its clock ran out now: its mark should it come back without its cards.
        const Marks now = marks(0);
        m_try->score = now.score;
        m_try->right = now.right;
    }
    m_try->save();
}

void Popup_Exam::letTryGo() {
    if (const auto kept = std::exchange(m_try, std::nullopt))
        OpenUnitTry::clear(OpenUnitTry::Slot::Quiz, kept->course);
}

void Popup_Exam::InitInstance() {
    top()->Init(false, false, false);
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut, 0, false, MusicFadeSeconds);
}

void Popup_Exam::OnDestroy() {
    StopTimer();
    m_start.setShown(false);
    stopQuestionSounds();
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeIn, 0, false, MusicFadeSeconds);
}

QString Popup_Exam::runType() const {
    if (isTutorial())
        return "tutorial";
    if (IsQuizQuest)
        return IsRetryInQuiz ? "retry_in_quiz" : "quiz";
    return IsRetryInQuiz ? "retry_in_quiz" : "retry";
}

void Popup_Exam::Init(ContentsType contentsType, QList<CardPtr> cards, int cardIndexMin, int cardIndexMax,
                      int weeklyScore) {
    m_isMarkedAsKept = false;
    lay(contentsType, std::move(cards), cardIndexMin, cardIndexMax, weeklyScore, std::nullopt, false);
}

void Popup_Exam::lay(ContentsType contentsType, QList<CardPtr> cards, int cardIndexMin, int cardIndexMax,
                     int weeklyScore, const std::optional<OpenUnitTry>& kept, bool isInOrder) {
    StopTimer();
    setPaperShown(true);
    showPlayBar();
    m_result.hide();
    m_resultData.hide();
    m_retryGoldkeyCount.clear();
    m_isRetryShown = !isTutorial();
    m_isShareShown = false;

    if (!kept) {
        // Once for each paid try: one that goes on after the game was killed has been logged as it began.
        AnalyticsManager::Instance().SetLogEventParameter("type", runType());
        logEvent("Start_of_QELPT");
    }

    const QString setting =
        RemoteConfigManager::Instance().GetStringValue(RemoteConfigManager::KeyType::PT_QUESTION_COUNT);
    const QJsonValue cap = QJsonDocument::fromJson(setting.toUtf8()).object().value(IsQuizQuest ? "quizQuest" : "room");
    s_MaxQuestionCount = cap.isDouble() ? cap.toInt() : IsQuizQuest ? DefaultQuestCount : DefaultRoomCount;

    Cards = cards;
    data.ContentsType = contentsType;
    data.CardIndexMin = cardIndexMin;
    data.CardIndexMax = cardIndexMax;
    data.Grade = Grade::F;

    // The views of the old paper go before the questions that they show, whenever in the frame the new paper comes.
    const QList<ExamQuestionUI*> oldPaper = std::exchange(m_Questions, {});
    emit questionsChanged();
    letGoAtFrameEnd(oldPaper);
    const bool isOnlyVoca = UtilContents::IsOnlyVoca(MyAccount::CurrentContentsType());
    if (!isInOrder) {
        // A card whose record came without what its question asks would give its points to a blank answer.
        cards.removeIf([isOnlyVoca](const CardPtr& card) { return !ExamQuestionUI::canAsk(*card, isOnlyVoca); });
        LearningExtensions::Shuffle(cards);
        cards = cards.mid(0, std::max(s_MaxQuestionCount, 0));
    }
    const int count = int(cards.size());
    data.QuestionCount = count;
    Type1Count = 0;
    Type2Count = 0;

    const int listening = isOnlyVoca || isTutorial() ? 0 : count / 3;
    for (int index = 0; index < count; ++index) {
        ExamQuestionUI* question = nullptr;
        if (index < listening) {
            question = new ExamQuestionListeningUI(this);
            ++Type2Count;
        } else {
            question = isOnlyVoca ? new ExamQuestionVocaUI(this) : new ExamQuestionUI(this);
            ++Type1Count;
        }
        connect(question, &ExamQuestionUI::answered, this, &Popup_Exam::keepTry);
        m_Questions.append(question);
    }
    m_paperCards = cards;
    m_builtQuestions.reset(count);
    emit questionsChanged();
    m_buildingPaper.stop(); // a paper still being made belongs to the exam before
    m_buildingPaper = buildPaper();

    m_start.Init(contentsType, cardIndexMin, cardIndexMax, weeklyScore);
    m_topUI.Init(data.ContentsType, cardIndexMin, cardIndexMax);
    m_start.setShown(true);
    emit scrollToTop();
    emit changed();

    // The classroom's quiz has been paid for as it opens: the device keeps the try until its result is taken.
    m_try = kept;
    if (!kept && IsQuizQuest && !isTutorial()) {
        m_try = OpenUnitTry::paidFor(OpenUnitTry::Kind::Exam, int(contentsType),
                                     UserCardProcessor::StudiedUnit(contentsType), Packet::Quiz::quizInfoAck().get());
        keepTry();
    }
}

void Popup_Exam::PlayExam(int duration) {
    if (m_try) {
        m_try->deadline = WallClock::utcNow().addSecs(duration);
        m_try->seconds = duration;
    }
    play(duration, duration);
    keepTry();
}

void Popup_Exam::play(int left, int whole) {
    m_buildingPaper.stop();
    buildHead();
    m_builtQuestions.raise(int(m_Questions.size()));
    top()->SetClickClose({this, &Popup_Exam::OnClickSubmit}, true, true);
    SetInteractable(true);
    data.Duration = left;
    data.StartDuration = whole;
    m_HurryUpAction = true;
    m_IsStart = true;
    m_isLittleTime = false;
    m_start.setShown(false);
    m_resultData.hide();
    showPlayBar();
    setPaperShown(true);
    m_topUI.ShowInfo();
    if (left <= 0) {
        // A kept paper whose time ran out while the game was away ends now, as its clock would have ended it.
        data.Duration = 1;
        Timer();
        return;
    }
    ++data.Duration;
    m_clock = runClock();
    emit changed();
}

/// The paper stands under the start screen, which opens at once: once that has been drawn, the paper's head and its
/// questions are made there one a frame, and the rest at once if the learner starts before they all are.
Routine Popup_Exam::buildPaper() {
    co_await nextFrame(); // the frame that first draws the start screen has only that to do
    if (!m_isHeadBuilt) {
        co_await nextFrame();
        buildHead();
    }
    co_await m_builtQuestions.makeOverFrames();
}

void Popup_Exam::buildHead() {
    if (!std::exchange(m_isHeadBuilt, true))
        emit headBuiltChanged();
}

Routine Popup_Exam::runClock() {
    for (;;) {
        Timer();
        co_await seconds(1);
    }
}

void Popup_Exam::Timer() {
    --data.Duration;
    const int shown = std::max(data.Duration, 0);
    m_timerText = format("{0:D2}:{1:D2}", shown / 60 % 60, shown % 60);
    emit changed();
    if (data.Duration <= 0) {
        if (auto* box = qobject_cast<PopupBaseImpl*>(m_SubmittedPopup.data()))
            box->closeImmediately();
        StopTimer();
        Score();
        m_result.Init(ExamResultUI::Type::Timeout);
    } else if (m_HurryUpTime >= data.Duration && m_HurryUpAction) {
        m_HurryUpAction = false;
        m_isLittleTime = true;
        emit changed();
    } else if (data.Duration == LowTimeSound) {
        SoundManager::Instance().PlaySFX("SE_Timelow", {.owner = this});
    }
    // What is left is kept as the clock runs, so that a game killed between answers takes up no more than that.
    if (data.Duration > 0 && data.Duration % KeepTrySeconds == 0)
        keepTry();
}

void Popup_Exam::StopTimer() {
    m_clock.stop();
    m_isLittleTime = false;
    m_IsStart = false;
    emit changed();
}

void Popup_Exam::onPaused() {
    if (!m_IsStart)
        return;
    m_absence.begin();
    keepTry();
}

void Popup_Exam::onResumed() {
    // The clock's own seconds, where they went on meanwhile, have already been taken.
    const int away = m_absence.end();
    if (m_IsStart)
        data.Duration = std::max(data.Duration - away, 1);
}

bool Popup_Exam::AllSelected() const {
    return std::ranges::all_of(m_Questions, &ExamQuestionUI::IsSelected);
}

int Popup_Exam::RemainQuestionCount() const {
    return int(std::ranges::count_if(m_Questions, [](const ExamQuestionUI* q) { return !q->IsSelected(); }));
}

void Popup_Exam::OnClickSubmit() {
    if (!m_IsStart)
        return;
    if (AllSelected()) {
        StopTimer();
        m_result.Init(ExamResultUI::Type::Submitted);
        return;
    }
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, format(StringTable::GetString("ui_text_confirm_of_submit"), RemainQuestionCount()), {},
              Popup_UGUI_MessageBox::Type::Choice_Red, StringTable::GetString("ui_text_btn_EndOfTest"),
              StringTable::GetString("ui_text_btn_continue_test"), false);
    box->OnYesCallBack = {this, [this] {
                              if (!m_IsStart)
                                  return;
                              StopTimer();
                              m_result.Init(ExamResultUI::Type::Submitted);
                          }};
    box->OnNoCallBack = {this, [this] {
                             if (m_IsStart)
                                 top()->SetClickClose({this, &Popup_Exam::OnClickSubmit}, true, true);
                         }};
    m_SubmittedPopup = box;
}

Popup_Exam::Marks Popup_Exam::marks(int secondsLeft) const {
    ExamTally tally{.secondsLeft = secondsLeft};
    int wrong = 0;
    for (ExamQuestionUI* question : std::as_const(m_Questions)) {
        const int score = question->GetScore();
        wrong += score == 0 ? 1 : 0;
        if (question->kind() == ExamQuestionUI::Kind::Listening) {
            ++tally.listening;
            tally.listeningRight += score;
        } else {
            ++tally.others;
            tally.othersRight += score;
        }
    }
    const int right = int(m_Questions.size()) - wrong;
    return {.score = right == 0 ? 0 : examScore(tally), .right = right};
}

bool Popup_Exam::Score() {
    m_clock.stop();
    const Marks got = m_isMarkedAsKept ? Marks{.score = m_try->score, .right = m_try->right} : marks(data.Duration);
    data.UserScore = got.score;
    data.CorrectCount = got.right;
    SetGrade(data.UserScore);
    IsPass = data.Grade > Grade::F;

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("ContentsName", enumName(data.ContentsType));
    analytics.SetLogEventParameter("correct_answer_count", data.CorrectCount);
    analytics.SetLogEventParameter("score", data.UserScore);
    analytics.SetLogEventParameter("remain_test_time", data.GetTime());
    analytics.SetLogEventParameter("grade", data.GetGradeString());
    analytics.SetLogEventParameter("lastCardIndex", data.CardIndexMax);
    logQuestionRecords();
    analytics.SetLogEventParameter("type", runType());
    logEvent("Result_of_QELPT");
    analytics.SetUserProperty(isTutorial() ? "Tutorial_grade_of_Zqm" : "grade_of_Zqm", data.GetGradeString(), true);

    UtilPlayerPrefs::SetIntWithAccount(UtilPlayerPrefs::Type::PlayedExam, {}, 1, false);
    if (m_try && m_try->handedInWith < 0) {
        // Handed in: a game killed before its result is taken hands in these answers again, never plays on.
        m_try->handedInWith = std::max(data.Duration, 0);
        m_try->score = data.UserScore;
        m_try->right = data.CorrectCount;
        keepTry();
    }
    emit changed();
    return IsPass;
}

void Popup_Exam::logQuestionRecords() {
    QList<std::array<QString, 3>> records;
    QList<std::array<QString, 3>> listenRecords;
    for (const ExamQuestionUI* question : std::as_const(m_Questions))
        (question->kind() == ExamQuestionUI::Kind::Word ? listenRecords : records).append(question->logData());
    AnalyticsManager::Instance().SetLogEventParameter("test_record", recordsJson(records));
    AnalyticsManager::Instance().SetLogEventParameter("test_record_listen", recordsJson(listenRecords));
}

void Popup_Exam::SetGrade(int score) {
    data.Grade = ExamGrade::of(score);
}

void Popup_Exam::ShowScore() {
    m_resultData.Init(data);
    for (ExamQuestionUI* question : std::as_const(m_Questions))
        question->ShowScore();
    m_isShareShown = true;
    emit changed();
}

void Popup_Exam::SetInteractable(bool interactable) {
    for (ExamQuestionUI* question : std::as_const(m_Questions))
        question->SetInteractable(interactable);
}

QVariantList Popup_Exam::questionItems() const {
    return ObjectList(m_Questions);
}

void Popup_Exam::stopQuestionSounds() {
    for (ExamQuestionUI* question : std::as_const(m_Questions)) {
        if (auto* listening = qobject_cast<ExamQuestionListeningUI*>(question))
            listening->stopSound();
    }
}

void Popup_Exam::showPlayBar() {
    m_isPlayBarShown = true;
    m_isAfterResultShown = false;
    emit changed();
}

void Popup_Exam::showAfterResultBar(int retryGoldkey) {
    m_isPlayBarShown = false;
    m_isAfterResultShown = true;
    m_isGoldKeyShown = retryGoldkey != -1;
    m_retryGoldkeyCount = m_isGoldKeyShown ? QString::number(retryGoldkey) : QString();
    emit changed();
}

void Popup_Exam::setPaperShown(bool isShown) {
    m_isPaperShown = isShown;
    emit changed();
}

void Popup_Exam::OnClickRetry() {
    const int unit = UserCardProcessor::StudiedUnit(data.ContentsType);
    if (IsQuizQuest && Packet::Quiz::refusesTryWhileHandingIn(unit))
        return;
    const int price = m_result.RetryGoldkey;
    if (price != -1 && MyAccount::GoldKey() < price) {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::OXRetry);
        return;
    }
    if (IsQuizQuest) {
        const auto restart = [this] {
            m_resultData.Refresh();
            retryAfter(0);
        };
        Packet::Quiz::QuizInfoReq(unit, price != -1 ? price : 0, {this, restart},
                                  ShopExtensions::GoldKeysRefusal(this, NotEnoughType::OXRetry));
    } else if (!IsRetryInQuiz) {
        const auto restart = [this](const std::shared_ptr<ThPacket::Quiz::ProficiencyTestInfoAck>& ack) {
            retryAfter(ack->weeklyBestScore);
        };
        Packet::Quiz::ProficiencyTestInfoReq({this, restart});
    } else {
        retryAfter(0);
    }
}

void Popup_Exam::retryAfter(int weeklyScore) {
    Init(data.ContentsType, Cards, data.CardIndexMin, data.CardIndexMax, weeklyScore);
}

void Popup_Exam::OnClickShare() {
    const LanguageType screen = AppConfig::Instance().UILanguageType;
    if (AppConfig::isKoreanEdition() || screen == LanguageType::Korean)
        m_hashtags = "ko";
    else
        m_hashtags = screen == LanguageType::Japanese ? "ja" : "en";
    emit scrollToTop();
    emit changed();
    NativeShareManager::ScreenShowToShare(ShareText, {this, [this](bool isShared, const QString&) {
                                                          AnalyticsManager::Instance().SetLogEventParameter(
                                                              "ShareResult", isShared ? "Shared" : "NotShared");
                                                          logEvent("ExamSNSShare");
                                                          if (!isShared)
                                                              Popup_ToastMessage::showString("exam_share_failed");
                                                          m_hashtags.clear();
                                                          emit changed();
                                                      }});
}

void Popup_Exam::OnClickClose() {
    if (isTutorial() && OnTutorialNext) {
        OnTutorialNext();
        if (Engine::scenes().activeSceneName() != "Learning")
            close();
        return;
    }
    LoadLevelController::LoadLevelBuilding();
}
