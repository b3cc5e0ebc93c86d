#include "home/SocialDoors.h"

#include "social/friends/Popup_UGUI_Friends.h"

bool SocialDoors::openFriends() {
    Popup_UGUI_Friends::Create();
    return true;
}

PopupBaseImpl* SocialDoors::friendsPopup() const {
    return Popup_UGUI_Friends::Instance();
}
