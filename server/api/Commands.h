#pragma once

#include "server/api/Call.h"

/// A command acts and gives the members that it adds to the reply; null adds none. See docs/protocol.md.
namespace server::commands {

using Command = Json::Value(Call&);

// AccountCommands.cpp
Command login, linkFacebook, logout, setDauber, setFrame, setDeviceName, setPushToken;

// RoomCommands.cpp
Command enterRoom, buyAutoDaub, buyCards, switchRound, refundCards, refundUnusedAutoDaub, readChat, addChat;

// RoundCommands.cpp
Command getPowerUp, usePowerUp, callBingo, buyMoreBalls, claimRound, openChests;

// ShopCommands.cpp
Command buyItem, generatePayload, verifyPurchase;

// RewardCommands.cpp
Command completeTutorial, claimDailyBonus, claimAchievement, claimRank, claimGift, claimTicket, openNotice, track;

} // namespace server::commands
