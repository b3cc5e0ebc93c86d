#pragma once

#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

namespace ThPacket::User {
struct LMSLogDataAck;
}

/// What a row of the report card reads: its figure, and its change against the period before.
struct ReportCardRow {
    QString value;
    QString comparison;
    bool isFall = false; ///< The change is below zero.

    static ReportCardRow of(const LMSLogData& data, const LMSLogData* last);
};

/// The report card's list: a heading before each category's rows.
class ReportCardList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { IsHeading = Qt::UserRole, Title, Value, Comparison, IsFall };

    using QAbstractListModel::QAbstractListModel;

    void load(const ThPacket::User::LMSLogDataAck& ack);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// The category's name of a heading, or empty for a row.
    QString categoryAt(int row) const;

private:
    struct Item {
        QString category;
        LMSLogDataPtr data;
        LMSLogDataPtr lastData;
    };
    QList<Item> m_Datas;
};

/// The learner's progress report for a day, a week, a month or a year, each figure against the period before.
class Popup_UGUI_ReportCard : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_ReportCard> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(ReportCardList* list READ list CONSTANT)
public:
    /// Asks the server for the period's figures, and opens the report with them.
    static void Open(DatePeriodType type, bool compareLastData, bool mailBox = false, bool isPush = false,
                     bool isForced = false);

    void Init(DatePeriodType type, bool mailBox, bool isPush, bool isForced);
    void LoadData(const ThPacket::User::LMSLogDataAck& ack);

    ReportCardList* list() { return &m_list; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }

    ReportCardList m_list{this};
    QString m_title;
};
