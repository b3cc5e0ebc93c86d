#pragma once

#include <QString>

/// The checks of a phone number and an e-mail address that a form makes before it sends them, and the server again
/// before it keeps them.
namespace ContactDetails {

/// Three groups of digits joined by hyphens, beginning 010, 011, 016, 017, 018 or 019, anywhere in the text.
bool isPhoneNumber(const QString& text);
/// The whole text is an e-mail address; checked in one pass, however it is made.
bool isEmailAddress(const QString& text);

} // namespace ContactDetails
