#include "content/HTTPDownloader.h"

#include "content/HttpDiskCache.h"
#include "content/RawImage.h"
#include "content/WebRequest.h"
#include "core/Format.h"
#include "core/Random.h"
#include "engine/BackgroundWork.h"
#include "engine/audio/AudioDecoder.h"
#include "net/ClientLog.h"
#include "protocol/Common.h"
#include "tables/Card.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QScopeGuard>
#include <QThreadPool>
#include <QtEndian>

namespace {

constexpr double FirstRetryPause = 0.1;
constexpr double RetryPauseGrowth = 3;
constexpr int MaxCallStackLength = 1024;

QString describeCardFailure(const WebRequest& request) {
    return format("Network Error - RequestCard = {0} {1}", request.isAnswered() ? "A" : "B", request.url());
}

QString describeBatchFailure(const WebRequest& request) {
    if (request.isAnswered())
        return format("Network Error - RequestCards A = {0} {1}", request.url(), request.status());
    return format("Network Error - RequestCards State is {0} = B {1}", request.stateName(), request.url());
}

/// Null for what is no card: any JSON object reads as one, an empty record or a network's error page included, and a
/// lesson on it would have no question to answer. Every record has its number.
HTTPDownloader::CardPtr parseCard(const QByteArray& json) {
    std::optional<Card> card = Card::fromJson(json);
    if (!card || card->cardIndex < 1)
        return nullptr;
    card->sentence = card->sentence.trimmed();
    card->vocabulary = card->vocabulary.trimmed();
    return std::make_shared<Card>(std::move(*card));
}

HTTPDownloader::CardInfos referencesOf(const HTTPDownloader::UserCards& cards) {
    HTTPDownloader::CardInfos references;
    for (const auto& card : cards) {
        if (card)
            references.append(card->baseCardInfo.ptr());
    }
    return references;
}

/// A picture whose shorter side is no longer than this is taken for a failed decode.
constexpr int BrokenPictureSize = 32;

/// The size to read a picture at, so that it still fills `drawn` (empty: whole). It is never read larger, nor so small
/// that it would be taken for a failed one.
QSize readingSize(QSize whole, QSize drawn) {
    if (drawn.isEmpty() || whole.isEmpty())
        return whole;
    const QSize least = whole.scaled(BrokenPictureSize + 1, BrokenPictureSize + 1, Qt::KeepAspectRatioByExpanding);
    const QSize scaled = whole.scaled(drawn, Qt::KeepAspectRatioByExpanding).expandedTo(least);
    return scaled.width() < whole.width() ? scaled : whole;
}

/// Reading a picture takes milliseconds that a frame cannot spare. The picture is null if it cannot be read.
QFuture<std::pair<QImage, QSize>> readInBackground(QByteArray bytes, QSize drawn) {
    auto reading = std::make_shared<QPromise<std::pair<QImage, QSize>>>();
    reading->start();
    QThreadPool::globalInstance()->start([reading, bytes = std::move(bytes), drawn, work = BackgroundWork()] {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QSize whole = reader.size();
        if (const QSize size = readingSize(whole, drawn); size != whole)
            reader.setScaledSize(size);
        reading->addResult(std::pair(reader.read(), whole));
        reading->finish();
    });
    return reading->future();
}

template <class T>
T cached(const QCache<QUrl, T>& cache, const QString& url) {
    const T* value = cache.object(QUrl(url));
    return value ? *value : T();
}

} // namespace

HTTPDownloader::HTTPDownloader() {
    m_maintenance = std::jthread([folder = HttpDiskCache::folder(), work = BackgroundWork()] {
        HttpDiskCache::trim(folder, HttpDiskCache::MaxAge, HttpDiskCache::MaxSize);
    });
}

Routine HTTPDownloader::RequestCard(QString url, Callback<CardPtr> callback) {
    if (const CardPtr card = cached(m_cards, url); card || url.isEmpty())
        callback(card);
    else
        co_await fetchCard(url, describeCardFailure, callback);
}

