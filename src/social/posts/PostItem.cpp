/*
 * Turns three kinds of list entry from the server into one PostItem, prepares text for showing and
 * sending, and recognises a writing that has just been sent. richText() expects text that has been
 * through cleaned(), while sendAfterWarning() relies on sendable(), which starts with cleaned()
 * itself, so both ways drop the same characters. Nothing goes to the server from here: the checked
 * text is handed to the caller's callback. SentWriting works apart from this, with the ids noted
 * before the send and the time of the tap.
 */
#include "social/posts/PostItem.h"

#include "protocol/Board.h"
#include "protocol/StudyGroup.h"

#include "core/Format.h"
#include "core/Markup.h"
#include "core/StringExtension.h"
#include "core/WallClock.h"
#include "social/LinkText.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <QRegularExpression>

// Designated initializers must follow the order in which PostItem declares its fields. Those left
// out keep their defaults, so isManager stays false here.
std::shared_ptr<PostItem> PostItem::fromBoard(BoardType type, const ThPacket::Board::BoardItemInPacket& item) {
    return std::make_shared<PostItem>(PostItem{.kind = PostKind::Board,
                                               .type = type,
                                               .GUID = item.boardGUID,
                                               .member = item.memberItem.ptr(),
                                               .message = item.message,
                                               .commentCount = item.commentCount,
                                               .likeCount = item.likeCount,
                                               .liked = item.liked,
                                               .reported = item.reported,
                                               .hide = item.hide,
                                               .writeTime = item.elapseWriteTime,
                                               .sentence = item.sentence,
                                               .isGM = item.isGM,
                                               .hasPremiumAnswer = item.hasPremiumAnswer});
}

// The type keeps its default, which says nothing about a guestbook; go by the kind instead.
std::shared_ptr<PostItem> PostItem::fromGuestbook(const ThPacket::Board::GuestBookItem& item, bool isOwnGuestbook) {
    return std::make_shared<PostItem>(PostItem{.kind = PostKind::Guestbook,
                                               .GUID = item.guessBookGUID,
                                               .member = item.memberItem.ptr(),
                                               .message = item.message,
                                               .commentCount = item.commentCount,
                                               .reported = item.reported,
                                               .writeTime = item.elapseWriteTime,
                                               .isGM = item.isGM,
                                               .isManager = isOwnGuestbook,
                                               .hideLike = true});
}

std::shared_ptr<PostItem> PostItem::fromStudyGroup(const ThPacket::StudyGroup::StudyGroupGuestBookItem& item,
                                                   bool isLeader) {
    return std::make_shared<PostItem>(PostItem{.kind = PostKind::StudyGroup,
                                               .GUID = item.guessBookGUID,
                                               .member = item.memberItem.ptr(),
                                               .message = item.message,
                                               .commentCount = item.commentCount,
                                               .likeCount = item.likeCount,
                                               .liked = item.liked,
                                               .reported = item.reported,
                                               .writeTime = item.elapseWriteTime,
                                               .isManager = isLeader});
}

// The expression engine reads whole characters, so it never sees a surrogate: they are dropped by hand, and with them
// every character beyond the first plane, emoji among them. The joiners that held an emoji's parts together go too:
// left on their own they join nothing, and the server takes no text with a stray one.
QString PostItem::cleaned(const QString& text, bool isGM) {
    // The match is lazy, so it ends at the first closing bracket and the text between two tags
    // stays.
    static const QRegularExpression tags("<.*?>");
    // Spares the opening and closing forms of four names. The word boundary makes it compare whole
    // names: a tag named b stays, one named br goes.
    static const QRegularExpression unkeptTags(R"(<(?!/?(?:color|b|i|link)\b)[^>]*>)");
    constexpr char16_t ZeroWidthJoiner = 0x200D;
    QString kept = text;
    kept.removeIf([](QChar unit) { return unit.isSurrogate() || unit == ZeroWidthJoiner; });
    return kept.remove(isGM ? unkeptTags : tags);
}

std::optional<QString> PostItem::sendable(const QString& text, int limit) {
    // The cut comes after the cleaning, so dropped characters use up none of the limit: with a
    // limit of 5, the word hello inside a pair of b tags is kept whole.
    QString post = StringExtension::WithoutUnshowable(cleaned(text), true).left(limit);
    if (post.trimmed().isEmpty())
        return std::nullopt;
    // The cut text is tested, so a banned word wholly beyond the limit does not stop the post.
    if (BannedWordTable::IsExistBannedWord(post)) {
        Popup_UGUI_MessageBox::ShowBannedWords(post);
        return std::nullopt;
    }
    return post;
}

void PostItem::sendAfterWarning(const QString& text, int limit, const char* description, Callback<QString> send) {
    // The text is settled before the box opens and copied into its callback, so editing the field
    // meanwhile does not change what is sent.
    const std::optional<QString> sent = sendable(text, limit);
    if (!sent)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("board_warning"), StringTable::GetString(description),
              Popup_UGUI_MessageBox::Type::Choice);
    // `send` minds its own owner.
    box->OnYesCallBack = Callback<>::permanent([send, post = *sent] { send(post); });
}

QString PostItem::richText(const QString& sentence, const QString& cleanedText, bool isGM, const QString& sentenceColor,
                           const QString& textColor) {
    // `isGM` should be the value that cleaned() was given, since it decides whether tags are left
    // to take effect. For anyone else, pre-wrap keeps the line breaks and runs of spaces that rich
    // text would fold together.
    QString body = isGM ? toRichText(cleanedText, 0)
                        : format("<span style=\"white-space:pre-wrap\">{0}</span>", plainRichText(cleanedText));
    // Without a sentence neither colour is applied, not even the text's.
    if (sentence.isEmpty())
        return body;
    // The sentence is escaped because it is set into markup, where a bracket or ampersand of its
    // own would be read as part of it.
    return format("<span style=\"color:{0}\">[{1}]</span> <span style=\"color:{2}\">{3}</span>", sentenceColor,
                  sentence.toHtmlEscaped(), textColor, body);
}

QString PostItem::reportKind(PostKind kind, bool isComment) {
    switch (kind) {
    case PostKind::Guestbook: return isComment ? "guestBookComment" : "guestBook";
    case PostKind::StudyGroup: return isComment ? "studyGroupComment" : "studyGroup";
    case PostKind::Board:
    // A notice is reported under the board's kinds.
    case PostKind::Notice: break;
    }
    return isComment ? "boardComment" : "board";
}

void SentWriting::tapped() {
    m_tappedAt = WallClock::unixSeconds();
}

/// The server counts whole minutes, so one written in the minute of the tap may show as a minute older.
bool SentWriting::isSent(const QByteArray& id, int minutesAgo) const {
    // Seconds are divided down to whole minutes before the extra one is added: 130 seconds after
    // the tap give 2 + 1, so an age of 3 minutes passes and 4 does not. tapped() must come first,
    // since from the initial 0 the span is so long that no real age is ruled out.
    return !m_before.contains(id) && minutesAgo <= (WallClock::unixSeconds() - m_tappedAt) / 60 + 1;
}
