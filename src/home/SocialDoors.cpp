#include "home/SocialDoors.h"

#include "protocol/Ranking.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "ui/popup/PopupCreator.h"

bool SocialDoors::openFriends() {
    Popup_UGUI_Friends::Create();
    return true;
}

PopupBaseImpl* SocialDoors::friendsPopup() const {
    return Popup_UGUI_Friends::Instance();
}

void SocialDoors::openRanking(const std::shared_ptr<ThPacket::Ranking::RankingAck>& ranking) {
    if (ranking)
        PopupCreator::CreatePopup<Popup_UGUI_Ranking>(ranking)->Init(0);
}
