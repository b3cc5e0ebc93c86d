#pragma once

#include "core/Language.h"

/// Steps that several of the settings screens take.
namespace Settings {

/// The language in which the learner's courses are explained.
LanguageType contentsLanguage();

/// Fetches the current course anew and then builds home again.
void ReloadBuilding();
/// Returns to the title, which signs in again without a pause.
void signInAgain();
/// Forgets how far this device has come through the first-run tutorial.
void forgetTutorial();

} // namespace Settings
