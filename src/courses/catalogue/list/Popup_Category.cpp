/*
 * Offers the categories given to Create and passes the chosen key to the callback before closing,
 * with an empty key from the close button.
 */
#include "courses/catalogue/list/Popup_Category.h"

#include "ui/popup/PopupCreator.h"

void Popup_Category::Create(const QStringList& categories, Callback<QString> callback) {
    auto* popup = PopupCreator::CreatePopup<Popup_Category>();
    popup->m_categories = categories;
    popup->m_OnCloseCallback = std::move(callback);
    emit popup->changed();
}

void Popup_Category::OnClickCategory(const QString& category) {
    m_OnCloseCallback(category);
    OnClickClose();
}
