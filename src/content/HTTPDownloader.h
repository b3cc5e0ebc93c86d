#pragma once

#include "core/AudioClip.h"
#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"
#include "protocol/Forward.h"

#include <QCache>
#include <QImage>
#include <QSet>
#include <QUrl>

#include <source_location>
#include <thread>

class RawImage;
class WebRequest;
struct Card;

/// Where screens get card records, pictures and sounds from the content network. What it has fetched stays in memory,
/// up to a bound for each kind; past it, what was used least recently goes first (and comes from the disk cache when
/// it is asked for again).
///
/// A failed request is sent again a few times, with growing pauses; then the caller gets nothing (null, or a batch
/// without that card). Stopping the routine that a request gives cancels it, callback and all.
class HTTPDownloader : public QObject, public GenericMonoSingleton<HTTPDownloader> {
    Q_OBJECT
public:
    static constexpr bool KeepAcrossScenes = true;
    static constexpr int MaxTries = 5;
    /// Bounds of what is kept in memory: records by number, pictures and sounds by their size in bytes. Pictures are
    /// read off the main thread and no larger than they are drawn, so one that has to be read again costs a frame
    /// nothing: the bound holds what a lesson, its result and home show, a few cards' pictures and the covers. A
    /// lesson lets the pictures of its cards, read whole, go as its scene closes. Each sound bound holds some eight
    /// voices, more than a card's lesson and its result play.
    static constexpr qsizetype MaxCards = 1000;
    static constexpr qsizetype MaxPictureBytes = 8 << 20;
    static constexpr qsizetype MaxSoundBytes = 1 << 20;

    using CardPtr = std::shared_ptr<Card>;
    using CardInfos = QList<std::shared_ptr<BasicCardInfo>>;
    using UserCards = QList<std::shared_ptr<UserCardItem>>;

    HTTPDownloader();

    /// A record that is in memory is handed over before the call returns.
    Routine RequestCard(QString url, Callback<CardPtr> callback);
    /// One callback for the batch, with the records in the references' order; one that could not be had is left out, so
    /// none is null.
    Routine RequestCards(CardInfos cards, Callback<QList<CardPtr>> callback);
    Routine RequestCards(const UserCards& cards, Callback<QList<CardPtr>> callback);
    /// One of the course's records that are in memory, or null.
    CardPtr GetRandomCard(ContentsType contentsType) const;
    void ClearCards() { m_cards.clear(); }

    /// Shows the picture on `widget`, read no larger than the widget's drawn size needs, unless the widget is given
    /// another picture first. Without a widget it is fetched whole, or taken from a request for it that is already on
    /// its way. An empty address does nothing.
    Routine RequestImage(QString url, QPointer<RawImage> widget, Callback<QImage> callback = {});
    /// The same with a single try.
    Routine RequestImagesAsync(QString url, QPointer<RawImage> widget);
    /// Fetches the cards' missing pictures into memory, one after another.
    Routine RequestImagesAsync(CardInfos cards);
    Routine RequestImagesAsync(const UserCards& cards);
    bool IsCachedImage(const QString& url) const { return m_textures.contains(QUrl(url)); }
    qsizetype CachedPictureBytes() const { return m_textures.totalCost(); }
    void ClearCardTextures() { m_textures.clear(); }
    /// Lets the picture go from memory; asked for again, it comes from the disk cache once the server has said that it
    /// has not changed.
    void ForgetPicture(const QString& url) { m_textures.remove(QUrl(url)); }

    /// A sentence's sound that is in memory is handed over at once, any other in the next frame.
    Routine RequestSentenceAudio(QString url, Callback<AudioClipPtr> callback);
    Routine RequestVocaAudio(QString url, Callback<AudioClipPtr> callback);
    Routine RequestAudio(QString url, Callback<AudioClipPtr> callback);

    /// Reports the caller to the server if the address is empty.
    void CheckURL(const QString& url, std::source_location caller = std::source_location::current());
    /// Sends a client log, unless the message repeats the last one.
    void ErrorLog(const QString& message, const QString& callStack, ThPacket::Log::ClientLogType type);

    /// Big-endian 32-bit samples as values from -1 to 1.
    static std::vector<float> ConvertByteToFloat(const QByteArray& bytes);

private:
    /// Looks at a finished try, and gives true if no other is needed.
    using TakeAnswer = std::function<bool(const WebRequest&)>;
    using DescribeFailure = QString (*)(const WebRequest&);
    using AudioCache = QCache<QUrl, AudioClipPtr>;

    Routine fetch(QString url, int tries, TakeAnswer take);
    Routine fetchCard(QString url, DescribeFailure describe, Callback<CardPtr> callback);
    Routine showImage(QString url, QPointer<RawImage> widget, int tries, Callback<QImage> callback);
    Routine fetchAudio(QString url, AudioCache* cache, Callback<AudioClipPtr> callback);

    QCache<QUrl, CardPtr> m_cards{MaxCards};
    /// A picture as it was read, and the size of the whole picture.
    struct Picture {
        QImage image;
        QSize whole;
    };

    QCache<QUrl, Picture> m_textures{MaxPictureBytes};
    QSet<QString> m_picturesOnTheWay;
    AudioCache m_sentenceAudio{MaxSoundBytes};
    AudioCache m_vocaAudio{MaxSoundBytes};
    QString m_errorMessage;
    std::jthread m_maintenance;
};
