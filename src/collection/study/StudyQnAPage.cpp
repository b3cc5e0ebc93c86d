/*
 * Takes a learner's question from the text field to a card's board and lists that board's posts
 * page by page. OnSubmitWrite cleans the text, askToPost asks whether posting is allowed, handle
 * answers with a box or goes on, and the learner's agreement runs Post, whose callback starts the
 * list again. RequestData and LoadData fill the rows. m_Datas and m_cells run in parallel, row by
 * row, so a change to one must be made to the other inside the same model notification.
 */
#include "collection/study/StudyQnAPage.h"

#include "collection/study/StudyPages.h"
#include "core/Format.h"
#include "core/Markup.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "lesson/engine/LearningScene.h"
#include "model/MyAccount.h"
#include "operations/Board.h"
#include "protocol/Board.h"
#include "protocol/Common.h"
#include "tables/BannedWordTable.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using PreCheck = ThPacket::PacketResult::PreCheckBoardPost;
constexpr int HoursInDay = 24;

// No callback is set on this box, so an attempt to post ends with it.
void notice(const QString& message) {
    Popup_UGUI_MessageBox::Create()->Init(message, {}, Popup_UGUI_MessageBox::Type::Confirm);
}

} // namespace

std::pair<QString, int> PostingCheck::restriction(int hours) {
    // Zero or less counts as one hour, so the text never tells of a wait of nothing and takes the
    // key for a single hour.
    hours = std::max(hours, 1);
    // Exactly 24 still counts in hours; 25 is the first wait told in days, as 25 / 24 = 1.
    if (hours <= HoursInDay)
        return {hours == 1 ? "unavailable_post_3_one" : "unavailable_post_3", hours};
    // Whole days: 47 hours are a day, 48 two.
    const int days = hours / HoursInDay;
    return {days == 1 ? "unavailable_post_4_one" : "unavailable_post_4", days};
}

void PostingCheck::handle(const ThPacket::Board::PreCheckBoardPostAck& answer, const Callback<>& post) {
    // There is no default case: a result other than these five shows no box and does not run
    // `post`.
    switch (*answer.result) {
    case PreCheck::Success: post(); break;
    case PreCheck::ConsecutionDelay: notice(StringTable::GetString("unavailable_post_0")); break;
    case PreCheck::Warning: {
        Popup_UGUI_MessageBox* box = Popup_UGUI_MessageBox::Create();
        // The nickname is escaped so that signs in it are not read as markup of the message.
        box->Init(format(StringTable::GetString("unavailable_post_1"), escapeMarkup(MyAccount::NickName())), {},
                  Popup_UGUI_MessageBox::Type::Confirm);
        // A warned learner may still post, but only by way of this box.
        box->OnYesCallBack = post;
        break;
    }
    case PreCheck::UsageRestrict: notice(StringTable::GetString("unavailable_post_2")); break;
    case PreCheck::UsageRestrict_Hour: {
        const auto [key, count] = restriction(*answer.value);
        notice(format(StringTable::GetString(key), count));
        break;
    }
    }
}

QString PostingCheck::cleaned(const QString& text) {
    QString plain = cleanedWriting(text);
    // Only the end is chopped, so blanks at the start stay. The test for empty comes first because
    // back() needs a character.
    while (!plain.isEmpty() && plain.back().isSpace())
        plain.chop(1);
    return plain;
}

std::optional<QString> PostingCheck::question(const QString& text, int limit) {
    // The cut comes after the cleaning, so removed characters do not use up the limit. As cleaning
    // leaves no characters outside the basic plane, the cut cannot split a surrogate pair.
    QString message = cleaned(text).trimmed().left(limit);
    // Tested after cleaning, so a text of nothing but emoji or tags counts as empty too.
    if (message.isEmpty())
        return std::nullopt;
    if (BannedWordTable::IsExistBannedWord(message)) {
        Popup_UGUI_MessageBox::ShowBannedWords(message);
        return std::nullopt;
    }
    return message;
}

void PostingCheck::askToPost(QObject* owner, const QString& warning, const Callback<>& post) {
    // The callbacks copy `warning` and `post` because the learner agrees long after this function
    // has returned. When the answer is a warning, the inner callback runs from that warning's box,
    // so the learner meets two boxes in a row.
    Packet::Board::PreCheckBoardPostReqeust(
        BoardType::StudyInCard,
        {owner, [owner, warning, post](const auto& answer) {
             handle(*answer, {owner, [warning, post] {
                                  Popup_UGUI_MessageBox* box = Popup_UGUI_MessageBox::Create();
                                  box->Init(format("{0}\n\n{1}", warning, StringTable::GetString("board_warning")), {},
                                            Popup_UGUI_MessageBox::Type::Choice);
                                  box->OnYesCallBack = post;
                              }});
         }});
}

StudyQnAPage::StudyQnAPage(QObject* parent) : StudyListPage(parent) {}

QHash<int, QByteArray> StudyQnAPage::roleNames() const {
    return {{Cell, "cell"}};
}

void StudyQnAPage::RequestData() {
    Packet::Board::BoardListReq(m_rows.page(), BoardType::StudyInCard, m_card->contentsType, m_card->cardIndex, false,
                                {this, m_pages.latest([this](const auto& answer) { LoadData(*answer); })});
}

