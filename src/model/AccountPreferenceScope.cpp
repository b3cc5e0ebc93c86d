/*
 * Supplies the preference store with the learner's id and the course's name from the account and
 * the course table.
 */
#include "model/AccountPreferenceScope.h"

#include "model/MyAccount.h"
#include "tables/ContentsTable.h"

QByteArray AccountPreferenceScope::userId() const {
    return MyAccount::UserGUID();
}

QString AccountPreferenceScope::contentsTypeString(int contentsType) const {
    // An unknown course gives an empty string.
    const auto course = ContentsTable::GetContentsInfo(static_cast<ContentsType>(contentsType));
    return course ? course->contentsTypeString : QString();
}
