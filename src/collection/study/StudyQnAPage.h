#pragma once

#include "collection/study/StudyListPage.h"
#include "core/Callback.h"
#include "core/Port.h"
#include "protocol/Forward.h"

#include <QUrl>

#include <optional>

struct Card;

/// How the answer to a request to post is met: with the post, or with a box that says why not.
namespace PostingCheck {
/// `post` runs for a post that may go ahead, after the learner's warning for one that is warned.
void handle(const ThPacket::Board::PreCheckBoardPostAck& answer, const Callback<>& post);
/// The text that says how long a learner must wait before posting, and the number in it: hours up to a day, days
/// beyond.
std::pair<QString, int> restriction(int hours);
/// For a post that others read: written text as cleaned for the card, without a blank at the end.
QString cleaned(const QString& text);
/// A question written about a card as it may be posted: cleaned, trimmed and cut to `limit`. None for one left empty,
/// or for one with a banned word, which a box then shows.
std::optional<QString> question(const QString& text, int limit);
/// Asks whether the learner may post a question on a card's board; if they may, a box asks them to agree to `warning`
/// and to the board's rules, and `post` runs once they do.
void askToPost(QObject* owner, const QString& warning, const Callback<>& post);
} // namespace PostingCheck

/// The cells of a card's board, made and drawn by the screens of learners' posts, where the learner likes, comments on,
/// edits, deletes and reports them.
class CardBoardCells : public Port<CardBoardCells> {
public:
    /// What a cell tells the board of a change that it made.
    struct Changes {
        Callback<int, bool> liked; ///< The count, and whether the learner likes it.
        Callback<int> commented;   ///< The count.
        Callback<QString> edited;
        Callback<> deleted;
    };

    /// A cell of the post, owned by `owner`; null while nothing draws them.
    virtual QObject* make(const std::shared_ptr<ThPacket::Board::BoardItemInPacket>& /*post*/, bool /*portraitOpens*/,
                          QObject* /*owner*/, const Changes& /*changes*/) {
        return nullptr;
    }
    /// The view of such a cell, which takes it as its `cell`.
    virtual QUrl view() const { return {}; }
};

/// The questions that learners have asked about a card, newest first, and a field to ask one.
class StudyQnAPage : public StudyListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the study popup makes its pages")
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(int maxLines READ maxLines CONSTANT)
    Q_PROPERTY(QUrl cellView READ cellView CONSTANT)
public:
    static constexpr int MaxLength = 400;
    static constexpr int MaxLines = 12;
    enum Role { Cell = Qt::UserRole };

    explicit StudyQnAPage(QObject* parent);

    void RefreshData();

    Q_INVOKABLE void OnSubmitWrite(const QString& text);
    /// False for a text that only repeats the card.
    bool CheckPostMessage(const QString& message) const;

    static int maxLength() { return MaxLength; }
    static int maxLines() { return MaxLines; }
    static QUrl cellView() { return CardBoardCells::get().view(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void RequestData() override;
    void LoadData(const ThPacket::Board::BoardListAck& answer);
    void Post(const QString& message);
    using PostPtr = std::shared_ptr<ThPacket::Board::BoardItemInPacket>;
    void addCell(const PostPtr& post);
    void remove(const PostPtr& post);

    QList<std::shared_ptr<ThPacket::Board::BoardItemInPacket>> m_Datas;
    /// Another learner's question above those shown pushes one of them into the next page.
    ShownIds<QByteArray> m_shownIds;
    /// One for each post.
    QList<QObject*> m_cells;
    QList<QObject*> m_retiredCells;
};