void StudyQnAPage::LoadData(const ThPacket::Board::BoardListAck& answer) {
    // pageArrived is told the size of the page, even of an empty one, and returns how many items
    // at its start to skip; m_shownIds then drops posts whose id is already shown.
    const auto& items = *answer.messageItems;
    const auto fresh = m_shownIds.fresh(items.sliced(pageArrived(int(items.size()))),
                                        [](const PostPtr& post) { return post->boardGUID.ifSet(); });
    // An empty range must not be announced to the model. The last row is inclusive: with 20 rows
    // shown and 3 fresh posts, the rows are 20 to 22.
    if (!fresh.isEmpty()) {
        beginInsertRows({}, int(m_Datas.size()), int(m_Datas.size() + fresh.size()) - 1);
        for (const auto& post : fresh)
            addCell(post);
        endInsertRows();
    }
}

/// The cell keeps the post's likes, comments and text as they change, so that they stay when it is drawn again; a
/// deleted post leaves its place to the posts after it.
void StudyQnAPage::addCell(const PostPtr& post) {
    // The callbacks share the post with m_Datas, so what they write is what the list holds.
    CardBoardCells::Changes changes{.liked = {this,
                                              [post](int count, bool liked) {
                                                  post->likeCount = count;
                                                  post->liked = liked;
                                              }},
                                    .commented = {this, [post](int count) { post->commentCount = count; }},
                                    .edited = {this, [post](const QString& message) { post->message = message; }},
                                    .deleted = {this, [this, post] { remove(post); }}};
    m_Datas.append(post);
    // A lesson is not left for a learner's profile.
    const bool portraitOpens = Engine::scenes().activeSceneName() != LearningScene::Name;
    // make() may return null; it is appended all the same, to keep the cells in step with the
    // posts.
    m_cells.append(CardBoardCells::get().make(post, portraitOpens, this, changes));
}

void StudyQnAPage::remove(const PostPtr& post) {
    // The row is looked up at the time of the deletion, since earlier removals shift it. A post
    // that has left the list, for instance by a refresh, is not found and nothing happens.
    const qsizetype row = m_Datas.indexOf(post);
    if (row < 0)
        return;
    beginRemoveRows({}, int(row), int(row));
    m_Datas.removeAt(row);
    m_retiredCells.append(m_cells.takeAt(row)); // its row may still bind to it
    endRemoveRows();
    if (m_Datas.isEmpty())
        m_shownIds.clear(); // rowRemoved starts the list again from its first page
    rowRemoved(m_Datas.size());
}

// Cells live through one refresh: the first moves those shown to m_retiredCells, the second
// deletes them. Cells set aside by remove() go at the next refresh.
void StudyQnAPage::RefreshData() {
    beginResetModel();
    m_Datas.clear();
    m_shownIds.clear();
    // The rows of the last start may still bind to their cells; those of the one before do not.
    qDeleteAll(std::exchange(m_retiredCells, std::exchange(m_cells, {})));
    endResetModel();
    // The first page is asked for after the reset has ended, so that its rows are inserted into a
    // model that is empty and settled.
    restart();
}

// Compares whole texts without regard to case: "good morning" repeats "Good morning", but "good
// morning?" does not. The vocabulary counts only for cards of words, the sentence for every type,
// and an empty sentence matches nothing.
bool StudyQnAPage::CheckPostMessage(const QString& message) const {
    if (ContentsTable::GetCardType(m_card->contentsType) == CardType::VOCA &&
        message.compare(m_card->vocabulary, Qt::CaseInsensitive) == 0)
        return false;
    return m_card->sentence.isEmpty() || message.compare(m_card->sentence, Qt::CaseInsensitive) != 0;
}

/// Emoji, tags and the characters that no one may be shown, such as tabs and direction marks, go before the tests, as
/// for memos.
void StudyQnAPage::OnSubmitWrite(const QString& text) {
    const std::optional<QString> message = PostingCheck::question(text, MaxLength);
    // For a banned word question() has already shown its box; an empty text ends here without a
    // word.
    if (!message)
        return;
    if (!CheckPostMessage(*message))
        Popup_ToastMessage::showString("board_warning_study");
    PostingCheck::askToPost(this, StringTable::GetString("board_warning_description_study"),
                            {this, [this, message = *message] { Post(message); }});
}

void StudyQnAPage::Post(const QString& message) {
    Packet::Board::BoardPostNtf(message, BoardType::StudyInCard, m_card->contentsType, m_card->cardIndex,
                                {this, &StudyQnAPage::RefreshData});
    // Emitted as soon as the request has been handed over; the list starts again only through the
    // callback.
    emit written();
}

int StudyQnAPage::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, which is one of its rows, has no children.
    return parent.isValid() ? 0 : int(m_Datas.size());
}

QVariant StudyQnAPage::data(const QModelIndex& index, int role) const {
    // value() gives a null cell for a row out of range, where at() would assert.
    return role == Cell ? QVariant::fromValue(m_cells.value(index.row())) : QVariant();
}
