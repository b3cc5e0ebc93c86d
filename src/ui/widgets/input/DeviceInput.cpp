/*
 * Passes the requests of input widgets on to the device, the haptics and the focused field's input
 * method. It holds no state: the keyboard's height is read from the device each time, and the
 * constructor relays the device's signal so that bindings read it again.
 */
#include "ui/widgets/input/DeviceInput.h"

#include "engine/Device.h"
#include "model/HapticManager.h"
#include "ui/dialogs/Popup_ToastMessage.h"

#include <QGuiApplication>
#include <QInputMethod>

DeviceInput::DeviceInput() {
    connect(&Device::Instance(), &Device::keyboardHeightChanged, this, &DeviceInput::keyboardHeightChanged);
}

qreal DeviceInput::GetKeyboardSize() {
    return Device::Instance().keyboardHeight();
}

void DeviceInput::playHaptic() {
    HapticManager::Execute();
}

void DeviceInput::copy(const QString& text) {
    if (text.isEmpty())
        return;
    Device::Instance().setClipboardText(text);
    Popup_ToastMessage::showString("copied_string");
}

void DeviceInput::commitTyping() {
    QGuiApplication::inputMethod()->commit();
}

void DeviceInput::dropTyping() {
    QGuiApplication::inputMethod()->reset();
}
