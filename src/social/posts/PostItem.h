#pragma once

#include "core/Callback.h"
#include "protocol/Common.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace ThPacket::Board {
struct BoardItemInPacket;
struct GuestBookItem;
} // namespace ThPacket::Board
namespace ThPacket::StudyGroup {
struct StudyGroupGuestBookItem;
} // namespace ThPacket::StudyGroup

/// Which list a post belongs to: its actions go to that list's own operations.
enum class PostKind { Board, StudyGroup, Notice, Guestbook };

/// One post of any list of posts, shared by the list, its cell and the comment popup.
struct PostItem {
    PostKind kind = PostKind::Board;
    BoardType type = BoardType::Study;
    QByteArray GUID;
    MemberItemPtr member;
    QString message;
    int commentCount = 0;
    int likeCount = 0;
    bool liked = false;
    bool reported = false;
    bool hide = false;
    int writeTime = 0; ///< Minutes ago.
    QString sentence;
    bool isGM = false;
    bool hasPremiumAnswer = false;
    bool isManager = false;
    bool hideLike = false;
    bool enableMyPostEdit = true;

    static std::shared_ptr<PostItem> fromBoard(BoardType type, const ThPacket::Board::BoardItemInPacket& item);
    /// A guestbook's posts have no likes; its owner may delete any of them.
    static std::shared_ptr<PostItem> fromGuestbook(const ThPacket::Board::GuestBookItem& item, bool isOwnGuestbook);
    /// Its leader may delete any post of a group's guestbook.
    static std::shared_ptr<PostItem> fromStudyGroup(const ThPacket::StudyGroup::StudyGroupGuestBookItem& item,
                                                    bool isLeader);

    /// The text as shown: characters outside the basic plane are dropped, and anything that looks like a tag, but for
    /// a game master's colour, bold, italic and link tags.
    static QString cleaned(const QString& text, bool isGM = false);
    /// What a learner's writing sends: cleaned first, so that what is tested is what is sent, then without the
    /// characters that no one may be shown, such as tabs and direction marks, which the server refuses, and cut to the
    /// limit.
    /// Nothing when that leaves only blanks, or when it holds a banned word, which the learner is shown.
    static std::optional<QString> sendable(const QString& text, int limit);
    /// Sends a learner's writing once they have agreed to the board's rules, which a box recalls with `description`:
    /// `send` gets the text as sendable() gives it. Nothing is asked where that gives none.
    static void sendAfterWarning(const QString& text, int limit, const char* description, Callback<QString> send);
    /// A cleaned text as rich text, after the sentence it is about, if any: a game master's tags take effect, anyone
    /// else's text shows as it stands.
    static QString richText(const QString& sentence, const QString& cleanedText, bool isGM,
                            const QString& sentenceColor, const QString& textColor);
    /// Whether richText() shows more than the text as it stands: a sentence in its colour, or a game master's tags.
    /// Where it does not, plain text shows the same, and lays out far quicker.
    static bool needsRichText(const QString& sentence, bool isGM) { return isGM || !sentence.isEmpty(); }
    /// The kind of writing that a report names.
    static QString reportKind(PostKind kind, bool isComment);
};
using PostItemPtr = std::shared_ptr<PostItem>;

/// Tells the post or comment that the learner has just sent among their own that come after it: one not shown before
/// it went, and written no earlier than the tap. A retry whose first try reached the server is answered with what the
/// server kept then, so the one sent may be older than a moment.
class SentWriting {
public:
    /// The learner has tapped to send it.
    void tapped();
    /// One of the learner's own, shown before it went.
    void shownBefore(const QByteArray& id) { m_before.insert(id); }
    void clearShown() { m_before.clear(); }
    /// Whether the learner's own with this id, written this many minutes ago, may be the one sent.
    bool isSent(const QByteArray& id, int minutesAgo) const;

private:
    QSet<QByteArray> m_before;
    qint64 m_tappedAt = 0;
};
