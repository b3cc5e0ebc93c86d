/*
 * Holds a card's preview pages and one index into them. The text and image properties are looked
 * up from the entry at that index, so moving the index and sending one changed() refreshes them
 * all. Create fills the popup through Init, and the two click handlers then step the index through
 * showPage.
 */
#pragma once

#include "tables/Card.h"
#include "ui/popup/PopupBase.h"

/// The pages that introduce a card before its first lesson, one at a time.
class Popup_UGUI_Preview : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Preview> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString coverImageUrl MEMBER m_coverImageUrl NOTIFY changed)
    Q_PROPERTY(int page MEMBER m_PreviewCount NOTIFY changed)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY changed)
    Q_PROPERTY(QString descriptionTitle READ descriptionTitle NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY changed)
public:
    static Popup_UGUI_Preview* Create(const Card& card);

    void Init(const QList<Card::PreviewInfo>& infos, const QString& coverImageUrl);

    // On the last page showPage refuses the step, so the click has no effect.
    Q_INVOKABLE void OnClickNext() { showPage(m_PreviewCount + 1); }
    Q_INVOKABLE void OnClickPrevious() { showPage(m_PreviewCount - 1); }

    int pageCount() const { return int(m_PreviewInfos.size()); }
    QString descriptionTitle() const { return shown().descriptionTitle; }
    QString description() const { return shown().description; }
    QString message() const { return shown().message; }
    QString imageUrl() const { return shown().descriptionImageUrl; }

signals:
    void changed();

private:
    // value() returns a default-made PreviewInfo when the index is out of range, as it is before
    // Init while the list is empty.
    Card::PreviewInfo shown() const { return m_PreviewInfos.value(m_PreviewCount); }
    void showPage(int page);

    QList<Card::PreviewInfo> m_PreviewInfos;
    QString m_coverImageUrl;
    // Zero-based index of the page on show, not a number of pages.
    int m_PreviewCount = 0;
};
