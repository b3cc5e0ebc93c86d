#pragma once

#include "protocol/Forward.h"
#include "services/web/UrlExtension.h"
#include "ui/popup/PopupBase.h"

#include <functional>

/// Shows notices one after another: a text or a picture, perhaps with a link.
class Popup_UGUI_InAppNotice : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_InAppNotice> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(QString imageUrl MEMBER m_imageUrl NOTIFY changed)
    Q_PROPERTY(QString detailText MEMBER m_detailText NOTIFY changed)
    Q_PROPERTY(bool notToday MEMBER m_isNotToday NOTIFY changed)
public:
    using Notices = QList<ThPacket::Etc::NoticeInfoPtr>;

    /// The list must not be empty.
    void Init(const Notices& noticeInfos);

    void OnClickClose() override { OnClickConfirm(); }
    Q_INVOKABLE void OnClickConfirm();
    Q_INVOKABLE void OnClickDetail();

signals:
    void changed();

private:
    void InitInstance() override;
    void Next();
    /// What the button does for the link, or nothing for a link that leads nowhere from a notice.
    std::function<void()> followerOf(const LinkURL& link);
    void joinTutoring();
    void log(const QString& eventPattern) const;
    const ThPacket::Etc::NoticeInfo& notice() const { return *m_NoticeInfos[m_CurrentIndex]; }

    Notices m_NoticeInfos;
    int m_CurrentIndex = -1;
    std::optional<LinkURL> m_LinkURL;
    bool m_IsJoinedEvent = false;

    QString m_title;
    QString m_message;
    QString m_imageUrl;   ///< Empty for a text notice.
    QString m_detailText; ///< Empty without a link.
    bool m_isNotToday = false;
};
