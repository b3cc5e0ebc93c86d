/*
 * Pins down which addresses the e-mail form accepts and when a new password completes it. The form
 * is fed through the methods that QML can invoke, and OK is never clicked.
 */
#include "account/signin/Popup_CreateEmailAccount.h"
#include "support/EngineTest.h"
#include "ui/popup/PopupCreator.h"

using EmailForm = EngineTest;

TEST_F(EmailForm, TellsAddressesFromOtherText) {
    for (const char* address :
         {"mia@example.com", "MIA.Lee+1@Ex-ample.CO.kr", R"("mia lee"@example.com)", "@example.com"})
        EXPECT_TRUE(Popup_CreateEmailAccount::IsValidEmail(address)) << address;
    // Refused are a domain without a dot, a dot that leads, doubles or ends the part before the @,
    // an ending or a domain name of one letter, a bare space, and a line break at the end.
    for (const char* address : {"mia@example", ".mia@example.com", "mia..lee@example.com", "mia.@example.com",
                                "mia@example.c", "mia@e.com", "mia lee@example.com", "mia@example.com\n"})
        EXPECT_FALSE(Popup_CreateEmailAccount::IsValidEmail(address)) << address;
}

TEST_F(EmailForm, ANewPasswordNeedsItsLengthTwoKindsOfCharacterAndARepeat) {
    // Lengths 8 and 20 pass, 7 and 21 do not. "abcdefgh" is long enough but has letters only. The
    // last case repeats just the first 20 of 21 characters, so a form that cut the password at 20
    // would fail here.
    const struct {
        QString password, confirmation;
        bool isAccepted;
    } cases[] = {
        {"abcdefg1", "abcdefg1", true},
        {"1234567~", "1234567~", true},
        {"abcdefgh", "abcdefgh", false},
        {"abcdef1", "abcdef1", false},
        {"abcdefg1", "abcdefg2", false},
        {"abcdefghij0123456789", "abcdefghij0123456789", true},
        {"abcdefghij0123456789x", "abcdefghij0123456789", false},
    };
    auto* form = PopupCreator::CreatePopup<Popup_CreateEmailAccount>();
    for (const auto& [password, confirmation, isAccepted] : cases) {
        form->Init(Popup_CreateEmailAccount::Type::Generate);
        form->OnChangeAddress("mia@example.com");
        form->OnChangePassword(password);
        form->OnChangeConfirm(confirmation);
        EXPECT_EQ(form->IsCompleted(), isAccepted) << password.toStdString();
    }
}
