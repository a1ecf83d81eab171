#include "Services/Server/ApiRequest.h"

#include "Services/PlayerState/UserUtils.h"

ApiRequest::ApiRequest(std::string controllerName, std::string actionName)
    : controller(std::move(controllerName)), action(std::move(actionName)) {}

ApiRequest& ApiRequest::withToken(std::string playerToken) {
    token = std::move(playerToken);
    return *this;
}

ApiRequest& ApiRequest::param(const std::string& key, std::string value) {
    textParams[key] = std::move(value);
    encodedKeys.erase(key);
    return *this;
}

ApiRequest& ApiRequest::param(const std::string& key, std::int64_t value) {
    return param(key, std::to_string(value));
}

ApiRequest& ApiRequest::encodedParam(const std::string& key, std::string value) {
    textParams[key] = std::move(value);
    encodedKeys.insert(key);
    return *this;
}

ApiRequest& ApiRequest::json(const std::string& key, Json::Value value) {
    jsonParams[key] = std::move(value);
    return *this;
}

ApiRequest& ApiRequest::getInfo(const std::string& block, Json::Value arguments) {
    Json::Value& blocks = jsonParams["getinfo"];
    if (!blocks.isObject())
        blocks = jsonObject();
    if (blocks[block].isNull())
        blocks[block] = std::move(arguments);
    return *this;
}

ApiRequest& ApiRequest::getUserInfo() {
    return getInfo("user_info").getUserCollections().getInfo("user_trophy_list");
}

ApiRequest& ApiRequest::getUserCollections() {
    return getInfo("user_collection_list");
}

ApiRequest& ApiRequest::getUserItems(int type, int roomId, int itemId) {
    Json::Value filter;
    for (const auto& [name, value] : {std::pair("type", type), std::pair("rid", roomId), std::pair("iid", itemId)}) {
        if (value >= 0)
            filter[name] = value;
    }
    return getInfo("user_item_list", std::move(filter));
}

ApiRequest& ApiRequest::inCurrentRoom() {
    return param("room_id", UserUtils::getRoomId()).param("sub_room_id", UserUtils::getSubRoomId());
}

ApiRequest& ApiRequest::timeout(float seconds) {
    timeoutSeconds = seconds;
    return *this;
}

ApiRequest playerRequest(std::string controller, std::string action) {
    ApiRequest request(std::move(controller), std::move(action));
    request.token = UserUtils::getPlayerToken();
    return request;
}

Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : members)
        object[name] = value;
    return object;
}
