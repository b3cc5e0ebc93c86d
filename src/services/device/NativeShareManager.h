#pragma once

#include "core/Callback.h"

/// Hands texts and pictures to the device's other apps.
namespace NativeShareManager {

/// Opens the mail app on a new message. A written "\n" in the title or the message becomes a line break. Where no mail
/// app can be opened, the learner is offered the address to copy, and the answer is false.
bool SendEmail(const QString& email, const QString& title, const QString& message);
void SendSMS(const QString& mobileNum, const QString& message);

/// Shares the square at the top of the screen, with a text. A desktop keeps the picture in the pictures folder and on
/// the clipboard, and says where. Answers whether that worked, and with which target.
void ScreenShowToShare(const QString& text, const Callback<bool, QString>& callBack = {});

} // namespace NativeShareManager
