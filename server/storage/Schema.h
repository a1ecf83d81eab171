#pragma once

namespace server {

/// Times are epoch seconds.
inline constexpr const char* Schema = R"sql(
PRAGMA synchronous = NORMAL;
PRAGMA journal_mode = WAL;
BEGIN IMMEDIATE;

CREATE TABLE IF NOT EXISTS world (id INTEGER PRIMARY KEY, founded_at INT, launches INT, latest_player INT);

CREATE TABLE IF NOT EXISTS player (
    id INTEGER PRIMARY KEY, name TEXT, facebook_id TEXT, tutorial_done INT, level INT, experience INT,
    coins INT, chips INT, gems INT, keys INT, purchases INT, dauber INT, dauber_color INT, frame INT,
    free_cards_until INT, double_rewards_until INT, bonus_day INT, bonus_streak INT);
CREATE TABLE IF NOT EXISTS item (player INT, key INT, amount INT, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS achievement (player INT, key INT, amount INT, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS statistic (player INT, key TEXT, amount INT, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS guest (device TEXT PRIMARY KEY, player INT);
CREATE TABLE IF NOT EXISTS session (token_digest TEXT PRIMARY KEY, player INT);
CREATE TABLE IF NOT EXISTS device (player INTEGER PRIMARY KEY, name TEXT, push_token TEXT);
CREATE TABLE IF NOT EXISTS anonymous_device (push_token TEXT PRIMARY KEY);

-- Whatever may be credited only once leaves a receipt.
CREATE TABLE IF NOT EXISTS receipt (kind TEXT, key TEXT, player INT, subject INT, at INT, PRIMARY KEY (kind, key));
CREATE TABLE IF NOT EXISTS payload (text TEXT PRIMARY KEY, player INT);
CREATE TABLE IF NOT EXISTS ticket (player INT, item INT, sender INT);
CREATE TABLE IF NOT EXISTS unannounced_collection (player INT, collection INT, PRIMARY KEY (player, collection));

CREATE TABLE IF NOT EXISTS visit (player INTEGER PRIMARY KEY, room INT, at INT);
CREATE TABLE IF NOT EXISTS round (
    id INTEGER PRIMARY KEY, room INT, starts_at INT, draw TEXT, bingos INT, cards INT, called_off INT);
CREATE INDEX IF NOT EXISTS round_by_room ON round (room, starts_at);
-- The house's wins and chatter are written ahead of their time, so that nothing has to run between requests.
CREATE TABLE IF NOT EXISTS winner (round INT, at INT, player INT);
CREATE INDEX IF NOT EXISTS winner_by_round ON winner (round, at);
CREATE TABLE IF NOT EXISTS chat (room INT, at INT, echo_at INT, player INT, name TEXT, text TEXT);
CREATE INDEX IF NOT EXISTS chat_by_room ON chat (room, at);
CREATE TABLE IF NOT EXISTS seat (
    player INTEGER PRIMARY KEY, room INT, round INT, treasure_hunt INT, cards INT, price INT, attended INT,
    offered_power INT, bonus_chips INT, calls INT, bingos INT, false_calls INT, claimed INT, chests INT);
CREATE TABLE IF NOT EXISTS seat_reply (player INT, key TEXT, reply TEXT, PRIMARY KEY (player, key));
CREATE TABLE IF NOT EXISTS seat_call (player INT, card INT, bingos INT, PRIMARY KEY (player, card));
CREATE TABLE IF NOT EXISTS auto_daub (player INTEGER PRIMARY KEY, room INT, cards INT, gems INT);

CREATE TABLE IF NOT EXISTS tournament (id INTEGER PRIMARY KEY, starts_at INT, ends_at INT);
CREATE TABLE IF NOT EXISTS standing (
    tournament INT, player INT, score INT DEFAULT 0, claimed INT DEFAULT 0, PRIMARY KEY (tournament, player));

CREATE TABLE IF NOT EXISTS event (id INTEGER PRIMARY KEY, at INT, player INT, type TEXT, detail TEXT);
CREATE TABLE IF NOT EXISTS installation (device TEXT, app INT, code TEXT, rewarded INT, PRIMARY KEY (device, app));

COMMIT;
)sql";

} // namespace server
