/*
 * Plays one card as a lesson under a made-up account, from settings given as text. open() reads
 * the tables and loads the lesson scene, whose Start() calls run() because the instance exists.
 * run() waits for the contents table, asks for the card's info and downloads the card, each
 * request starting in the callback of the one before. setUp() then fills the shared
 * ReadyLearningInfo and LearningInfo and starts LearningManager. The settings must be stored
 * before the scene starts, since run() reads them from the member.
 */
#include "lesson/engine/LearningTest.h"

#include "content/HTTPDownloader.h"
#include "content/tables/TableManager.h"
#include "core/AppConfig.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "lesson/checking/AnswerCombo.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"
#include "lesson/engine/LearningScene.h"
#include "lesson/result/ResultScores.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/UserCard.h"
#include "protocol/Answering.h"
#include "protocol/Login.h"
#include "protocol/UserCard.h"
#include "tables/ContentsTable.h"
#include "tables/DownloadTable.h"
#include "tables/UtilContents.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int FakeGoldKeys = 100;
constexpr auto SyncFilePath = "Version/SyncInfo_v2.json";

// Levels count from 1 in the text and from 0 in AnswerLevel, so "2" becomes the value 1. toInt()
// gives 0 for text that is no number, which the lower bound rejects. Both outputs are written even
// on failure; parse() then drops the whole settings.
bool readStep(const QString& value, bool& isOn, AnswerLevel& level) {
    const int number = value.toInt();
    isOn = true;
    level = static_cast<AnswerLevel>(number - 1);
    return number >= 1 && level < AnswerLevel::Max;
}

bool readItem(const QString& name, const QString& value, LearningTest::Settings& settings) {
    StudySettings& steps = settings.steps;
    if (name == "voca")
        return readStep(value, steps.IsWord, steps.WordLevel);
    if (name == "sentence")
        return readStep(value, steps.IsSentence, steps.SentenceLevel);
    if (name == "listening")
        return readStep(value, steps.IsListening, steps.ListeningLevel);
    if (name == "speaking")
        return readStep(value, steps.IsSpeaking, steps.SpeakingLevel);
    if (name == "grade") {
        // The list must follow the order of ResultType, because the place found is cast to it:
        // "Good" is at 2. An unknown name gives -1, which the return value rejects.
        const auto grade = QStringList{"Fail", "Ok", "Good", "Great", "Perfect"}.indexOf(value);
        settings.speakingResultType = static_cast<ResultType>(grade);
        return grade >= 0;
    }
    if (name == "difficulty") {
        settings.difficulty = value == "Easy" ? AnsweringDifficulty::Easy : AnsweringDifficulty::Normal;
        return value == "Easy" || value == "Normal";
    }

    const int number = value.toInt();
    if (name == "course")
        settings.ContentsType = static_cast<ContentsType>(number);
    else if (name == "card")
        settings.CardIndex = number;
    else if (name == "challenge")
        settings.isChallengeQuizStep = number;
    else
        return false;
    // Zero, negative and unreadable numbers all fail, so "challenge=0" is refused; an ordinary
    // card is had by leaving the item out.
    return number > 0;
}

} // namespace

std::optional<LearningTest::Settings> LearningTest::Settings::parse(const QString& text) {
    Settings settings;
    // One bad item discards everything read so far, while a repeated item overwrites the earlier
    // one.
    for (const QString& item : text.split(',', Qt::SkipEmptyParts)) {
        if (!readItem(item.section('=', 0, 0), item.section('=', 1), settings))
            return {};
    }
    StudySettings& steps = settings.steps;
    // "course=5,card=3" names no step at all, so the sentence step is turned on, at its default
    // level.
    if (!steps.IsWord && !steps.IsListening && !steps.IsSpeaking)
        steps.IsSentence = true;
    return settings;
}

void LearningTest::open() {
    TableManager::ReadAllTables(false);
    Engine::scenes().LoadScene(LearningScene::Name);
}

