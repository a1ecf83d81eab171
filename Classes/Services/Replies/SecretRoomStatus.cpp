#include "Services/Replies/SecretRoomStatus.h"

SecretRoomStatus readSecretRoomStatus(const ApiResponse& reply) {
    const JsonReader status = reply.info("user_room_status").at(0);
    SecretRoomStatus read;
    for (const JsonReader& sender : status["ticket_fbids"].elements())
        read.ticketFbids.push_back(sender.asString());
    read.ticketCnt = status["ticket_cnt"].asInt();
    return read;
}
