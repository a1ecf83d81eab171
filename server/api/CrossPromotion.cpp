#include "server/api/CrossPromotion.h"

#include "server/World.h"
#include "server/api/Arguments.h"
#include "server/common/Crypto.h"

#include <fmt/format.h>

namespace server {
namespace {

using Json::Value;

/// A campaign's app connects as this number plus the campaign's id.
constexpr int FirstAppId = 100;

struct Installation final {
    std::string code;
    bool rewarded = false;
};

std::optional<Installation> findInstallation(Context& context, const Arguments& data, const Campaign& campaign) {
    const auto rows = context.database.query("SELECT code, rewarded FROM installation WHERE device = ? AND app = ?",
                                             {data.text("unique_id"), FirstAppId + campaign.id});
    return rows.empty() ? std::nullopt : std::optional(Installation{rows[0].text(0), rows[0].number(1) != 0});
}

/// The client reads every member as text.
Value describe(const Arguments& data, const Campaign& campaign, const std::optional<Installation>& installation) {
    const std::string picture = fmt::format("/data/campaign/{}.png", campaign.id);
    const char* installed = installation && installation->rewarded ? "i" : "p";
    return object({{"cam_id", std::to_string(campaign.id)},
                   {"cam_name", campaign.name},
                   {"cam_desc", campaign.description},
                   {"cam_img", picture},
                   {"app_id", std::to_string(data.integer("app_id"))},
                   {"tapp_id", std::to_string(FirstAppId + campaign.id)},
                   {"tapp_img", picture},
                   {"tapp_status", installation ? installed : "a"},
                   {"custom_type", std::to_string(static_cast<int>(ItemType::Coins))},
                   {"custom_id", "0"},
                   {"amount", std::to_string(campaign.coins)},
                   {"link", "market://details?id=" + campaign.package},
                   {"place_id", std::to_string(data.optionalInteger("place_id").value_or(0))},
                   {"app_store_id", campaign.package},
                   {"ref_id", installation ? std::to_string(campaign.id) : ""},
                   {"ref_code", installation ? installation->code : ""}});
}

Value connect(Context& context, const Arguments& data) {
    context.database.run("INSERT OR IGNORE INTO installation VALUES (?, ?, ?, 0)",
                         {data.text("unique_id"), data.integer("app_id"), randomToken()});
    return {};
}

Value listCampaigns(Context& context, const Arguments& data) {
    const bool showInstalled = data.optionalInteger("show_installed").value_or(0) != 0;
    return object({{"list", arrayOf(context.catalogue.campaigns, [&](const Campaign& campaign) {
                        const auto installation = findInstallation(context, data, campaign);
                        return !installation || showInstalled ? describe(data, campaign, installation) : Value();
                    })}});
}

Value listRewards(Context& context, const Arguments& data) {
    const Value rewards = arrayOf(context.catalogue.campaigns, [&](const Campaign& campaign) {
        const auto installation = findInstallation(context, data, campaign);
        return installation && !installation->rewarded ? describe(data, campaign, installation) : Value();
    });
    return object({{"list", rewards}, {"stop_flag", rewards.empty() ? 1 : 0}});
}

Value confirmReward(Context& context, const Arguments& data) {
    const Campaign* campaign = findById(context.catalogue.campaigns, data.integer("cam_id"));
    require(campaign != nullptr &&
                context.database.run("UPDATE installation SET rewarded = 1 WHERE device = ? AND app = ? AND code = ?",
                                     {data.text("unique_id"), FirstAppId + campaign->id, data.text("rcode")}) > 0,
            "There is no such reward.");
    return {};
}

constexpr std::pair<std::string_view, Value (*)(Context&, const Arguments&)> Scripts[] = {
    {"/r/connect.php", connect},
    {"/r/list.php", listCampaigns},
    {"/r/claim.php", listRewards},
    {"/r/claimDone.php", confirmReward},
};

} // namespace

std::optional<Response> answerCrossPromotion(World& world, const Request& request) {
    const auto* script = std::ranges::find(Scripts, request.path, [](const auto& entry) { return entry.first; });
    if (script == std::end(Scripts))
        return std::nullopt;
    const Arguments data(parseJson(request.field("data")).value_or(Value()));
    try {
        Value reply = world.evaluate([&](Context& context) { return script->second(context, data); });
        reply["suc"] = 1;
        return Response{.body = compact(reply)};
    } catch (const Refusal& refusal) {
        return Response{.body = compact(object({{"suc", 0}, {"err_msg", refusal.what()}}))};
    }
}

} // namespace server
