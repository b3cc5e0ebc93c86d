/*
 * Opens the popup, then puts the photo into its image.
 */
#include "profile/Popup_Portrait.h"

#include "ui/popup/PopupCreator.h"

void Popup_Portrait::Create(const QImage& photo) {
    if (!photo.isNull())
        PopupCreator::CreatePopup<Popup_Portrait>()->m_image.setTexture(photo);
}
