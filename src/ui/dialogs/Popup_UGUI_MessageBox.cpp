/*
 * Fills a message box and decides what each way out of it does. The shorter Init overloads fill in
 * defaults and end in the longest one, which stores the texts and sets the ways out through
 * SetButton; whatever changes the ways out therefore has to follow Init. Both buttons lead to
 * answer, which runs their callback and then closes the box. The named forms further down are
 * ready-made boxes, some with a callback that quits, leads to the shop or copies a text.
 */
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include "core/Format.h"
#include "engine/Device.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupCreator.h"

Popup_UGUI_MessageBox* Popup_UGUI_MessageBox::Create() {
    return PopupCreator::CreateNonSinglePopup<Popup_UGUI_MessageBox>();
}

void Popup_UGUI_MessageBox::Init(const QString& message, const QString& description, Type type) {
    Init({}, message, description, type, false);
}

void Popup_UGUI_MessageBox::Init(const QString& title, const QString& message, const QString& description, Type type,
                                 bool showCloseButton) {
    // Confirm needs one button text; the other types, GoldKey among them, get a pair for yes and
    // no.
    if (type == Type::Confirm) {
        Init(title, message, description, type, StringTable::GetString(710), showCloseButton);
    } else {
        Init(title, message, description, type, StringTable::GetString(1066), StringTable::GetString(1067),
             showCloseButton);
    }
}

void Popup_UGUI_MessageBox::Init(const QString& title, const QString& message, const QString& description, Type type,
                                 const QString& okButtonText, bool showCloseButton) {
    // The single text travels as the yes text, and the no text stays empty.
    Init(title, message, description, type, okButtonText, {}, showCloseButton);
}

void Popup_UGUI_MessageBox::Init(const QString& title, const QString& message, const QString& description, Type type,
                                 const QString& yesButtonText, const QString& noButtonText, bool showCloseButton) {
    top()->Init(showCloseButton, false, false);
    m_title = title;
    m_message = message;
    m_description = description;
    // Comes after the texts are stored: one signal serves all the properties, so the emit at the
    // end of SetButton announces the title, message and description too.
    SetButton(type, yesButtonText, noButtonText);
}

void Popup_UGUI_MessageBox::Init(const QString& title, const QString& message, const QString& description) {
    Init(title, message, description, Type::Confirm, StringTable::GetString(241), true);
}

void Popup_UGUI_MessageBox::SetButton(Type type, const QString& yesButtonText, const QString& noButtonText) {
    m_type = type;
    m_yesText = yesButtonText;
    m_noText = noButtonText;
    // OnClickClose is virtual, so the Confirm case still reaches this class's override. That is
    // how confirmOnEveryExit can change what closing does without setting the ways out again.
    if (type == Type::Confirm)
        top()->SetClickClose({this, &PopupBaseImpl::OnClickClose}, true);
    else // No closes the box itself, as it does from the back key and the background.
        top()->SetClickClose({this, &Popup_UGUI_MessageBox::OnClickNo}, true, true);
    emit changed();
}

void Popup_UGUI_MessageBox::SetMessage(const QString& text, const QVariantList& messageArgs) {
    // Without arguments the text skips format, so a placeholder in it stays as written.
    m_message = messageArgs.isEmpty() ? text : format(text, messageArgs);
    emit changed();
}

void Popup_UGUI_MessageBox::SetDescription(const QString& text, const QVariantList& descArgs) {
    m_description = descArgs.isEmpty() ? text : format(text, descArgs);
    emit changed();
}

void Popup_UGUI_MessageBox::setNoText(const QString& text) {
    m_noText = text;
    emit changed();
}

void Popup_UGUI_MessageBox::setGoldKeyText(const QString& price) {
    m_goldKeyText = price;
    emit changed();
}

void Popup_UGUI_MessageBox::confirmOnEveryExit() {
    // Set before ToFront, since answersOverBlocks reads this flag when the shield looks at the new
    // front popup.
    m_confirmsOnEveryExit = true;
    // It stays in front of what opens after it from now on, and in front of what came forward as it opened, such as
    // a toast. Coming forward tells the shield that the front popup now answers over blocks.
    ToFront();
}

void Popup_UGUI_MessageBox::exitsAnswerYes() {
    // SetButton gave the background the No answer; that is taken off before Yes takes over the
    // ways out.
    top()->RemoveBackgroundCallBack();
    top()->SetClickClose({this, &Popup_UGUI_MessageBox::OnClickYes}, true, true);
}

void Popup_UGUI_MessageBox::exitsAnswerNeither() {
    top()->RemoveBackgroundCallBack();
    // OnClickClose does not pass through answer, so neither callback runs. After
    // confirmOnEveryExit it would count as Yes all the same.
    top()->SetClickClose({this, &Popup_UGUI_MessageBox::OnClickClose}, true, true);
}

void Popup_UGUI_MessageBox::OnClickYes() {
    answer(OnYesCallBack);
}

void Popup_UGUI_MessageBox::OnClickNo() {
    answer(OnNoCallBack);
}

void Popup_UGUI_MessageBox::OnClickClose() {
    // Goes by OnClickYes and not straight to the callback, so the guard in answer covers this way
    // out as well: a tap on OK followed by the back key still runs the callback once.
    if (m_confirmsOnEveryExit)
        OnClickYes();
    else
        close();
}

