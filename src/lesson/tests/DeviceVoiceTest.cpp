/*
 * Checks when a call to PlayTTS reaches the device's voice, by reading the texts that TextToSpeech
 * has recorded.
 */
#include "lesson/engine/LearningManager.h"

#include "engine/speech/TextToSpeech.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"

namespace {

using DeviceVoice = EngineTest;

TEST_F(DeviceVoice, IsSaidOnlyWhenSwitchedOnAndTheVoicesAreAudible) {
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    // Follows the live record, so each check below sees what the calls before it have added.
    const QStringList& said = TextToSpeech::Instance().record();

    LearningManager::PlayTTS("apple");
    EXPECT_TRUE(said.isEmpty()) << "switched off";

    MyAccount::SetUserOptionFlag(UserOptionFlag::TTS, true);
    MyAccount::SetNativeVoice(0);
    LearningManager::PlayTTS("pear");
    EXPECT_TRUE(said.isEmpty()) << "with the voices' slider at nothing";

    MyAccount::SetNativeVoice(0.4f);
    LearningManager::PlayTTS("plum");
    // The list holds this word alone: the two held back earlier were dropped, not queued. The full
    // stop is added on the way to the voice.
    EXPECT_EQ(said, QStringList{"plum."});
    EXPECT_FLOAT_EQ(TextToSpeech::Instance().volume(), 0.4f);
}

TEST_F(DeviceVoice, FallsSilentWhenTheGameGoesOutOfSight) {
    MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>());
    MyAccount::SetUserOptionFlag(UserOptionFlag::TTS, true);
    LearningManager::PlayTTS("apple");
    // Without this, the check after the pause would also pass if nothing had been said.
    ASSERT_TRUE(TextToSpeech::Instance().isSpeaking());
    Engine::instance().setPaused(true);
    EXPECT_FALSE(TextToSpeech::Instance().isSpeaking());
    Engine::instance().setPaused(false);
}

} // namespace
