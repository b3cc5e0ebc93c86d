#pragma once

namespace MyAccount {

/// Takes the total experience that a result names. The server pays a new level's rewards with the result, but names no
/// balance in it, so they are added here.
void takeEarnedExp(int totalExp, bool isLevelUp);

} // namespace MyAccount
