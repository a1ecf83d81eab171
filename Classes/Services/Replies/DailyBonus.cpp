#include "Services/Replies/DailyBonus.h"

namespace {

enum class Source { Treasures = 1, Logins = 2 };

} // namespace

DailyBonus readDailyBonus(const ApiResponse& reply) {
    const JsonReader block = reply.info("user_daily_bonus");
    DailyBonus bonus;
    bonus.active = block["active"].asInt() != 0;
    bonus.nextCutoffTs = block["next_cutoff_ts"].asInt();
    for (const JsonReader& entry : block["bonus"].elements()) {
        const DailyBonus::Part part{entry["src_qty"].asInt(), entry["rwd"].asInt()};
        if (const Source source{entry["src"].asInt()}; source == Source::Treasures)
            bonus.treasures = part;
        else if (source == Source::Logins)
            bonus.logins = part;
    }
    return bonus;
}
