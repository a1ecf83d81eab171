#include "KTApp/RVEngine/RVEReply.h"

#include "Generic/src/KTLoggerUtil.h"
#include "Generic/src/LeadingInteger.h"

#include <json/json.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr auto logSource = "RVEReply";

Json::Value parseObject(const std::string& body) try {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    const bool parsed = reader->parse(body.data(), body.data() + body.size(), &document, nullptr);
    return parsed && document.isObject() ? document : Json::Value();
} catch (const Json::Exception&) {
    return {}; // nested too deeply
}

std::string text(const Json::Value& element, const char* name) {
    const Json::Value& member = element[name];
    // jsoncpp itself would turn a number into text.
    if (!member.isString() && !member.isNull() && !member.isBool())
        throw std::runtime_error(std::string(name) + " is not convertible to string");
    return member.asString();
}

int number(const Json::Value& element, const char* name) {
    return KTFramework::leadingInteger(text(element, name));
}

RVECampaign::TargetAppStatus statusOf(const std::string& letter) {
    if (letter.empty())
        return RVECampaign::StatusMissing;
    if (letter == "a")
        return RVECampaign::StatusA;
    if (letter == "p")
        return RVECampaign::StatusP;
    if (letter == "i")
        return RVECampaign::StatusI;
    KT_LOG(Error, "Unknown campaign status! status = %s", letter.c_str());
    return RVECampaign::StatusUnknown;
}

RVECampaign campaignOf(const Json::Value& element) {
    RVECampaign campaign;
    campaign.campaignId = number(element, "cam_id");
    campaign.campaignName = text(element, "cam_name");
    campaign.campaignDescription = text(element, "cam_desc");
    campaign.campaignImage = text(element, "cam_img");
    campaign.appId = number(element, "app_id");
    campaign.targetAppId = number(element, "tapp_id");
    campaign.targetAppImage = text(element, "tapp_img");
    campaign.customType = number(element, "custom_type");
    campaign.customId = number(element, "custom_id");
    campaign.amount = number(element, "amount");
    campaign.targetAppStatus = statusOf(text(element, "tapp_status"));
    campaign.link = text(element, "link");
    campaign.placeId = number(element, "place_id");
    campaign.appStoreId = text(element, "app_store_id");
    campaign.refId = text(element, "ref_id");
    campaign.refCode = text(element, "ref_code");
    return campaign;
}

} // namespace

RVEReply::RVEReply(const std::string& body) : _document(parseObject(body)) {}

std::vector<RVECampaign> RVEReply::campaigns() const {
    const Json::Value& list = _document["list"];
    KT_LOG(Debug, "List size = %i", static_cast<int>(list.size()));
    KT_LOG(Trace, "\n Data = %s", _document.toStyledString().c_str());

    std::vector<RVECampaign> campaigns;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index)
        campaigns.push_back(campaignOf(list[index]));
    return campaigns;
}

bool RVEReply::isOne(const char* name) const {
    const Json::Value& member = _document[name];
    return (member.isNumeric() || member.isBool()) && std::trunc(member.asDouble()) == 1;
}
