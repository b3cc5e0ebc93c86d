#pragma once

#include "collection/study/StudyListPage.h"
#include "protocol/Forward.h"

/// The learner's own memos on a card, a page at a time, newest first; each can be edited or deleted.
class StudyMemoPage : public StudyListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(int editingRow MEMBER m_editingRow NOTIFY stateChanged)
    /// A memo is on its way to the server, and no other goes until it has answered.
    Q_PROPERTY(bool posting MEMBER m_isPosting NOTIFY stateChanged)
public:
    static constexpr int MaxLength = 200;
    /// Of the learner's on one card. The server keeps to its own count and does not send it: the two must match.
    static constexpr int MostMemos = 100;
    enum Role { Text = Qt::UserRole, Age };

    explicit StudyMemoPage(QObject* parent);

    void RefreshData();

    Q_INVOKABLE void OnSubmitWrite(const QString& text);
    Q_INVOKABLE void OnClickEdit(int row);
    Q_INVOKABLE void OnSubmitEdit(int row, const QString& text);
    Q_INVOKABLE void OnCancelEdit();
    Q_INVOKABLE void OnClickDelete(int row);

    static int maxLength() { return MaxLength; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Text, "memo"}, {Age, "age"}}; }

private:
    struct Memo {
        QByteArray GUID;
        QString memo;
        int time = 0;
    };

    void RequestData() override;
    void LoadData(const ThPacket::UserCard::CardMemoListAck& answer);
    void remove(const QByteArray& guid);
    void setPosting(bool isPosting);

    QList<Memo> m_Datas;
    int m_editingRow = -1;
    bool m_isPosting = false;
};
