// The game's web site: help, legal pages, course previews and the premium offer. An address names its language in
// one of its folders or in the parameter "language", and its page last; resources/site holds the texts.

#include "core/AppConfig.h"
#include "core/Markup.h"
#include "core/Resources.h"
#include "server/Router.h"
#include "server/content/Courses.h"
#include "tables/StringTable.h"

namespace Server {
namespace {

struct SiteLanguage {
    const char* folder;
    const char* inquiryFolder;
    LanguageType type;
};

constexpr SiteLanguage Languages[] = {{"english", "English", LanguageType::English},
                                      {"korean", "Korea", LanguageType::Korean},
                                      {"japanese", "Japan", LanguageType::Japanese}};

SiteLanguage languageOf(const PageRequest& request) {
    const QStringList words = request.path.split('/') << request.query["language"];
    const bool isInquiry = words.contains("inquiry");
    const auto* found = std::ranges::find_if(
        Languages, [&](const auto& one) { return words.contains(isInquiry ? one.inquiryFolder : one.folder); });
    return found == std::end(Languages) ? Languages[0] : *found;
}

QString readText(const QString& name) {
    return QString::fromUtf8(Resources::read("site/" + name + ".html").value());
}

/// The part of a language's file between <!-- name --> and the next such mark; empty if there is none.
QString article(const SiteLanguage& language, const QString& name) {
    return readText(language.folder).section("<!-- " + name + " -->", 1, 1).section("<!--", 0, 0);
}

QString coursePreview(Call& call, LanguageType language, int number) {
    const auto course = Courses(call.content, AppConfig::Instance().AppType).find(static_cast<ContentsType>(number));
    if (!course)
        return {};
    const StringTable::Texts texts = StringTable::builtInTexts(language);
    const auto plain = [](const QString& text) { return stripMarkup(text).toHtmlEscaped().replace('\n', "<br>"); };
    return QString("<img src=\"%1\" alt=\"\"><h1>%2</h1><p>%3</p><section>%4</section><section>%5</section>")
        .arg(course->coverImageUrl.toHtmlEscaped(), plain(texts[course->StringKey]),
             plain(texts[course->detail.detailDescriptionKey]), plain(texts[course->detail.detailInfoKey]),
             plain(course->detail.detailSentencesString(language)));
}

std::optional<Page> sitePage(Call& call, const PageRequest& request) {
    const SiteLanguage language = languageOf(request);
    const QString last = request.path.section('/', -1).remove(".html").toLower();
    const QString name = last == language.folder ? request.path.section('/', -2, -2) : last;
    const QString body =
        request.path.contains("/courses/") ? coursePreview(call, language.type, name.toInt()) : article(language, name);
    if (body.isEmpty())
        return std::nullopt;
    return Page{readText("frame")
                    .replace("{language}", LanguageTypeExtention::GetLanguageCode(language.type))
                    .replace("{body}", body)
                    .toUtf8()};
}

} // namespace

void serveWebSite(Router& router) {
    router.page("/services/site/", &sitePage);
}

} // namespace Server
