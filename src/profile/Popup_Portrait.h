/*
 * Shows one picture through an image that the popup itself owns, so the pointer QML reads is the
 * same for the popup's whole life.
 */
#pragma once

#include "content/RawImage.h"
#include "ui/popup/PopupBase.h"

/// A photo, enlarged.
class Popup_Portrait : public PopupBaseImpl, public SingletonPopupBase<Popup_Portrait> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RawImage* image READ image CONSTANT)
public:
    /// Opens nothing for a null picture.
    static void Create(const QImage& photo);

    RawImage* image() { return &m_image; }

private:
    void InitInstance() override { top()->Init(false, false, true); }

    RawImage m_image{this};
};
