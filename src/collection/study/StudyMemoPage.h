#pragma once

#include "cards/CardDescriptionControl.h"
#include "protocol/Forward.h"

#include <QAbstractListModel>

struct Card;

/// The learner's own memos on a card, a page at a time, newest first; each can be edited or deleted.
class StudyMemoPage : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(bool noticeShown MEMBER m_isNoticeShown NOTIFY stateChanged)
    Q_PROPERTY(bool loading MEMBER m_IsLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isInit MEMBER IsInit NOTIFY stateChanged)
    Q_PROPERTY(int editingRow MEMBER m_editingRow NOTIFY stateChanged)
public:
    static constexpr int MaxLength = 200;
    enum Role { Text = Qt::UserRole, Age };

    explicit StudyMemoPage(QObject* parent);

    bool IsInit = false;
    void Init(const std::shared_ptr<Card>& card);
    void RefreshData();

    /// The view has come to the end of the list.
    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnSubmitWrite(const QString& text);
    Q_INVOKABLE void OnClickEdit(int row);
    Q_INVOKABLE void OnSubmitEdit(int row, const QString& text);
    Q_INVOKABLE void OnCancelEdit();
    Q_INVOKABLE void OnClickDelete(int row);

    CardDescriptionControl* description() { return &m_description; }
    static int maxLength() { return MaxLength; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Text, "memo"}, {Age, "age"}}; }

signals:
    void stateChanged();
    /// The count of the card's memos may have changed.
    void countChanged();

private:
    struct Memo {
        QByteArray GUID;
        QString memo;
        int time = 0;
    };

    void RequestData();
    void LoadData(const ThPacket::UserCard::CardMemoListAck& answer);

    CardDescriptionControl m_description{this};
    std::shared_ptr<Card> m_card;
    QList<Memo> m_Datas;
    int m_Page = 1;
    int m_ItemCountInCurPage = 0;
    int m_editingRow = -1;
    bool m_IsLoading = false;
    bool m_isNoticeShown = false;
};
