/*
 * Shows a player's pictures as the image's texture and keeps its volume in step with the account.
 */
#include "ui/video/VideoPlayerToRawImage.h"

#include "model/AccountEvents.h"
#include "model/MyAccount.h"

VideoPlayerToRawImage::VideoPlayerToRawImage() {
    connect(&player, &VideoPlayer::pictureChanged, this, &RawImage::setTexture);
    // The signal tells only of later changes.
    player.setVolume(MyAccount::GetNativeVoice());
    connect(&AccountEvents::Instance(), &AccountEvents::volumesChanged, this,
            [this] { player.setVolume(MyAccount::GetNativeVoice()); });
}