Routine HTTPDownloader::RequestCards(CardInfos cards, Callback<QList<CardPtr>> callback) {
    if (cards.isEmpty())
        ErrorLog("요청 카드수가 없음", {}, ClientLogType::Error);
    cards.removeAll(nullptr);

    QList<CardPtr> records;
    for (const auto& card : std::as_const(cards))
        records.append(cached(m_cards, *card->cardDBUrl));
    if (!records.contains(nullptr)) {
        callback(records);
        co_return;
    }

    // Each in its place, whichever download finishes first: a battle's cards come in the server's order.
    records.fill(nullptr);
    const QObject batch; // Keeps the answers away from `records` once this routine has been stopped.
    std::vector<Routine> requests;
    for (qsizetype place = 0; place < cards.size(); ++place) {
        const QString url = cards.at(place)->cardDBUrl;
        if (url.isEmpty())
            ErrorLog("Network Error - RequestCards CardDBURL NULL", {}, ClientLogType::Critical);
        else
            requests.push_back(fetchCard(url, describeBatchFailure,
                                         {&batch, [&, place](const CardPtr& record) { records[place] = record; }}));
    }
    co_await until([&] { return std::ranges::none_of(requests, &Routine::isRunning); });
    records.removeAll(nullptr);
    callback(records);
}

Routine HTTPDownloader::RequestCards(const UserCards& cards, Callback<QList<CardPtr>> callback) {
    return RequestCards(referencesOf(cards), std::move(callback));
}

HTTPDownloader::CardPtr HTTPDownloader::GetRandomCard(ContentsType contentsType) const {
    QList<CardPtr> cards;
    for (const QUrl& url : m_cards.keys()) {
        if (const CardPtr& card = *m_cards.object(url); card->contentsType == contentsType)
            cards.append(card);
    }
    return cards.isEmpty() ? nullptr : Random::pick(cards);
}

Routine HTTPDownloader::RequestImage(QString url, QPointer<RawImage> widget, Callback<QImage> callback) {
    return showImage(std::move(url), std::move(widget), MaxTries, std::move(callback));
}

Routine HTTPDownloader::RequestImagesAsync(QString url, QPointer<RawImage> widget) {
    return showImage(std::move(url), std::move(widget), 1, {});
}

Routine HTTPDownloader::RequestImagesAsync(CardInfos cards) {
    for (const auto& card : std::as_const(cards)) {
        if (card && !IsCachedImage(card->cardImageUrl))
            co_await showImage(card->cardImageUrl, nullptr, 1, {});
    }
}

Routine HTTPDownloader::RequestImagesAsync(const UserCards& cards) {
    return RequestImagesAsync(referencesOf(cards));
}

Routine HTTPDownloader::RequestSentenceAudio(QString url, Callback<AudioClipPtr> callback) {
    if (url.isEmpty()) {
        ErrorLog("문장 사운드 URL이 NULL", {}, ClientLogType::Critical);
        callback(nullptr);
    } else if (const AudioClipPtr clip = cached(m_sentenceAudio, url)) {
        callback(clip);
    } else {
        co_await fetchAudio(url, &m_sentenceAudio, callback);
    }
}

Routine HTTPDownloader::RequestVocaAudio(QString url, Callback<AudioClipPtr> callback) {
    if (url.isEmpty()) {
        callback(nullptr);
        ErrorLog("단어 사운드 URL이 NULL", {}, ClientLogType::Critical);
    } else if (const AudioClipPtr clip = cached(m_vocaAudio, url)) {
        co_await nextFrame();
        callback(clip);
    } else {
        co_await fetchAudio(url, &m_vocaAudio, callback);
    }
}

Routine HTTPDownloader::RequestAudio(QString url, Callback<AudioClipPtr> callback) {
    return RequestVocaAudio(std::move(url), std::move(callback));
}

void HTTPDownloader::CheckURL(const QString& url, std::source_location caller) {
    if (!url.isEmpty())
        return;
    const QString place = format("위치:{0} 파일:{1}: 줄 {2}\n", caller.function_name(),
                                 QFileInfo(caller.file_name()).fileName(), caller.line());
    ErrorLog("Network Error - RequestCard = Empty addURL", place.left(MaxCallStackLength), ClientLogType::Log);
}

void HTTPDownloader::ErrorLog(const QString& message, const QString& callStack, ClientLogType type) {
    if (std::exchange(m_errorMessage, message) != message)
        clientLog(message, type, callStack);
}

std::vector<float> HTTPDownloader::ConvertByteToFloat(const QByteArray& bytes) {
    std::vector<float> values(bytes.size() / sizeof(qint32));
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = std::ldexp(static_cast<float>(qFromBigEndian<qint32>(bytes.constData() + i * sizeof(qint32))), -31);
    return values;
}

Routine HTTPDownloader::fetch(QString url, int tries, TakeAnswer take) {
    for (double pause = FirstRetryPause;; pause *= RetryPauseGrowth) {
        WebRequest request(url, WebRequest::Caching::OnDisk);
        co_await request.completion();
        if (take(request) || --tries <= 0)
            co_return;
        co_await seconds(pause);
    }
}

