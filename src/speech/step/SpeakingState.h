#pragma once

enum class SpeakingState {
    PlayingNative = 0,
    Ready = 1,
    Retry = 3,
    Recording = 4,
    Analysis = 5,
    Success = 6,
    /// The model of a conversation line that the learner is to say is playing.
    ConversationRepeat = 7,
};
