#pragma once

#include "ui/popup/PopupBase.h"

/// Shows how far a course's content packs have come.
class Popup_Downloader : public PopupBaseImpl, public SingletonPopupBase<Popup_Downloader> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float overallProgress MEMBER m_overallProgress NOTIFY changed)
    Q_PROPERTY(float packProgress MEMBER m_packProgress NOTIFY changed)
    Q_PROPERTY(QString overallText READ overallText NOTIFY changed)
    Q_PROPERTY(QString packText READ packText NOTIFY changed)
public:
    /// Picks the message for a pack, counted from 1, and the current scene.
    void SetDownloadMessage(int packNumber);
    void SetMessage(const QString& message);
    void Run(float progress, int packIndex, int packCount);

    QString overallText() const;
    QString packText() const;

    bool blocksBackKey() const override { return true; }

signals:
    void changed();

private:
    QString m_message;
    float m_overallProgress = 0;
    float m_packProgress = 0;
};
