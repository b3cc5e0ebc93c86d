#pragma once

#include "core/Singleton.h"
#include "protocol/Forward.h"

#include <QByteArray>
#include <QObject>

#include <functional>

/// Tells screens what has changed in MyAccount. Code that edits one of its records in place emits the signal itself.
class AccountEvents : public QObject, public NonMonoSingletonBase<AccountEvents> {
    Q_OBJECT
public:
    AccountEvents();

    /// How often the experience, the currencies and the items have changed so far: what a caller notes before a
    /// call tells it whether one of them came meanwhile.
    int expChanges() const { return m_expChanges; }
    int currencyChanges() const { return m_currencyChanges; }
    int itemChanges() const { return m_itemChanges; }

signals:
    /// Another learner's account is held, or none; not when the same learner's is read again. Each new account
    /// record, the same learner's too, emits the signals of all its parts.
    void accountChanged();
    void currenciesChanged();
    void expChanged();
    void levelChanged();
    /// Nickname, e-mail address, country, group, photo or tier.
    void profileChanged();
    /// What the avatar wears, its wallpaper or its effects.
    void equipmentChanged();
    void itemsChanged();
    void flagsChanged();
    void dailyLearningTimeChanged();

    void cardsChanged();
    /// One card's record is new or has changed; cardsChanged() follows.
    void cardChanged(ContentsType contentsType, int cardIndex);
    /// The learner has set or cleared a bookmark, perhaps on a card that has no record yet.
    void bookmarkChanged(ContentsType contentsType, int cardIndex, bool isMark);

    void currentContentsTypeChanged();
    void contentsInfoChanged();

    /// The volume of music, effects or voices.
    void volumesChanged();

private:
    int m_expChanges = 0;
    int m_currencyChanges = 0;
    int m_itemChanges = 0;
};

/// Runs `forget` whenever another learner than the one it last knew signs in. A member of what a run keeps for the
/// signed-in learner alone, so that the next learner on the phone starts afresh, as after a restart, while the same
/// learner signed in again, as after a change of nickname or of the course language, finds it as they left it.
class OnAccountChange : public QObject {
public:
    explicit OnAccountChange(std::function<void()> forget);

private:
    QByteArray m_learner;
};
