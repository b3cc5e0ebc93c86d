/*
 * Declares the report popup for QML: the properties expose the choice and whether it may be sent,
 * the invokables change it, and the one `changed` signal serves every property that is not
 * constant.
 */
#pragma once

#include "core/Callback.h"
#include "ui/popup/PopupBase.h"

/// Reports a writing, with one reason of a fixed list, or a learner, with a text.
class Popup_UGUI_Report : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Report> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReportType reportType MEMBER m_type NOTIFY changed)
    Q_PROPERTY(QStringList reasons READ reasons CONSTANT)
    Q_PROPERTY(int reason READ reasonIndex NOTIFY changed)
    Q_PROPERTY(bool showsReasonText READ showsReasonText NOTIFY changed)
    Q_PROPERTY(bool canReport READ canReport NOTIFY changed)
    Q_PROPERTY(int textLimit READ textLimit CONSTANT)
public:
    enum class ReportType { Board, User };
    Q_ENUM(ReportType)
    enum class ReasonType { None, Word, Blame, Bad, AD, Repeat, Violation, Etc };
    // OnClicReport() needs this registration to turn a reason into its name.
    Q_ENUM(ReasonType)

    Popup_UGUI_Report() { AllowCancelClose = true; }

    void Init(ReportType type, const QByteArray& guid, const QString& kind, const QString& postText,
              const QString& postOwner, Callback<> onReport);

    /// The reason at that place of the list, from 0.
    Q_INVOKABLE void OnToggleReason(int index);
    Q_INVOKABLE void OnChangeReason(const QString& text);
    Q_INVOKABLE void OnClicReport();

    QStringList reasons() const;
    // The list has no place for None, which gives -1; Etc gives 6, the last place.
    int reasonIndex() const { return int(m_reason) - 1; }
    bool showsReasonText() const { return m_reason == ReasonType::Etc; }
    bool canReport() const;
    // Counted in UTF-16 units, as QString::left() counts them in OnChangeReason().
    static int textLimit() { return 80; }

signals:
    void changed();

private:
    ReportType m_type = ReportType::Board;
    ReasonType m_reason = ReasonType::None;
    QByteArray m_guid;
    // Used, like the post's text and owner below, only when a post is reported.
    QString m_kind;
    QString m_postText;
    QString m_postOwner;
    QString m_text;
    Callback<> m_onReport;
    bool m_isSent = false;
};