Routine HTTPDownloader::fetchCard(QString url, DescribeFailure describe, Callback<CardPtr> callback) {
    CardPtr card;
    co_await fetch(url, MaxTries, [&](const WebRequest& request) {
        if (request.isSuccess())
            card = parseCard(request.body());
        else
            ErrorLog(describe(request), {}, ClientLogType::Log);
        // Kept on disk, a broken record would come back as not modified at every later request.
        if (request.isSuccess() && !card)
            HttpDiskCache::remove(url);
        return request.isSuccess();
    });
    if (card)
        m_cards.insert(QUrl(url), new CardPtr(card));
    callback(card);
}

Routine HTTPDownloader::showImage(QString url, QPointer<RawImage> widget, int tries, Callback<QImage> callback) {
    if (url.isEmpty())
        co_return;
    // A picture that another request is reading already comes from there. The widget is claimed while it waits, so
    // that a picture given to it meanwhile is not replaced; it then needs this one no more.
    const bool joins = m_picturesOnTheWay.contains(url);
    if (joins) {
        if (widget)
            widget->await(url);
        co_await until([this, url] { return !m_picturesOnTheWay.contains(url); });
        if (widget && !widget->awaits(url))
            widget = nullptr;
    }
    const QSize drawn = widget ? widget->drawnSize() : QSize();
    const Picture* kept = m_textures.object(QUrl(url));
    QImage texture = kept ? kept->image : QImage();
    // Without a widget, what the request that it waited for has read will do.
    const bool isLargeEnough = kept && (widget ? readingSize(kept->whole, drawn).width() <= texture.width() : joins);
    if (isLargeEnough && std::min(texture.width(), texture.height()) > BrokenPictureSize) {
        if (widget)
            widget->setTexture(texture);
        callback(texture);
        co_return;
    }
    if (widget && !texture.isNull() && isLargeEnough)
        widget->setTexture({});
    if (widget)
        widget->await(url);

    m_picturesOnTheWay.insert(url);
    // The routine may end with the downloader.
    const auto arrived = qScopeGuard([self = QPointer(this), url] {
        if (self)
            self->m_picturesOnTheWay.remove(url);
    });
    QSize whole;
    texture = {};
    // One that cannot be read is fetched again, as a failed request is.
    for (double pause = FirstRetryPause; texture.isNull() && tries-- > 0; pause *= RetryPauseGrowth) {
        QByteArray body;
        bool isAnswered = false;
        co_await fetch(url, 1, [&](const WebRequest& request) {
            isAnswered = request.isSuccess();
            if (isAnswered)
                body = request.body();
            return true;
        });
        if (!body.isEmpty()) {
            // A view that asked before it was laid out has said by now how large it draws the picture.
            const QSize drawnNow = widget && widget->drawnSize().isValid() ? widget->drawnSize() : drawn;
            QFutureWatcher<std::pair<QImage, QSize>> reading;
            reading.setFuture(readInBackground(std::move(body), drawnNow));
            co_await emitted(&reading, &QFutureWatcherBase::finished);
            if (reading.future().resultCount() > 0)
                std::tie(texture, whole) = reading.result();
        }
        // Or the next try would hear that it has not changed, and read the same bytes.
        if (isAnswered && texture.isNull())
            HttpDiskCache::remove(url);
        if (texture.isNull() && tries > 0)
            co_await seconds(pause);
    }
    if (!texture.isNull()) {
        m_textures.insert(QUrl(url), new Picture{texture, whole.isValid() ? whole : texture.size()},
                          texture.sizeInBytes());
        if (widget && widget->awaits(url))
            widget->setTexture(texture);
    }
    callback(texture);
}

Routine HTTPDownloader::fetchAudio(QString url, AudioCache* cache, Callback<AudioClipPtr> callback) {
    AudioClipPtr clip;
    co_await fetch(url, MaxTries, [&](const WebRequest& request) {
        if (!request.isSuccess()) {
            ErrorLog(format("Network Error - RequestVocaAudio error is {0} = {1}", request.error(), url), {},
                     ClientLogType::Log);
            return false;
        }
        clip = AudioDecoder::decode(request.body(), url);
        if (!clip) {
            ErrorLog(format("Network Error - RequestVocaAudio Clip is null. = {0}", url), {}, ClientLogType::Log);
            HttpDiskCache::remove(url);
        }
        return clip != nullptr;
    });
    if (clip)
        cache->insert(QUrl(url), new AudioClipPtr(clip), qsizetype(clip->size()) * qsizetype(sizeof(float)));
    callback(clip);
}
