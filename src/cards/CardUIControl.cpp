/*
 * Puts a card on show and answers taps on it. Both Init() forms meet in show(), which picks the
 * card's reference, starts its sound and picture loading and emits changed() by way of SetColor().
 * Taps and the study popup go through whenLoaded(), which acts at once if the clip is there and
 * otherwise loads once more, with m_isAwaitingSound holding back repeated requests. Likes are
 * shown first and then sent.
 */
#include "cards/CardUIControl.h"

#include "model/UserCardProcessor.h"
#include "operations/UserCard.h"
#include "protocol/Common.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"

namespace {

/// The stored reference, or for a card that the learner lacks one made of its own addresses.
BasicCardInfoPtr referenceOf(const Card& card, ContentsType contentsType) {
    if (auto stored = UserCardProcessor::GetBasicCardInfo(contentsType, card.cardIndex))
        return stored;
    return std::make_shared<BasicCardInfo>(BasicCardInfo{.cardIndex = card.cardIndex,
                                                         .contentsType = contentsType,
                                                         .vocabulary = card.vocabulary,
                                                         .cardImageUrl = card.cardImageUrl,
                                                         .voiceUrl = card.voiceUrl,
                                                         .vocaVoiceUrl = card.vocaVoiceUrl});
}

} // namespace

void CardUIControl::Init(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, bool isShowBadge) {
    if (!card)
        return;
    show(cardInfo, card, card->contentsType, isObtain, isShowBadge);
    // Done here alone; the other Init() leaves both bookmarks on the card they had.
    m_bookmark.Init(card->contentsType, card->cardIndex);
    m_bigBookmark.Init(card->contentsType, card->cardIndex);
    m_bigBookmark.SetActive(false);
}

void CardUIControl::Init(const CardPtr& card, ContentsType contentsType, bool isObtain, bool isShowBadge) {
    // The same card object keeps the reference it had, while another gets one from referenceOf().
    if (card)
        show(card == m_card ? m_cardInfo : nullptr, card, contentsType, isObtain, isShowBadge);
}

void CardUIControl::show(const BasicCardInfoPtr& cardInfo, const CardPtr& card, ContentsType contentsType,
                         bool isObtain, bool isShowBadge) {
    m_cardInfo = cardInfo ? cardInfo : referenceOf(*card, contentsType);
    m_card = card;
    m_contentsType = contentsType;
    m_vocabulary = card->vocabulary;
    m_isLikeShown = false;
    m_isSpeakerShown = isObtain;
    // Forgets a tap still waiting on the earlier sound, since actIfLoaded acts only while this is
    // set.
    m_isAwaitingSound = false;
    m_areBadgesShown = isShowBadge;
    InitSoundAndImage(m_cardInfo, contentsType);
    // Comes after the fields above, as its changed() signal announces them too.
    SetColor(ContentsTable::GetCardType(contentsType), isObtain);
    if (isShowBadge)
        InitBadge(contentsType, card->cardIndex);
}

void CardUIControl::InitSoundAndImage(const BasicCardInfoPtr& cardInfo, ContentsType contentsType) {
    if (!cardInfo)
        return;
    m_sounds.Init(cardInfo);
    if (ContentsTable::GetCardType(contentsType) == CardType::Image)
        m_image.Init(cardInfo, false);
}

void CardUIControl::SetColor(CardType type, bool isObtain) {
    m_isImageCard = type == CardType::Image;
    m_isObtained = isObtain;
    emit changed();
}

void CardUIControl::InitBadge(ContentsType contentsType, int cardIndex) {
    // Without an item the badges are reset to zero, so those of the previous card don't linger.
    if (const UserCardItemPtr item = UserCardProcessor::GetCardItem(contentsType, cardIndex))
        m_badges.Init(item->basicStars, item->listeningStars, item->passedSpeaking);
    else
        m_badges.Init(0, 0, false);
}

void CardUIControl::setVocabulary(const QString& text) {
    m_vocabulary = text;
    emit changed();
}

void CardUIControl::ActiveSpeaker(bool on) {
    m_isSpeakerShown = on;
    emit changed();
}

void CardUIControl::OnClickCard() {
    if (!m_isSpeakerShown)
        return;
    const bool isWordOnly = UtilContents::IsOnlyVoca(m_contentsType);
    const auto act = [this] {
        // Asked again because the load takes time, and ActiveSpeaker(false) may have come in
        // between.
        if (m_isSpeakerShown)
            m_soundAction();
    };
    whenLoaded(isWordOnly ? &CardPlayerSoundController::VocaClip : &CardPlayerSoundController::SentenceClip,
               {this, act});
}

void CardUIControl::PlayStudyPopupSound() {
    const bool withWord = ContentsTable::GetCardType(m_contentsType) == CardType::VOCA;
    whenLoaded(&CardPlayerSoundController::SentenceClip,
               {this, [this, withWord] { m_sounds.Play(withWord, true, false, 0, true, true); }});
}

/// A missing clip is loaded once more; if there is none even then, nothing happens.
void CardUIControl::whenLoaded(ClipGetter clip, const Callback<>& action) {
    if ((m_sounds.*clip)()) {
        action();
        return;
    }
    // The flag is raised as it is tested, so a second tap during the load returns here and the
    // action runs once.
    if (!m_cardInfo || std::exchange(m_isAwaitingSound, true))
        return;
    const auto actIfLoaded = [this, clip, action] {
        // Lowered even when the clip is still null, so that a later tap can try again.
        if (std::exchange(m_isAwaitingSound, false) && (m_sounds.*clip)())
            action();
    };
    if (m_isImageCard)
        m_image.Init(m_cardInfo, false);
    // Forced, because a failed sound counts as loaded with a null clip, and a plain Init() would
    // just call back at once.
    m_sounds.Init(m_cardInfo, CardPlayerTabType::CardReview, {this, actIfLoaded}, true);
}

void CardUIControl::SetLike(bool like, bool dislike) {
    m_isLikeShown = true;
    m_like = like;
    m_dislike = dislike;
    emit changed();
}

void CardUIControl::changeLike(bool like, bool dislike) {
    // With like on, tapping dislike arrives as (false, true) and passes; a repeat of the current
    // pair sends nothing.
    if (like == m_like && dislike == m_dislike)
        return;
    SetLike(like, dislike);
    if (m_card)
        Packet::UserCard::UpdateCardLikeRequest(m_contentsType, m_card->cardIndex, like, dislike);
}
