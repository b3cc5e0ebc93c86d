#pragma once

struct Card;

/// Whether the card's sentence comes in chunks at the first level, the ones that are put together to answer it. A card
/// without them has nothing for the sentence games to ask.
bool hasSentenceChunks(const Card& card);
