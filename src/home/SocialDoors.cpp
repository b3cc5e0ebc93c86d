#include "home/SocialDoors.h"

#include "social/friends/Popup_UGUI_Friends.h"

void SocialDoors::openFriends() {
    Popup_UGUI_Friends::Create();
}

PopupBaseImpl* SocialDoors::friendsPopup() const {
    return Popup_UGUI_Friends::Instance();
}
