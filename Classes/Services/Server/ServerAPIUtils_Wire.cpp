/*
 * Turns requests into form bodies and replies into ApiResponse. The blocking post builds the body,
 * sends it through HttpRequest and has the text parsed, with failures expressed as codes in suc.
 * The field readers throw on bad input, and parseResponseString catches that, so parsing trouble
 * reaches the caller of post as a code and not as an exception.
 */
#include "Services/Bridges/AndroidUtils.h"
#include "Services/Server/HttpRequest.h"
#include "Services/Server/ServerAPIUtils.h"
#include "Services/Settings.h"

#include <stdexcept>

#include <fmt/format.h>

namespace {

constexpr auto ApiScript = "/api/qbnt_api.php";

/// Encodes only what a form parser would otherwise take for structure; the server expects every other byte as it is.
std::string escaped(std::string_view value) {
    std::string result;
    result.reserve(value.size());
    for (const char byte : value) {
        // "a&b+c" becomes "a%26b%2Bc". The percent sign is included because otherwise a literal
        // "%26" in a value would be decoded to "&".
        if (byte == '&' || byte == '+' || byte == '%')
            result += fmt::format("%{:02X}", static_cast<int>(byte));
        else
            result += byte;
    }
    return result;
}

[[noreturn]] void stop(std::string_view field, std::string_view problem) {
    throw std::runtime_error(fmt::format("API {} is {} in Json response", field, problem));
}

void readOptional(const JsonReader& reply, std::string_view field, int& into) {
    const Json::Value& value = reply[field].value();
    // An absent or null field leaves the target as it was, so the response keeps its default.
    if (value.isNull())
        return;
    // Fractions within range and booleans pass, so 3.7 is stored as 3 and true as 1. A text such
    // as "7" is refused.
    if (!value.isConvertibleTo(Json::intValue))
        stop(field, "not a number");
    into = value.asInt();
}

void readOptional(const JsonReader& reply, std::string_view field, std::string& into) {
    const JsonReader value = reply[field];
    if (value.isNull())
        return;
    if (!value.isString())
        stop(field, "not a text");
    into = value.asString();
}

void readRequired(const JsonReader& reply, std::string_view field, int& into) {
    // Checked here because readOptional would silently accept a missing field.
    if (reply[field].isNull())
        stop(field, "missing");
    readOptional(reply, field, into);
}

} // namespace

std::string ServerAPIUtils::getUserAgent() {
    return AndroidUtils::getSingleton()->getUserAgent();
}

std::string ServerAPIUtils::getPostDataString(const ApiRequest& request) {
    std::string body;
    // Adds the separator before every pair but the first, as in
    // token=T&controller=notice&action=open. It escapes nothing, so values must arrive already
    // encoded.
    const auto add = [&body](std::string_view key, std::string_view value) {
        body.append(body.empty() ? "" : "&").append(key).append("=").append(value);
    };
    if (!request.token.empty())
        add("token", escaped(request.token));
    // Sent as a pair or not at all.
    if (!request.controller.empty() && !request.action.empty()) {
        add("controller", escaped(request.controller));
        add("action", escaped(request.action));
    }
    for (const auto& [key, value] : request.textParams)
        add(key, request.encodedKeys.contains(key) ? value : escaped(value));
    for (const auto& [key, value] : request.jsonParams)
        add(key, escaped(Json::FastWriter().write(value)));
    return body;
}

void ServerAPIUtils::parseCommonResponseParam(ApiResponse& response, Json::Value reply) {
    // Fields are stored one by one, so when a later one throws, the earlier ones have already been
    // changed.
    readRequired(reply, "suc", response.suc);
    readOptional(reply, "salt", response.salt);
    readOptional(reply, "err_msg", response.err_msg);
    readOptional(reply, "retry_sec", response.retry_sec);
    readRequired(reply, "srv_ver", response.srv_ver);
    readRequired(reply, "med_ver", response.med_ver);
    readRequired(reply, "data_ver", response.data_ver);
    readRequired(reply, "item_ver", response.item_ver);
    readRequired(reply, "srv_ts", response.srv_ts);
    // Must be read before the move below, which takes the contents out of reply.
    response.getinfo = JsonReader(reply)["getinfo"].value();
    response.reply = std::move(reply);
}

void ServerAPIUtils::parseResponseString(std::string_view text, ApiResponse& response) {
    auto reply = JsonReader::parse(text);
    if (!reply) {
        // An empty body ends here too, which is what a post leaves after a refused connection or
        // an HTTP status of 400 and above.
        response.suc = ApiResponse::NoReply;
        return;
    }
    try {
        parseCommonResponseParam(response, std::move(*reply));
    } catch (const std::exception&) {
        // Overwrites the suc that may already have been read, so a reply with suc 1 but no srv_ver
        // does not pass for a success.
        response.suc = ApiResponse::Malformed;
    }
}

ApiResponse ServerAPIUtils::post(const ApiRequest& request) {
    GameUtils::HttpRequest http;
    http.addHeaders("User-Agent:" + getUserAgent());
    http.setUrl(Settings::current().gameServer + ApiScript);
    http.setPostData(getPostDataString(request));
    // The curl result is not consulted; a failed transfer shows itself through the text it leaves
    // for the parser.
    http.doPost(static_cast<int>(request.timeoutSeconds));

    ApiResponse response;
    parseResponseString(http.getResponse(), response);
    return response;
}
