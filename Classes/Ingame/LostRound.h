#pragma once

class Popup;

/// Records that the next login must claim the cards back, and the auto-daub when that was paid for too.
void recordRefundOwed(bool withAutoDaub);

/// Records the refund, and gives the popup that tells the player and leads to the login choice.
[[nodiscard]] Popup* lostRound(bool withAutoDaub);
