// The notices of the home screen. They are rows of a table, which starts out with a welcome.

#include "protocol/Etc.h"
#include "server/Router.h"
#include "server/social/Society.h"

namespace Server {
namespace {

using namespace ThPacket::Etc;

constexpr Sql Tables = R"(
    CREATE TABLE notices (
        id INTEGER PRIMARY KEY,
        title TEXT NOT NULL,
        message TEXT NOT NULL DEFAULT '',
        image_path TEXT NOT NULL DEFAULT '', -- below the edition's content
        link_type TEXT NOT NULL DEFAULT '',  -- Web, Store, Scene, ThirdPartyOfferAgree or Tutoring
        link TEXT NOT NULL DEFAULT '',
        language INTEGER                     -- of the interface; NULL for all
    );
    CREATE TABLE tutoring_participants (
        learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
        notice_id INTEGER NOT NULL REFERENCES notices ON DELETE CASCADE,
        PRIMARY KEY (learner_id, notice_id)
    );
)";

constexpr Sql ScreenLanguages = R"(
    CREATE TABLE screen_languages ( -- what the learner's game last asked for its texts in
        learner_id INTEGER PRIMARY KEY REFERENCES learners ON DELETE CASCADE,
        language INTEGER NOT NULL
    );
)";

constexpr Sql Welcome = R"(
    INSERT INTO notices (language, title, message) VALUES
        (0, '루모라에 오신 것을 환영해요!', '교실에서 새 카드를 배우고, 복습실에서 잊기 전에 다시 만나 보세요. ' ||
            '설정에서 계정을 연동하면 학습 기록을 안전하게 지킬 수 있어요.'),
        (1, 'Welcome to Lumora!', 'Learn new cards in the classroom, and meet them again in the review room ' ||
            'before you forget them. Link an account in Settings to keep your progress safe.'),
        (2, 'Lumoraへようこそ！', '教室で新しいカードを学び、忘れる前に復習ルームでおさらいしましょう。' ||
            '設定でアカウントを連携すると、学習記録を安全に残せます。');
)";

void noteScreenLanguage(Call& call, StringDataReq& request) {
    if (call.session.isSignedIn() && request.languageType.isSet())
        call.db.run("REPLACE INTO screen_languages VALUES (?, ?)", call.me().id, request.languageType);
}

/// Notices are written in Korean, Japanese and English, which everyone else reads.
NoticeInfoAck notices(Call& call, const NoticeInfoReq&) {
    const auto rows = call.db.rows<qint64, QString, QString, QString, QString, QString>(
        "SELECT id, title, message, image_path, link_type, link FROM notices "
        "WHERE language IS NULL OR language = ? ORDER BY id",
        Society::readingLanguage(call));
    QList<NoticeInfoPtr> list;
    for (const auto& [id, title, message, image, linkType, link] : rows) {
        list.append(std::make_shared<NoticeInfo>(NoticeInfo{.index = id,
                                                            .type = QString(image.isEmpty() ? "Text" : "Image"),
                                                            .title = title,
                                                            .message = message,
                                                            .imageURL = image,
                                                            .subType = linkType,
                                                            .subInfo = link}));
    }
    return {.noticeList = list};
}

void confirm(Call& call, const NoticeConfirmNtf& notice) {
    if (*notice.subType == "ThirdPartyOfferAgree")
        call.me().flags.set(UserInfoExFlag::ThirdPartyOffer);
}

TutoringParticipationCheckAck joinTutoring(Call& call, const TutoringParticipationCheckReq& request) {
    const auto url = call.db.value<QString>("SELECT link FROM notices WHERE id = ?", request.noticeIndex);
    if (!url)
        return {.alreadyParticipated = true};
    const bool isNew =
        call.db.run("INSERT OR IGNORE INTO tutoring_participants VALUES (?, ?)", call.me().id, request.noticeIndex) > 0;
    return {.alreadyParticipated = !isNew, .url = *url};
}

} // namespace

void serveNotices(Router& router) {
    router.tables("Notices", {Tables, Welcome, ScreenLanguages});
    router.on(&notices);
    router.on(&confirm, Router::Changes);
    router.on(&joinTutoring, Router::Changes);
    router.when(&noteScreenLanguage);
}

} // namespace Server
