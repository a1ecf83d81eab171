#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

/// One request to the game server. The setters chain:
/// `playerRequest("game", "open_chest").inCurrentRoom().param("qty", 2).getInfo("user_info").timeout(10)`.
class ApiRequest final {
public:
    /// What a file download fetches. A request is copied to be posted, so a new copy starts without it; assignment
    /// and moving keep it.
    struct Download {
        Download() = default;
        Download(const Download&) {}
        Download(Download&&) = default;
        Download& operator=(const Download&) = default;
        Download& operator=(Download&&) = default;

        std::string fileUrl;
        std::string targetPath;
        std::string sqlFile; ///< A script within the writable folder to run on the game database afterwards.
    };

    ApiRequest() = default;
    /// A request without the player's token.
    ApiRequest(std::string controllerName, std::string actionName);

    ApiRequest& withToken(std::string playerToken);
    ApiRequest& param(const std::string& key, std::string value);
    ApiRequest& param(const std::string& key, std::int64_t value);
    /// A value that is percent-encoded already and goes out as it is.
    ApiRequest& encodedParam(const std::string& key, std::string value);
    /// A form field that holds JSON text.
    ApiRequest& json(const std::string& key, Json::Value value);
    /// Asks for a block of server state, unless it is already asked for with arguments that are not null.
    ApiRequest& getInfo(const std::string& block, Json::Value arguments = Json::Value(Json::arrayValue));
    /// Asks for "user_info", "user_collection_list" and "user_trophy_list".
    ApiRequest& getUserInfo();
    /// Asks for "user_collection_list".
    ApiRequest& getUserCollections();
    /// Asks for "user_item_list"; a negative argument does not narrow it.
    ApiRequest& getUserItems(int type, int roomId = -1, int itemId = -1);
    /// Adds "room_id" and "sub_room_id" from the player's state.
    ApiRequest& inCurrentRoom();
    ApiRequest& timeout(float seconds);

    Download download;
    std::string controller;
    std::string action;
    std::string token;
    std::map<std::string, std::string> textParams;
    std::set<std::string> encodedKeys;
    std::map<std::string, Json::Value> jsonParams;
    float timeoutSeconds = 30;
};

/// A request that carries the player's token. Without a controller and an action it only fetches information blocks.
[[nodiscard]] ApiRequest playerRequest(std::string controller = {}, std::string action = {});

/// Builds a JSON object in place: `jsonObject({{"type", 4}, {"item_id", itemId}})`.
[[nodiscard]] Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members = {});
