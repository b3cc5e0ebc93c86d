#pragma once

#include "core/Callback.h"
#include "protocol/Forward.h"

/// Opens a friend room with another learner. The server's refusals are shown here.
namespace ContentsStartManager {

/// Checks that the room can be opened and, if so, opens it, first moving to its course if that is another one.
/// `callback` hears whether the room is being opened: not where the learner has gone on before the check's answer.
/// A start with the same learner while their check waits is ignored, and its `callback` hears nothing.
void Start(const QByteArray& userGUID, ContentsType myContentsType, ContentsType userContentsType,
           const Callback<bool>& callback = {});

/// Makes the room whose making a game killed before its answer left kept, if the learner is in its course.
void MakeKeptRoom();

/// Asks whether the room can be opened, showing a refusal to the learner who asked. `callback` hears whether it can:
/// not once they have gone on or signed out, and then nothing is shown.
void CheckRoom(const QByteArray& userGUID, ContentsType userContentsType, const Callback<bool>& callback);

} // namespace ContentsStartManager
