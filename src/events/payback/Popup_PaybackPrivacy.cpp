/*
 * Collects the learner's contact details and refund account, keeps them in the PaybackDetails
 * store and sends them from there. The consent popup opens the details form, which fills its
 * fields from the store, writes them back when the learner closes it, and reports to the forms
 * that are open whether the needed groups are filled in. That report lets the consent popup
 * submit. Because sending reads the store and not the form, the details form has to be closed with
 * its values before anything is sent.
 */
#include "events/payback/Popup_PaybackPrivacy.h"

#include "core/Resources.h"
#include "core/StringExtension.h"
#include "events/payback/Popup_Payback.h"
#include "events/payback/Popup_PaybackInputURL.h"
#include "model/MyAccount.h"
#include "model/PaybackDetails.h"
#include "operations/Payback.h"
#include "protocol/Promotion.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/PopupCreator.h"

using namespace ThPacket::Promotion;

// Takes the details from the store at the moment of the call, so what the learner typed must have
// been saved by then, which OnClickClose of the details form does. Both the flag of the main popup
// and `sent` wait for the server's answer.
void SendPaybackDetails(const QObject* owner, std::function<void()> sent) {
    const PaybackDetails details = PaybackDetails::load();
    Packet::Payback::PaybackSubmitPrivacyInfoRequest(
        details.email, details.phone, details.bank, details.bankAccountNum, details.bankAccountName,
        {owner, [sent = std::move(sent)](const std::shared_ptr<PaybackSubmitPrivacyInfoAck>&) {
             // The main popup is looked up when the answer arrives, not when the request leaves,
             // since it may have closed or not have its Info in between.
             if (Popup_Payback* main = Popup_Payback::Instance(); main && main->Info)
                 main->Info->needBasicPrivacyInfo = false;
             sent();
         }});
}

Popup_PaybackInputNotiInfo* Popup_PaybackInputNotiInfo::Create() {
    return PopupCreator::CreatePopup<Popup_PaybackInputNotiInfo>();
}

void Popup_PaybackInputNotiInfo::InitInstance() {
    // The back key and the close button let the learner give the details another time.
    top()->Init(true, false, true)->RemoveBackgroundCallBack();
    m_nickname = MyAccount::NickName();
    m_agreed = false;
    m_CompletedNeedPrivacyInfo = false;
}

// The value is also the view's canSubmit, so a later report of false disables the submission
// again.
void Popup_PaybackInputNotiInfo::SetPrivacyInfo(bool complete) {
    m_CompletedNeedPrivacyInfo = complete;
    emit changed();
}

void Popup_PaybackInputNotiInfo::OnTogglePrivacy(bool isOn) {
    m_agreed = isOn;
    emit changed();
}

// Opens the form for the contact details alone, without the bank group, and only while consent is
// ticked.
void Popup_PaybackInputNotiInfo::OnClickPrivacy() {
    if (m_agreed)
        Popup_PaybackPrivacy::Create(false, true);
}

void Popup_PaybackInputNotiInfo::OnClickSubmit() {
    if (!m_CompletedNeedPrivacyInfo)
        return;
    // The popup stays open until the answer comes; closing and the toast both belong to the
    // callback.
    SendPaybackDetails(this, [this] {
        close();
        Popup_ToastMessage::showString("ui_text_privacy_info_submit_complete");
    });
}

// Gives null when the popup could not be made, so the flags are set only on a real form.
Popup_PaybackPrivacy* Popup_PaybackPrivacy::Create(bool bank, bool privacy) {
    auto* popup = PopupCreator::CreatePopup<Popup_PaybackPrivacy>();
    if (popup)
        popup->Init(bank, privacy);
    return popup;
}

void Popup_PaybackPrivacy::InitInstance() {
    setUpTop();
}

// Runs at the opening and again when the learner declines to leave an incomplete form, which gives
// the form that stays open the same top settings as at first.
void Popup_PaybackPrivacy::setUpTop() {
    top()->Init(false, false, true)->RemoveBackgroundCallBack();
}

// A group that is not needed gets empty fields here. Those blanks never reach the store, because
// Written copies only the groups whose flag is set.
void Popup_PaybackPrivacy::Init(bool bank, bool privacy) {
    m_NeedBank = bank;
    m_NeedPrivacy = privacy;
    const PaybackDetails stored = PaybackDetails::load();
    m_email = privacy ? stored.email : QString();
    m_phone = privacy ? stored.phone : QString();
    // The flag and the name go together: without a stored bank the flag is false, the name is
    // empty and the button shows the default label.
    m_SelectedBank = bank && !stored.bank.isEmpty();
    m_selectedBankName = m_SelectedBank ? stored.bank : QString();
    m_bankAccountNumber = bank ? stored.bankAccountNum : QString();
    m_bankAccountName = bank ? stored.bankAccountName : QString();
    m_bankRows = bank ? BankRows(BankList()) : QVariantList();
    m_bankListShown = false;
    emit changed();
}

