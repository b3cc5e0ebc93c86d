// Spoken answers: how often each sentence is passed, and the scores of a recording.

#include "core/StringExtension.h"
#include "core/Util.h"
#include "core/WallClock.h"
#include "core/WavUtility.h"
#include "hearing/PronunciationAssessor.h"
#include "hearing/Signal.h"
#include "protocol/Answering.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "server/http/StaticContent.h"

#include <QCryptographicHash>

using namespace ThPacket::Answering;
using Speech::RecognitionStatus;
using Speech::ScoreResult;

namespace Server {
namespace {

/// The percentage of tries that should pass. The client is lenient with a sentence that falls short of it.
constexpr int StandardRate = 50;
constexpr int LeastTriesForARate = 20;
constexpr qsizetype MaxAudioBytes = 8 * 1024 * 1024;

/// A sentence, and the address of the native speaker's recording of it.
struct Script {
    QString text;
    QString nativeSound;
};

Script scriptOf(Call& call, const PronunciationAssessmentReq& request) {
    const Card card = Courses::of(call).card(request.contentsType, request.cardIndex).value_or(Card());
    if (request.extraKey->isEmpty())
        return {card.sentence, card.voiceUrl};
    const Card::Dialog line = card.dialog.value(request.extraKey->toInt());
    return {line.sentence, line.sound.value(request.extraValue, line.sound.value("origin"))};
}

QByteArray contentAt(const Call& call, const QString& url) {
    return readContentFile(call.content.folder, url.mid(call.content.url.size())).value_or(Page()).body;
}

/// Takes seconds for a long recording, so it is done before the request writes anything. Each thread of slow work has a
/// recogniser of its own, so recordings are scored side by side.
ScoreResult assess(Call& call, const QByteArray& wav, const QString& text) {
    const QByteArray key = "assess " + QCryptographicHash::hash(wav, QCryptographicHash::Sha256) + text.toUtf8();
    return call.slowly(key, [&]() -> ScoreResult {
        const AudioClipPtr clip = WavUtility::ToAudioClip(wav, {});
        if (!clip || text.isEmpty() || clip->length() > PronunciationAssessor::MaxSeconds)
            return {RecognitionStatus::Error};
        const auto sound = Signal::toMono(clip->data, clip->channels, clip->frequency, Signal::SpeechRate);
        thread_local PronunciationAssessor recogniser;
        return recogniser.assess(sound, StringExtension::RemoveSlash(text));
    });
}

QByteArray inflated(const QByteArray& audio) {
    return Util::BytesDeCompress(audio, MaxAudioBytes).value_or(QByteArray());
}

int countAssessment(Call& call) {
    return *call.db.value<int>("INSERT INTO assessment_counts VALUES (?, ?, 1) "
                               "ON CONFLICT DO UPDATE SET count = count + 1 RETURNING count",
                               call.me().id, WallClock::utcNow().toString("yyyy-MM"));
}

PronunciationAssessmentAck assessSentence(Call& call, const PronunciationAssessmentReq& request) {
    const Script script = scriptOf(call, request);
    const ScoreResult result =
        assess(call, request.isCompress ? inflated(request.audioData) : *request.audioData, script.text);
    PronunciationAssessmentAck ack{.success = result.isUsable(), .resultJsonText = result.toJson()};
    if (result.isUsable()) {
        const ScoreResult native = assess(call, contentAt(call, script.nativeSound), script.text);
        if (native.isUsable())
            ack.originJsonText = native.toJson();
    }
    ack.azureUsagePerMonth = countAssessment(call);
    return ack;
}

WordPronAssessmentAck assessWord(Call& call, const WordPronAssessmentReq& request) {
    // The client asks for "i live" to get the verb rather than the adjective; the learner says the last word only.
    const QString word = *request.word == u"i live" ? QStringLiteral("live") : *request.word;
    return {.resultJsonText = assess(call, inflated(request.audioData), word).toJson()};
}

/// A line's tries are kept under its number, however the number is written; the card's own under no key.
QString lineKey(const QString& key) {
    bool isNumber = false;
    const int line = key.toInt(&isNumber);
    return isNumber ? QString::number(line) : key;
}

/// Tries are counted for the lines that the courses have, which bounds what is kept.
void countTry(Call& call, const STTResultNtf& notice) {
    const std::optional<Card> card = Courses::of(call).card(notice.contentsType, notice.cardIndex);
    bool isLine = false;
    const int line = notice.extraKey->toInt(&isLine);
    if (!card || (!notice.extraKey->isEmpty() && (!isLine || line < 0 || line >= card->dialog.size())))
        throw Refusal{};
    call.db.run("INSERT INTO speaking_tries VALUES (?, ?, ?, 1, ?) "
                "ON CONFLICT DO UPDATE SET tries = tries + 1, passes = passes + excluded.passes",
                notice.contentsType, notice.cardIndex, lineKey(*notice.extraKey), notice.success);
}

STTStatistcsDataAck statistics(Call& call, const STTStatistcsDataReq& request) {
    // A rate of 0 means that none is known, so a sentence that nobody passes has the rate 1.
    const auto rate =
        call.db.value<int>("SELECT max(100 * passes / tries, 1) FROM speaking_tries "
                           "WHERE course = ? AND card = ? AND line = ? AND tries >= ?",
                           request.contentsType, request.cardIndex, lineKey(*request.extraKey), LeastTriesForARate);
    return {.successRate = rate.value_or(0), .standardRate = StandardRate};
}

} // namespace

void serveSpeaking(Router& router) {
    router.tables("speaking", {R"(
        CREATE TABLE speaking_tries (
            course INTEGER, card INTEGER, line TEXT, tries INTEGER, passes INTEGER, PRIMARY KEY (course, card, line));
        CREATE TABLE assessment_counts (
            learner INTEGER REFERENCES learners ON DELETE CASCADE, month TEXT, count INTEGER,
            PRIMARY KEY (learner, month));
    )"});
    router.on(statistics);
    router.on(countTry, Router::Changes);
    router.on(assessSentence, Router::Changes);
    router.on(assessWord);
}

} // namespace Server
