#pragma once

/// What an account must settle before home shows it any news.
namespace AccountCheck {

/// Asks for a new password after a mailed one was used, or else for agreement to changed policies. True if nothing
/// had to be asked.
bool run();

} // namespace AccountCheck
