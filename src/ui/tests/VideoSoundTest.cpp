/*
 * Changes the account's volumes under a live video player, which takes over the voice volume when
 * created and follows it later.
 */
#include "ui/video/VideoPlayerToRawImage.h"

#include "model/MyAccount.h"
#include "support/EngineTest.h"

namespace {

using VideoSound = EngineTest;

TEST_F(VideoSound, IsAsLoudAsTheVoicesAndFollowsTheirSlider) {
    MyAccount::SetNativeVoice(0.3f);
    VideoPlayerToRawImage video;
    EXPECT_FLOAT_EQ(video.player.volume(), 0.3f);
    MyAccount::SetNativeVoice(0);
    EXPECT_FLOAT_EQ(video.player.volume(), 0);
    // Full music and effects leave the video silent.
    MyAccount::SetBGMVolume(1);
    MyAccount::SetEffectSoundVolume(1);
    EXPECT_FLOAT_EQ(video.player.volume(), 0);
}

} // namespace
