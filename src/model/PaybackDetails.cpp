/*
 * Keeps one learner's refund details as a single JSON text in the credential store. The text
 * carries the hex of the owner's GUID, which save writes and load compares with the signed-in
 * account.
 */
#include "model/PaybackDetails.h"

#include "engine/CredentialStore.h"
#include "model/MyAccount.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString Key = QStringLiteral("PaybackDetails");

} // namespace

PaybackDetails PaybackDetails::load() {
    const QJsonObject kept = QJsonDocument::fromJson(CredentialStore::get(Key).toUtf8()).object();
    // The empty test comes first: with nobody signed in the GUID's hex is empty too, and would
    // equal a missing owner. Text that isn't a JSON object also ends here.
    if (kept["user"].toString().isEmpty() ||
        kept["user"].toString() != QString::fromLatin1(MyAccount::UserGUID().toHex()))
        return {};
    return {.email = kept["email"].toString(),
            .phone = kept["phone"].toString(),
            .bank = kept["bank"].toString(),
            .bankAccountNum = kept["bankAccountNum"].toString(),
            .bankAccountName = kept["bankAccountName"].toString()};
}

void PaybackDetails::save(const PaybackDetails& details) {
    const QString user = QString::fromLatin1(MyAccount::UserGUID().toHex());
    // Without an owner, load could never give the details back, so nothing is written.
    if (user.isEmpty())
        return;
    const QJsonObject kept{{"user", user},
                           {"email", details.email},
                           {"phone", details.phone},
                           {"bank", details.bank},
                           {"bankAccountNum", details.bankAccountNum},
                           {"bankAccountName", details.bankAccountName}};
    CredentialStore::set(Key, QString::fromUtf8(QJsonDocument(kept).toJson(QJsonDocument::Compact)));
}

void PaybackDetails::clear() {
    CredentialStore::remove(Key);
}