Routine LearningTest::run() {
    fakeAccount();
    TableManager::ReadContentsTable();
    co_await until(&TableManager::IsCompleteReadContents);

    if (!UtilContents::IsChallenge(settings.ContentsType))
        settings.isChallengeQuizStep = 0;
    // A challenge is requested by the last card of its unit: unit 2 with 10 cards to a unit gives
    // card 20. Without a challenge the product is 0, and CardIndex is used below.
    const int unitEnd = settings.isChallengeQuizStep * ContentsTable::GetQuizCardCount(settings.ContentsType);
    const auto download = [this](const std::shared_ptr<ThPacket::UserCard::BasicCardInfoAck>& answer) {
        const BasicCardInfoPtr cardInfo = answer->cardInfo.ptr();
        if (!cardInfo)
            return;
        HTTPDownloader::Instance().RequestCard(cardInfo->cardDBUrl, {this, [this, cardInfo](const auto& card) {
                                                                         if (card)
                                                                             setUp(card, cardInfo);
                                                                     }});
    };
    Packet::UserCard::BasicCardInfoReq(settings.ContentsType, unitEnd > 0 ? unitEnd : settings.CardIndex,
                                       {this, download});
}

void LearningTest::downloadSyncInfo() {
    const auto takeLists = [](const HttpResponse& response) {
        const QString suffix = "DataVersion";
        const QJsonObject file = QJsonDocument::fromJson(response.body).object();
        // A key such as "AbcDataVersion" is passed on as "Abc". A body that holds no JSON object
        // gives an empty one, so the loop does nothing.
        for (const QString& key : file.keys()) {
            if (key.endsWith(suffix))
                DownloadTable::Init(key.chopped(suffix.size()), file[key]);
        }
    };
    Http::get(AppConfig::Instance().IPAdressDownload + SyncFilePath, {this, takeLists});
}

void LearningTest::fakeAccount() const {
    auto account = std::make_shared<ThPacket::Login::AccountDataAck>();
    account->memberItem = std::make_shared<MemberItem>();
    MyAccount::SetAccountData(account);
    MyAccount::SetContentsInfo(std::make_shared<ThPacket::Login::ContentsInfoAck>());
    MyAccount::SetGoldKey(FakeGoldKeys);
    Packet::Answering::setAnsweringAck(std::make_shared<ThPacket::Answering::AnsweringResultAck>());
    MyAccount::SetCurrentContentsType(settings.ContentsType);
}

void LearningTest::setUp(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo) const {
    const bool isChallenge = settings.isChallengeQuizStep > 0;
    // A reference, so the assignment changes the shared settings from which LessonPlan picks the
    // steps of a review.
    StudySettings& steps = ReadyLearningInfo::Instance();
    steps = isChallenge ? StudySettings{.IsSpeaking = true} : settings.steps;
    if (!AppConfig::isKoreanEdition())
        steps.WordLevel = AnswerLevel::Level1;

    auto& info = LearningInfo::Instance();
    info.RoomType = BuildingInfo::Instance().LastEnterRoomType = RoomType::ReviewRoom;
    info.ContinuousPlayCount = 0;
    info.InitCard(card, cardInfo);
    info.InitLibraryRoom(CardAttributeFlag::Study);
    info.InitTest(settings.difficulty);
    info.IsChallenge = info.IsChallengeTest = isChallenge;
    info.IsChallengeTryBooked = false;
    if (isChallenge) {
        info.setConversation(card->dialog);
        // The callback is empty: the audio is requested ahead, and the start of the lesson below
        // does not wait for it.
        for (const Card::Dialog& line : std::as_const(card->dialog))
            HTTPDownloader::Instance().RequestSentenceAudio(line.sound.value("origin"), {});
    } else {
        info.AnsweringType = AnsweringType::Sentence;
    }

    // Must come last, because the lesson plan is made from the settings and the LearningInfo
    // filled above.
    LearningManager::Instance().Init();
}

ThPacket::Answering::AnsweringResultAck LearningTest::earnedResult(const QList<LearningBase*>& steps) const {
    // A new learner's result: no memos, questions, medals or experience, since nothing is stored to earn them. The
    // score is what the steps themselves counted, as the result's bars show it, and the combo is the lesson's own.
    ThPacket::Answering::AnsweringResultAck result{.success = true, .userExp = MyAccount::Exp()};
    const bool isWordOnly = UtilContents::IsOnlyVoca(settings.ContentsType);
    int score = 0;
    // Each skill is rounded before it is added, so 0.333 and 0.5 give 33 + 50 = 83. The sum is not
    // an average and can pass 100.
    for (const ResultScores::Skill& skill : ResultScores::skills(steps, result, isWordOnly))
        score += qRound(skill.own * 100);
    result.takeAnsweringScore = static_cast<qint16>(score);
    result.answerComboCount = AnswerCombo::count();
    return result;
}
