// The notices of the home screen. They are rows of a table, which starts out empty.

#include "protocol/Etc.h"
#include "server/Router.h"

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

NoticeInfoAck notices(Call& call, const NoticeInfoReq&) {
    const auto rows = call.db.rows<qint64, QString, QString, QString, QString, QString>(
        "SELECT id, title, message, image_path, link_type, link FROM notices "
        "WHERE language IS NULL OR language = ? ORDER BY id",
        call.me().uiLanguage.value_or(LanguageType::English));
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
    router.tables("Notices", {Tables});
    router.on(&notices);
    router.on(&confirm);
    router.on(&joinTutoring);
}

} // namespace Server
