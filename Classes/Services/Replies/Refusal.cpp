#include "Services/Replies/Refusal.h"

Refusal readRefusal(const ApiResponse& reply) {
    const JsonReader message = reply["err_msg"];
    Refusal refusal;
    refusal.message = message.exists() && message.isNull() ? "Unknown Error" : message.asString(refusal.message);
    return refusal;
}
