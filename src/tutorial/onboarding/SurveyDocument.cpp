/*
 * Turns survey text into JSON whose required members have known types, so that the survey's runner
 * can read them without checking again. surveysOf parses the text, picks the country's list and
 * passes each survey through isPlayable, which goes down through questions to options and stops at
 * the first fault. The small readers, text and flag, give an empty or false result for a member
 * that is absent or of another type. Nothing here keeps state between calls.
 */
#include "tutorial/onboarding/SurveyDocument.h"

namespace SurveyDocument {
namespace {

// Returns false so that a check can store its reason and leave in one statement. A null `error`
// means that the caller wants no reason.
bool fail(QString* error, const QString& reason) {
    if (error)
        *error = reason;
    return false;
}

/// An optional member must have its type when it is there.
bool optionalIs(const Json& object, const char* member, Json::value_t type) {
    // A member that is present but null fails here, unless null is the type asked for.
    const auto found = object.find(member);
    return found == object.end() || found->type() == type;
}

bool isPlayableOption(const Json& option, QString* error) {
    if (!option.is_object())
        return fail(error, "an option is not an object");
    // The order matters here and in the checks below: reading a missing key of a const object with
    // operator[] is undefined, so contains has to come first.
    if (!option.contains("example") || !option["example"].is_string())
        return fail(error, "an option has no text");
    // The member is required even where nothing follows; null then says that the survey ends with
    // this option.
    if (!option.contains("next") || !(option["next"].is_string() || option["next"].is_null()))
        return fail(error, "an option does not say what follows");
    if (!optionalIs(option, "name", Json::value_t::string))
        return fail(error, "an option's name is not a text");
    if (option.contains("age") && !option["age"].is_number_integer())
        return fail(error, "an option's age is not a whole number");
    if (option.contains("args") && !isTextList(option["args"]))
        return fail(error, "an option's arguments are not texts");
    return true;
}

bool isPlayableQuestion(const std::string& key, const Json& question, QString* error) {
    const QString name = toQString(key);
    if (!question.is_object())
        return fail(error, "question " + name + " is not an object");
    if (!question.contains("question") || !question["question"].is_string())
        return fail(error, "question " + name + " has no text");
    if (!question.contains("isKey") || !question["isKey"].is_boolean())
        return fail(error, "question " + name + " does not say whether it is a key question");
    for (const char* member : {"isFirst", "isTag", "isAge", "isSelectCourse"}) {
        if (!optionalIs(question, member, Json::value_t::boolean))
            return fail(error, "question " + name + ": " + member + " is not true or false");
    }
    if (!question.contains("examples") || !question["examples"].is_array())
        return fail(error, "question " + name + " has no options");
    for (const Json& option : question["examples"]) {
        if (!isPlayableOption(option, error)) {
            // Puts the question in front of the option's reason, so "an option has no text"
            // becomes "question Q1: an option has no text".
            if (error)
                *error = "question " + name + ": " + *error;
            return false;
        }
    }
    return true;
}

} // namespace

bool isTextList(const Json& value) {
    return value.is_array() && std::ranges::all_of(value, [](const Json& entry) { return entry.is_string(); });
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString text(const Json& object, const char* member) {
    if (!object.is_object())
        return {};
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? toQString(found->get_ref<const std::string&>()) : QString();
}

QString textForm(const Json& value) {
    if (value.is_string())
        return toQString(value.get_ref<const std::string&>());
    // Strict dumping throws on invalid UTF-8; the replace handler puts a substitute character
    // there instead. A number 3 gives "3", true gives "true".
    return toQString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool flag(const Json& object, const char* member) {
    if (!object.is_object())
        return false;
    const auto found = object.find(member);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

bool isPlayable(const Json& survey, QString* error) {
    if (!survey.is_object())
        return fail(error, "a survey is not an object");
    if (!survey.contains("questions") || !survey["questions"].is_object())
        return fail(error, "a survey has no questions");
    if (!survey.contains("recommends") || !survey["recommends"].is_object())
        return fail(error, "a survey has no recommendations");
    for (const char* member : {"hasLevelTest", "learningTypetest"}) {
        if (!optionalIs(survey, member, Json::value_t::boolean))
            return fail(error, QString("a survey's ") + member + " is not true or false");
    }
    // Null is as good as a string here: the choice of a survey reads a campaign that is null or
    // empty as the mark of a fallback survey.
    if (survey.contains("campaign") && !(survey["campaign"].is_string() || survey["campaign"].is_null()))
        return fail(error, "a survey's campaign is not a text");
    for (const auto& [key, question] : survey["questions"].items()) {
        if (!isPlayableQuestion(key, question, error))
            return false;
    }
    return true;
}

std::optional<Json> surveysOf(const QByteArray& text, const QString& country, QString* error) {
    // The size is in bytes, not characters; a text of exactly 524288 bytes still passes.
    if (text.size() > MaxSize) {
        fail(error, "the survey is too long");
        return std::nullopt;
    }
    // With exceptions switched off by the last argument, malformed text gives a discarded value,
    // which the next check catches.
    Json document = Json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        fail(error, "the survey is not a JSON object");
        return std::nullopt;
    }
    const auto found = document.find(country.toStdString());
    if (found == document.end() || !found->is_array()) {
        fail(error, "the survey has nothing for " + country);
        return std::nullopt;
    }
    Json playable = Json::array();
    for (Json& survey : *found) {
        // A dropped survey does not stop the loop, and its reason stays in `error` even when
        // others pass. The caller can therefore get both a list and a reason, or an empty list,
        // which is not the same as no list.
        if (isPlayable(survey, error))
            playable.push_back(std::move(survey));
    }
    return playable;
}

} // namespace SurveyDocument
