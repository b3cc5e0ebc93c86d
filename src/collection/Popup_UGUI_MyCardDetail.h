#pragma once

#include "cards/CardDescriptionControl.h"
#include "cards/CardUIControl.h"
#include "core/LatestAnswer.h"
#include "ui/popup/PopupBase.h"

/// One card of the collection, with the ways to study it and to the cards beside it.
class Popup_UGUI_MyCardDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MyCardDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CardUIControl* card READ card CONSTANT)
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(int cardIndex READ CardIndex NOTIFY changed)
    Q_PROPERTY(bool obtained MEMBER m_IsObtain NOTIFY changed)
public:
    using CardPtr = std::shared_ptr<Card>;

    /// Opens it, or shows another card in the one that is open.
    static void Create(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, int index);
    /// The cards asked for to show here, from the collection or by the arrows: only the last one asked for shows, as
    /// one asked for earlier may load after it.
    static LatestAnswer& cardsAsked() {
        static LatestAnswer asked;
        return asked;
    }
    void Init(const BasicCardInfoPtr& cardInfo, const CardPtr& card, bool isObtain, int index);

    Q_INVOKABLE void OnClickStudy();
    Q_INVOKABLE void OnClickTip();
    Q_INVOKABLE void OnClickPreview();
    Q_INVOKABLE void OnClickMemo();
    Q_INVOKABLE void OnClickQuestion();
    Q_INVOKABLE void OnClickPrev() { step(false); }
    Q_INVOKABLE void OnClickNext() { step(true); }
    void PlaySound();

    int CardIndex() const;
    CardUIControl* card() { return &m_cardControl; }
    CardDescriptionControl* description() { return &m_description; }

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;
    void step(bool next);
    void openStudy(int tab, const QString& event);

    CardUIControl m_cardControl{this};
    CardDescriptionControl m_description{this};
    BasicCardInfoPtr m_CardInfo;
    CardPtr m_Card;
    bool m_IsObtain = false;
    int m_Index = 0;
    /// The card that the arrows last asked for, until it shows: the next arrow steps on from it.
    std::pair<BasicCardInfoPtr, int> m_asked;
};
