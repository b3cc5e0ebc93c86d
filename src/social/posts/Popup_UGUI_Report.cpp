/*
 * Takes a reason or a free text for reporting a post or a user, and sends it. Init() sets the
 * target and the starting reason, and the toggle and text slots change the choice, with `changed`
 * telling QML to read canReport() again. OnClicReport() repeats that check, sends the packet that
 * fits the type, runs the caller's callback and shows a box that closes this popup.
 */
#include "social/posts/Popup_UGUI_Report.h"

#include "core/Format.h"
#include "operations/Board.h"
#include "operations/User.h"
#include "protocol/Enum.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <QMetaEnum>

void Popup_UGUI_Report::Init(ReportType type, const QByteArray& guid, const QString& kind, const QString& postText,
                             const QString& postOwner, Callback<> onReport) {
    m_type = type;
    m_guid = guid;
    m_kind = kind;
    m_postText = postText;
    m_postOwner = postOwner;
    m_onReport = std::move(onReport);
    // A user report has no reason to pick: it starts at Etc, so canReport() waits for a text
    // instead.
    m_reason = type == ReportType::User ? ReasonType::Etc : ReasonType::None;
    emit changed();
}

QStringList Popup_UGUI_Report::reasons() const {
    QStringList texts;
    for (int reason = 0; reason < int(ReasonType::Etc); ++reason)
        texts.append(StringTable::GetString("ui_text_report_reason_" + QString::number(reason)));
    return texts;
}

void Popup_UGUI_Report::OnToggleReason(int index) {
    if (index < 0 || index >= int(ReasonType::Etc))
        return;
    // The list leaves out None, so place 0 is Word (1) and place 6 is Etc (7).
    m_reason = ReasonType(index + 1);
    emit changed();
}

void Popup_UGUI_Report::OnChangeReason(const QString& text) {
    m_text = text.left(textLimit());
    emit changed();
}

bool Popup_UGUI_Report::canReport() const {
    if (m_isSent || m_reason == ReasonType::None)
        return false;
    // Only Etc needs a text, and blanks alone do not count as one.
    return m_reason != ReasonType::Etc || !m_text.trimmed().isEmpty();
}

/// Sent once: the button is spent after the first press.
void Popup_UGUI_Report::OnClicReport() {
    if (!canReport())
        return;
    // Set before anything is sent, so that a press during the callback or the box finds
    // canReport() false.
    m_isSent = true;
    emit changed();
    QString complete;
    if (m_type == ReportType::User) {
        Packet::User::UserReportNtf(m_guid, m_text);
        complete = StringTable::GetString("ui_text_user_report_complete");
        AnalyticsManager::Instance().logUserAction("Report_User", {{"Reason_detail", m_text}});
    } else {
        // This gives the enumerator's own name, such as Word, so renaming one in the header
        // changes what is sent.
        const QString reasonName = QMetaEnum::fromType<ReasonType>().valueToKey(int(m_reason));
        Packet::Board::BoardReportNtf(m_guid, m_kind, reasonName, m_text);
        complete = StringTable::GetString("report_complete");
        AnalyticsManager::Instance().logUserAction(
            "Report_Post",
            {{"Reason", reasonName}, {"Reason_detail", m_text}, {"Post", m_postText}, {"Post_owner", m_postOwner}});
    }
    m_onReport();
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(complete, {}, Popup_UGUI_MessageBox::Type::Confirm);
    // The report is gone whichever way the thank-you is left: a spent report offers nothing more to do.
    box->exitsAnswerYes();
    box->OnYesCallBack = {this, [this] { close(); }};
}