void Popup_UGUI_MessageBox::answer(const Callback<>& callback) {
    // Two taps can arrive within one frame, and so can a way out and a button after it: a box on its way out
    // answers nothing more.
    if (isClosing() || std::exchange(m_isAnswered, true))
        return;
    // Runs while the box is still open, so a callback can still change it: OfferToTryAgain relies
    // on this to clear OnDestroyCallback before the box goes. The flag set above is not reset, so
    // a box gives one answer in its life, and asking again takes a new box.
    callback();
    close();
}

void Popup_UGUI_MessageBox::initNotice(const QString& title, const QString& message) {
    // With no button text given, this picks the overload that looks up the text for OK itself. The
    // last argument leaves out the close button.
    Init(title, message, {}, Type::Confirm, false);
}

void Popup_UGUI_MessageBox::InitForNotEnoughRuby() {
    initNotice({}, StringTable::GetString("notenoughruby"));
}

void Popup_UGUI_MessageBox::InitForNotEnoughGoldKey(ShopType shopType) {
    Init(StringTable::GetString("noti_23000"), {}, Type::Choice);
    // The shop type is captured by value, because the callback runs long after this call has
    // returned.
    OnYesCallBack = {this, [shopType] { GoodsShopEntry::get().GetGoldKey(shopType); }};
}

void Popup_UGUI_MessageBox::InitForNotEnoughGoldKey(NotEnoughType type) {
    Init(StringTable::GetString("noti_23000"), {}, Type::Choice);
    // The type of the captured value picks the GetGoldKey overload, so here the shop learns what
    // the learner was trying to pay for.
    OnYesCallBack = {this, [type] { GoodsShopEntry::get().GetGoldKey(type); }};
}

void Popup_UGUI_MessageBox::ErrorToQuit() {
    initNotice(StringTable::GetString("noti_18720"), StringTable::GetString("noti_21052"));
    // Set before confirmOnEveryExit, so that the callback is in place by the time the box comes
    // forward and every exit leads to it.
    OnYesCallBack = {this, [] { Device::Instance().quit(); }};
    confirmOnEveryExit();
}

void Popup_UGUI_MessageBox::Reconnectiong() {
    // No callback is set here: what happens after OK is up to whoever opens the box and sets
    // OnYesCallBack.
    initNotice({}, StringTable::GetString("noti_21015"));
    confirmOnEveryExit();
}

void Popup_UGUI_MessageBox::UnavailableShop() {
    initNotice(StringTable::GetString("noti_18720"), StringTable::GetString("noti_21000"));
}

void Popup_UGUI_MessageBox::IncompletedPayment() {
    initNotice({}, StringTable::GetString("noti_21028"));
}

Popup_UGUI_MessageBox* Popup_UGUI_MessageBox::DoubleConnect() {
    auto* box = Create();
    box->initNotice(StringTable::GetString("noti_11000"), StringTable::GetString("noti_28043"));
    box->OnYesCallBack = {box, [] { Device::Instance().quit(); }};
    box->confirmOnEveryExit();
    // Has to come after initNotice, since Init sets the ways out anew.
    box->top()->RemoveBackgroundCallBack();
    DialogAnalytics::get().logUserAction("DoubleConnect");
    return box;
}

Popup_UGUI_MessageBox* Popup_UGUI_MessageBox::OfferToCopy(const QString& message, const QString& address) {
    auto* box = Create();
    // The address takes the place of the description, so the learner can read it even without
    // copying it.
    box->Init({}, message, address, Type::Choice, StringTable::GetString("copy_address"),
              StringTable::GetString("common_close"), false);
    // Holds its own copy of the address, as the reference passed in need not last until the tap.
    // No has no callback and only closes the box.
    box->OnYesCallBack = {box, [address] {
                              Device::Instance().setClipboardText(address);
                              Popup_ToastMessage::showString("copied_string");
                          }};
    return box;
}

Popup_UGUI_MessageBox* Popup_UGUI_MessageBox::OfferToTryAgain(const QString& title, const QString& message,
                                                              const QString& tryAgainText, const QString& wayOutText,
                                                              const Callback<>& tryAgain, const Callback<>& wayOut,
                                                              const Callback<>& unanswered) {
    auto* box = Create();
    box->Init(title, message, {}, Type::Choice, tryAgainText, wayOutText, false);
    // Once answered, the box closes as it always does: that is no leaving unanswered.
    box->OnYesCallBack = {box, [box, tryAgain] {
                              // Cleared before tryAgain runs, so that `unanswered` stays silent
                              // even if tryAgain itself takes the screen and this box away.
                              box->OnDestroyCallback = {};
                              tryAgain();
                          }};
    box->OnNoCallBack = {box, [box, wayOut] {
                             box->OnDestroyCallback = {};
                             wayOut();
                         }};
    // Stays set until one of the two answers clears it. After a tap on Yes, tryAgain alone runs;
    // if the box is taken away untouched, `unanswered` alone runs.
    box->OnDestroyCallback = unanswered;
    return box;
}

Popup_UGUI_MessageBox* Popup_UGUI_MessageBox::ShowBannedWords(const QString& message) {
    auto* box = Create();
    const QString words = BannedWordTable::GetBannedWord(message).join(", ");
    // Several words fill the one place in the text together: two of them read as "first, second".
    box->initNotice({}, format(StringTable::GetString("noti_27003"), words));
    return box;
}

void Popup_UGUI_MessageBox::SetWrittenMessage(const QString& richText) {
    // Nothing is escaped here, so the caller has to do that before adding links. The plain message
    // keeps its value beside it.
    m_writtenMessage = richText;
    emit changed();
}

void Popup_UGUI_MessageBox::OnClickLink(const QString& link) {
    // A link is no answer: the box stays open, and its buttons still work afterwards.
    OnLinkCallBack(link);
}
