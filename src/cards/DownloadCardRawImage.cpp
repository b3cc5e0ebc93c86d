/*
 * Loads a card's picture either from the card's own address or from a course's content pack. The
 * first way runs through request() and remembers the address, so that readAgain() can repeat it;
 * the second uses the base class's download and clears the address. When the downloaded signal
 * comes, applyColor() greys the picture if IsColor is off.
 */
#include "cards/DownloadCardRawImage.h"

#include "content/DownloadCachedPath.h"
#include "content/HTTPDownloader.h"
#include "protocol/Common.h"

namespace {

/// The course whose pack holds its pictures by review unit, and the one whose grey pictures are darkened too.
constexpr auto CourseWithReviewPictures = ContentsType{21};
constexpr auto CourseWithDarkGrey = ContentsType{11};
constexpr int CardsInUnit = 6;

QString packAddress(ContentsType course, int cardIndex, bool isSmall) {
    if (isSmall)
        return DownloadCachedPath::CardImageSmall(course, cardIndex);
    // Places run from 1 to 6 within a unit: card 8 gives (8 - 1) % 6 + 1 = 2.
    if (course == CourseWithReviewPictures)
        return DownloadCachedPath::ReviewImage(course, DownloadCachedPath::reviewUnit(cardIndex),
                                               (cardIndex - 1) % CardsInUnit + 1);
    return DownloadCachedPath::CardImage(course, cardIndex);
}

QImage greyed(const QImage& picture, float brightness) {
    // The conversion gives 32-bit pixels, which the QRgb cast below relies on.
    QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(grey.scanLine(y)), grey.width())) {
            const float luma = 0.299f * qRed(pixel) + 0.587f * qGreen(pixel) + 0.114f * qBlue(pixel);
            // Red 200, green 100 and blue 50 have a luma of 124.2, so the pixel becomes 124, or 62
            // at half brightness.
            const int value = qRound(luma * brightness);
            pixel = qRgba(value, value, value, qAlpha(pixel));
        }
    }
    return grey;
}

} // namespace

DownloadCardRawImage::DownloadCardRawImage(QObject* parent) : DownloadRawTexture(parent) {
    connect(this, &DownloadRawTexture::downloaded, this, &DownloadCardRawImage::applyColor);
}

void DownloadCardRawImage::Init(const BasicCardInfoPtr& cardInfo, bool isCompress) {
    const QString url = cardInfo ? *cardInfo->cardImageUrl : QString();
    // The same address isn't fetched again while its picture is here or on its way; after a
    // failure it is.
    if (url == m_requestedUrl && (hasTexture() || m_request.isRunning()))
        return;
    m_requestedUrl = url;
    m_isCompress = isCompress;
    setTexture({});
    request();
}

void DownloadCardRawImage::request() {
    m_request.stop();
    auto& downloader = HTTPDownloader::Instance();
    m_request = m_isCompress ? downloader.RequestImagesAsync(m_requestedUrl, this)
                             : downloader.RequestImage(m_requestedUrl, this);
}

void DownloadCardRawImage::readAgain() {
    // The picture that it shows stays until the larger one has come.
    if (!m_requestedUrl.isEmpty())
        request();
}

void DownloadCardRawImage::Init(ContentsType contentsType, int cardIndex, bool isSmall, bool isColor,
                                bool isLoadAbsolute) {
    m_contentsType = contentsType;
    IsColor = isColor;
    if (IsDownloading() && !isLoadAbsolute)
        return;
    m_request.stop();
    // Without an address readAgain() does nothing, so it can't put the earlier picture over this
    // one.
    m_requestedUrl.clear();
    StartDownloadWithoutVersion(QString::number(cardIndex), packAddress(contentsType, cardIndex, isSmall));
}

void DownloadCardRawImage::applyColor() {
    if (!IsColor)
        setTexture(greyed(texture(), m_contentsType == CourseWithDarkGrey ? 0.5f : 1.0f));
}