// A missing resource yields a list with one empty name, as splitting an empty text does, and a
// newline at the end of the text adds an empty name too. Such names show no button.
QStringList Popup_PaybackPrivacy::BankList() {
    return QString::fromUtf8(Resources::read("BankList.txt").value_or(QByteArray())).split('\n');
}

// Steps through the names in pairs and lets value() supply an empty name past the end. Five banks
// make three rows, the last one holding the fifth name and an empty one.
QVariantList Popup_PaybackPrivacy::BankRows(const QStringList& banks) {
    QVariantList rows;
    for (qsizetype i = 0; i < banks.size(); i += 2)
        rows.append(QStringList{banks[i], banks.value(i + 1)});
    return rows;
}

QString Popup_PaybackPrivacy::bankLabel() const {
    return m_SelectedBank ? m_selectedBankName : StringTable::GetString("ui_text_input_bank_default");
}

void Popup_PaybackPrivacy::OnClickBankList() {
    m_bankListShown = true;
    emit changed();
}

// Choosing a bank closes the list and then moves the focus to the first account input that is
// still empty. With both filled in, no focus is asked for.
void Popup_PaybackPrivacy::OnClickSelectBank(const QString& name) {
    if (name.isEmpty())
        return;
    m_selectedBankName = name;
    m_SelectedBank = true;
    m_bankListShown = false;
    emit changed();
    // The inputs that follow the bank's button, in their order.
    for (const auto& [input, value] : {std::pair{"input_BankAccountNumber", &m_bankAccountNumber},
                                       std::pair{"input_BankAccountName", &m_bankAccountName}}) {
        if (value->isEmpty()) {
            emit focusInput(QString::fromLatin1(input));
            return;
        }
    }
}

// Starts from a copy of the stored details and replaces whole groups. Within a group that was
// shown, an empty field replaces the stored value too, so the learner can clear a detail.
PaybackDetails Popup_PaybackPrivacy::Written(const PaybackDetails& stored, bool privacy, bool bank,
                                             const PaybackDetails& typed) {
    PaybackDetails details = stored;
    if (privacy) {
        details.email = typed.email;
        details.phone = typed.phone;
    }
    if (bank) {
        details.bank = typed.bank;
        details.bankAccountNum = typed.bankAccountNum;
        details.bankAccountName = typed.bankAccountName;
    }
    return details;
}

// Each group shown can only turn the result to false, and with no group shown it stays true. With
// both shown, a filled e-mail address and phone number but no account name give false.
bool Popup_PaybackPrivacy::IsComplete(bool privacy, bool bank, const PaybackDetails& typed) {
    bool complete = true;
    if (privacy)
        complete = !typed.email.isEmpty() && !typed.phone.isEmpty();
    if (bank)
        complete =
            complete && !typed.bank.isEmpty() && !typed.bankAccountNum.isEmpty() && !typed.bankAccountName.isEmpty();
    return complete;
}

// The bank's name comes from the list and is passed on as it is, while the fields that the learner
// types go through TypedText first.
PaybackDetails Popup_PaybackPrivacy::typed() const {
    return {.email = StringExtension::TypedText(m_email),
            .phone = StringExtension::TypedText(m_phone),
            .bank = m_SelectedBank ? m_selectedBankName : QString(),
            .bankAccountNum = StringExtension::TypedText(m_bankAccountNumber),
            .bankAccountName = StringExtension::TypedText(m_bankAccountName)};
}

// Saves before asking, so the details are kept even when the learner chooses to stay or no box can
// be made. The form itself closes only in report, after a yes.
void Popup_PaybackPrivacy::OnClickClose() {
    PaybackDetails::save(Written(PaybackDetails::load(), m_NeedPrivacy, m_NeedBank, typed()));
    const bool complete = IsComplete(m_NeedPrivacy, m_NeedBank, typed());

    using Box = Popup_UGUI_MessageBox;
    Box* box = Box::Create();
    if (!box)
        return;
    if (complete) {
        box->Init({}, StringTable::GetString("ui_text_privacy_check_confirm"), {}, Box::Type::Confirm, false);
        box->OnYesCallBack = {this, [this] { report(true); }};
    } else {
        // An incomplete form may still be left: yes reports false, which keeps the waiting form
        // from submitting, and no returns to the editing.
        box->Init({}, StringTable::GetString("ui_text_privacy_check_choice"), {}, Box::Type::Choice, false);
        box->OnYesCallBack = {this, [this] { report(false); }};
        box->OnNoCallBack = {this, &Popup_PaybackPrivacy::setUpTop};
    }
}

// Either form may be the one that is waiting, so both are looked up, and one that is not open is
// passed over.
void Popup_PaybackPrivacy::report(bool complete) {
    if (auto* form = Popup_PaybackInputURL::Instance())
        form->SetPrivacyInfo(complete);
    if (auto* form = Popup_PaybackInputNotiInfo::Instance())
        form->SetPrivacyInfo(complete);
    close();
}
