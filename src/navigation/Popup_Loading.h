#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <optional>

struct Card;

/// Covers the screen while home loads, with a word of the current course if the learner wants one.
class Popup_Loading : public PopupBaseImpl, public SingletonPopupBase<Popup_Loading> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wordShown READ isWordShown NOTIFY changed)
    Q_PROPERTY(QString word READ word NOTIFY changed)
    Q_PROPERTY(QString interpretation READ interpretation NOTIFY changed)
    Q_PROPERTY(int cardIndex MEMBER m_cardIndex NOTIFY changed)
    Q_PROPERTY(bool hintShown MEMBER m_isHintShown NOTIFY changed)
    Q_PROPERTY(bool fading MEMBER m_isFading NOTIFY changed)
    Q_PROPERTY(double fadeLength READ fadeLength CONSTANT)
public:
    struct Entry {
        QString word;
        QString interpretation;

        bool operator==(const Entry&) const = default;
    };

    /// Home calls this once it has set itself up. Without an open loading screen it does nothing.
    static void FinishedLoading();
    /// What the screen shows of a card; nothing if a sentence card explains no expression.
    static std::optional<Entry> entryOf(const Card& card, bool isVocabulary);

    void Init(bool isWordPopup);

    void OnClickClose() override;
    bool survivesSceneLoad() const override { return true; }
    bool blocksBackKey() const override { return true; }

    bool isWordShown() const { return m_entry.has_value(); }
    QString word() const { return m_entry ? m_entry->word : QString(); }
    QString interpretation() const { return m_entry ? m_entry->interpretation : QString(); }
    static double fadeLength();

signals:
    void changed();

private:
    Routine stay(double forcedTime);

    std::optional<Entry> m_entry;
    int m_cardIndex = 0;
    double m_openedAt = 0;
    bool m_hasFinishedLoading = false;
    bool m_isHintShown = false;
    bool m_isFading = false;
    Routine m_stay;
};
