/*
 * Marks the product table as ready at once and answers each purchase with a message box, without
 * ever calling the success callback.
 */
#include "services/store/InAppController.h"

#include "tables/StringTable.h"
#include "tables/shop/InAppProductTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

void InAppController::Connect() {
    InAppProductTable::Instance().Initialize = true;
}

void InAppController::Purchase(const QString& /*productId*/, const Callback<>& /*onSuccess*/) {
    // Taken down before the box appears, since no store will answer to end the wait that a spinner
    // shows.
    Popup_UGUI_Spinner::Delete();
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("noti_18555"),
                                          StringTable::GetString("noti_Inapp_fail_initialize"), {},
                                          Popup_UGUI_MessageBox::Type::Confirm, false);
}
