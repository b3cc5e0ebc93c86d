#pragma once

#include "content/DownloadRawTexture.h"
#include "protocol/Forward.h"

/// One card's picture, for a CardPicture or DownloadedImage to draw. A newer request replaces an older one.
class DownloadCardRawImage : public DownloadRawTexture {
    Q_OBJECT
public:
    explicit DownloadCardRawImage(QObject* parent = nullptr);

    /// Whether a picture out of a content pack keeps its colours.
    bool IsColor = true;

    /// From the card's address. With `isCompress` it is tried only once, as suits a cell of a list.
    void Init(const BasicCardInfoPtr& cardInfo, bool isCompress);
    /// From the course's content pack. A running download is only replaced with `isLoadAbsolute`.
    void Init(ContentsType contentsType, int cardIndex, bool isSmall, bool isColor, bool isLoadAbsolute);

protected:
    void readAgain() override;

private:
    void applyColor();
    void request();

    ContentsType m_contentsType{};
    Routine m_request;
    QString m_requestedUrl;
    bool m_isCompress = false;
};
