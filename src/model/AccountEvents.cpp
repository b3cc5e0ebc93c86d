/*
 * Counts three of the account's signals, and has a holder of one learner's data drop it when
 * another signs in.
 */
#include "model/AccountEvents.h"

#include "model/MyAccount.h"

AccountEvents::AccountEvents() {
    connect(this, &AccountEvents::expChanged, this, [this] { ++m_expChanges; });
    connect(this, &AccountEvents::currenciesChanged, this, [this] { ++m_currencyChanges; });
    connect(this, &AccountEvents::itemsChanged, this, [this] { ++m_itemChanges; });
}

OnAccountChange::OnAccountChange(std::function<void()> forget) : m_learner(MyAccount::UserGUID()) {
    connect(&AccountEvents::Instance(), &AccountEvents::accountChanged, this, [this, forget = std::move(forget)] {
        const QByteArray learner = MyAccount::UserGUID();
        // An empty id leaves the last learner noted, so signing out and in again forgets nothing.
        if (learner.isEmpty() || learner == m_learner)
            return;
        // Noted first, so that a signal sent from within forget() does not run it again.
        m_learner = learner;
        forget();
    });
}
