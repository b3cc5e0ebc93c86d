#pragma once

#include "cards/BadgeControl.h"
#include "cards/BookmarkControl.h"
#include "cards/CardPlayerSoundController.h"
#include "cards/DownloadCardRawImage.h"

struct Card;

/// One learning card wherever it is shown: its picture or word, speaker mark, badges and bookmark.
class CardUIControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool imageCard MEMBER m_isImageCard NOTIFY changed)
    Q_PROPERTY(bool obtained MEMBER m_isObtained NOTIFY changed)
    Q_PROPERTY(QString vocabulary MEMBER m_vocabulary NOTIFY changed)
    Q_PROPERTY(bool speakerShown READ CanPlaySound NOTIFY changed)
    Q_PROPERTY(bool badgesShown MEMBER m_areBadgesShown NOTIFY changed)
    Q_PROPERTY(bool likeShown MEMBER m_isLikeShown NOTIFY changed)
    Q_PROPERTY(bool like MEMBER m_like NOTIFY changed)
    Q_PROPERTY(bool dislike MEMBER m_dislike NOTIFY changed)
    Q_PROPERTY(RawImage* image READ image CONSTANT)
    Q_PROPERTY(BookmarkControl* bookmark READ Bookmark CONSTANT)
    Q_PROPERTY(BookmarkControl* bigBookmark READ BigBookmark CONSTANT)
    Q_PROPERTY(BadgeControl* badges READ badges CONSTANT)
public:
    using CardPtr = std::shared_ptr<Card>;

    using QObject::QObject;

    /// Also sets the bookmarks up. Both forms ignore a null card.
    void Init(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, bool isShowBadge);
    void Init(const CardPtr& card, ContentsType contentsType, bool isObtain, bool isShowBadge);

    void InitSoundAndImage(const BasicCardInfoPtr& cardInfo, ContentsType contentsType);
    void SetColor(CardType type, bool isObtain);
    void InitBadge(ContentsType contentsType, int cardIndex);

    /// Puts another text in the word's place, until the next Init().
    void setVocabulary(const QString& text);

    /// Only a card that shows its speaker mark sounds when it is tapped.
    void ActiveSpeaker(bool on);
    bool CanPlaySound() const { return m_isSpeakerShown; }
    /// What a tap does once the card's sound is there.
    void SetSoundEvent(Callback<> action) { m_soundAction = std::move(action); }
    Q_INVOKABLE void OnClickCard();
    /// Plays the sentence, after the word on a word card.
    void PlayStudyPopupSound();

    /// Shows the like and dislike pair, of which at most one is on.
    void SetLike(bool like, bool dislike);
    Q_INVOKABLE void OnToggleLike(bool value) { changeLike(value, m_dislike && !value); }
    Q_INVOKABLE void OnToggleDislike(bool value) { changeLike(m_like && !value, value); }

    const CardPtr& card() const { return m_card; }
    CardPlayerSoundController& sounds() { return m_sounds; }
    RawImage* image() { return &m_image; }
    BookmarkControl* Bookmark() { return &m_bookmark; }
    /// Not drawn by this card's view: a screen that wants it places a BookmarkControlView of its own.
    BookmarkControl* BigBookmark() { return &m_bigBookmark; }
    BadgeControl* badges() { return &m_badges; }

signals:
    void changed();

private:
    using ClipGetter = const AudioClipPtr& (CardPlayerSoundController::*)() const;

    void show(const BasicCardInfoPtr& cardInfo, const CardPtr& card, ContentsType contentsType, bool isObtain,
              bool isShowBadge);
    void whenLoaded(ClipGetter clip, const Callback<>& action);
    void changeLike(bool like, bool dislike);

    CardPlayerSoundController m_sounds{this};
    DownloadCardRawImage m_image{this};
    BookmarkControl m_bookmark{this};
    BookmarkControl m_bigBookmark{this};
    BadgeControl m_badges{this};

    CardPtr m_card;
    BasicCardInfoPtr m_cardInfo;
    ContentsType m_contentsType{};
    Callback<> m_soundAction;
    QString m_vocabulary;
    bool m_isImageCard = true;
    bool m_isObtained = true;
    bool m_isSpeakerShown = false;
    bool m_isAwaitingSound = false;
    bool m_areBadgesShown = false;
    bool m_isLikeShown = false;
    bool m_like = false;
    bool m_dislike = false;
};
