#include "server/api/Api.h"

#include "server/World.h"
#include "server/api/Blocks.h"
#include "server/api/Commands.h"

namespace server {
namespace {

constexpr std::pair<std::string_view, commands::Command*> Commands[] = {
    {"user/login", commands::login},
    {"user/fb_link", commands::linkFacebook},
    {"user/logout", commands::logout},
    {"user/set_dauber", commands::setDauber},
    {"user/set_frame", commands::setFrame},
    {"user/chg_device_name", commands::setDeviceName},
    {"user/update_gcmdt", commands::setPushToken},
    {"user/claim_daily_bonus", commands::claimDailyBonus},
    {"tutor/cmplt", commands::completeTutorial},
    {"game/enter_room", commands::enterRoom},
    {"game/auto_daub", commands::buyAutoDaub},
    {"game/buy_card", commands::buyCards},
    {"game/switch_game", commands::switchRound},
    {"game/refund", commands::refundCards},
    {"game/refund_auto_daub", commands::refundUnusedAutoDaub},
    {"game/get_power_item", commands::getPowerUp},
    {"game/use_power_item", commands::usePowerUp},
    {"game/bingo_raw", commands::callBingo},
    {"game/get_more_ball", commands::buyMoreBalls},
    {"game/claim_raw_reward", commands::claimRound},
    {"game/open_chest", commands::openChests},
    {"chat/get", commands::readChat},
    {"chat/add", commands::addChat},
    {"item/buy", commands::buyItem},
    {"item/claim_gift", commands::claimGift},
    {"item/claim_ticket", commands::claimTicket},
    {"gpayment/gen_payload", commands::generatePayload},
    {"gpayment/verify", commands::verifyPurchase},
    {"achievement/claim_reward", commands::claimAchievement},
    {"rank/claim_reward", commands::claimRank},
    {"notice/open", commands::openNotice},
    {"notice/update_gcmdt", commands::setPushToken},
    {"track/add", commands::track},
};

constexpr std::pair<std::string_view, blocks::Block*> Blocks[] = {
    {"client_info", blocks::clientInfo},
    {"res_med_item_list", blocks::dataFiles},
    {"news_tips", blocks::tips},
    {"lvl_list", blocks::levels},
    {"room_list", blocks::rooms},
    {"collection_list", blocks::collections},
    {"achievement_list", blocks::achievements},
    {"trophy_list", blocks::trophies},
    {"item_list", blocks::items},
    {"shop_item_list", blocks::shopItems},
    {"shop_upsell_list", blocks::upsellItems},
    {"iab_product_list", blocks::products},
    {"iab_promo_list", blocks::promotions},
    {"iab_upsell_product", blocks::specialOffers},
    {"user_info", blocks::userInfo},
    {"user_item_list", blocks::userItems},
    {"user_collection_list", blocks::userCollections},
    {"user_trophy_list", blocks::trophies},
    {"user_stats", blocks::userStatistics},
    {"user_achievement_list", blocks::userAchievements},
    {"user_achievement_alert", blocks::achievementAlert},
    {"user_daily_bonus", blocks::dailyBonus},
    {"user_room_status", blocks::secretRooms},
    {"user_rank_reward", blocks::finishedTournaments},
    {"room_status", blocks::roomStatus},
    {"sub_room_status", blocks::roundStatus},
    {"tor_rank_list", blocks::rankList},
    {"tor_rank_reward", blocks::rankPrizes},
};

template <typename Entry, std::size_t Size>
auto* lookUp(const Entry (&table)[Size], std::string_view name, const char* otherwise) {
    const Entry* found = std::ranges::find(table, name, &Entry::first);
    require(found != std::end(table), otherwise);
    return found->second;
}

void addBlocks(Call& call, Json::Value& reply) {
    if (!call.form.has("getinfo"))
        return;
    const Json::Value wanted = call.form.json("getinfo");
    if (!wanted.isObject())
        Arguments::refuse("getinfo");
    Json::Value answers = object();
    for (const std::string& name : wanted.getMemberNames())
        answers[name] = lookUp(Blocks, name, "The server has no such information.")(call, Arguments(wanted[name]));
    reply["getinfo"] = std::move(answers);
}

Response finish(const Context& context, Json::Value reply, bool succeeded) {
    reply["suc"] = succeeded ? 1 : 0;
    reply["srv_ver"] = context.conditions.serverVersion;
    reply["med_ver"] = context.conditions.mediaVersion;
    reply["data_ver"] = context.conditions.dataVersion;
    reply["item_ver"] = context.conditions.itemVersion;
    reply["srv_ts"] = context.now;
    return {.body = compact(reply)};
}

Response carryOut(Context& context, const Request& request) {
    require(!request.malformed, "The request could not be read.");
    Call call(context, request);
    Json::Value reply;
    if (const std::string command = request.command(); !command.empty())
        reply = lookUp(Commands, command, "The server has no such command.")(call);
    call.save();
    addBlocks(call, reply);
    return finish(context, std::move(reply), true);
}

Response refuse(Context& context, const Request& request, const Refusal& refusal) {
    Json::Value reply = refusal.members();
    reply["err_msg"] = refusal.what();
    try {
        // Some screens take a refusal without the player's figures for a lost connection.
        Call call(context, request);
        addBlocks(call, reply);
    } catch (const Refusal&) {
        // The token or a block was itself at fault, so the message goes alone.
    }
    return finish(context, std::move(reply), false);
}

} // namespace

Response answerApi(World& world, const Request& request) {
    try {
        return world.evaluate([&](Context& context) { return carryOut(context, request); });
    } catch (const Refusal& refusal) {
        return world.evaluate([&](Context& context) { return refuse(context, request, refusal); });
    }
}

} // namespace server
