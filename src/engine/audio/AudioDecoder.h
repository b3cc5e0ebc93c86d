#pragma once

#include "core/AudioClip.h"

#include <QByteArray>

namespace AudioDecoder {

/// Decodes a whole sound file, whose format (MP3, WAV, Ogg or FLAC) is told from its data. Null if it holds no sound.
AudioClipPtr decode(const QByteArray& fileBytes, const QString& name = {});

} // namespace AudioDecoder
