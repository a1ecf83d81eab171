-- The catalogue. It is packaged without rows and with versions of 0, so the first launch fetches it from the server.
-- A record's lists are read back through the index on their owner alone, which keeps them in the server's order.

CREATE TABLE version (srv_ver INTEGER, med_ver INTEGER, i18n_ver INTEGER, data_ver INTEGER, item_ver INTEGER);
INSERT INTO version VALUES (0, 0, 0, 0, 0);

CREATE TABLE lvl (lvl INTEGER PRIMARY KEY, coin INTEGER, chip INTEGER, exp INTEGER);

CREATE TABLE lvl_unlock_room (lvl INTEGER, room_id INTEGER);
CREATE INDEX lvl_unlock_room_by_lvl ON lvl_unlock_room (lvl);

CREATE TABLE lvl_unlock_item (lvl INTEGER, item_id INTEGER);
CREATE INDEX lvl_unlock_item_by_lvl ON lvl_unlock_item (lvl);

CREATE TABLE room (
    rid INTEGER PRIMARY KEY,
    display_order INTEGER,
    name TEXT,
    pattern_desc TEXT,
    exp_factor_normal INTEGER,
    exp_factor_th INTEGER,
    coin_factor INTEGER,
    t_chip_factor INTEGER,
    key_factor INTEGER,
    interval_type INTEGER,
    more_ball_cost INTEGER,
    type INTEGER,
    iap_product_id TEXT,
    room_desc TEXT,
    isDynamic INTEGER,
    tor_type INTEGER,
    power_charge_daub_needed INTEGER,
    power_charge_cooldown REAL,
    more_ball_cost_type INTEGER,
    first_ball_delay REAL,
    end_sec INTEGER,
    room_version INTEGER DEFAULT 0
);

CREATE TABLE room_pattern (rid INTEGER, pattern_id INTEGER);
CREATE INDEX room_pattern_by_rid ON room_pattern (rid);

CREATE TABLE room_status (rid INTEGER, status INTEGER);
CREATE INDEX room_status_by_rid ON room_status (rid);

CREATE TABLE room_item (rid INTEGER, iid INTEGER);
CREATE INDEX room_item_by_rid ON room_item (rid);

CREATE TABLE room_prereq (rid INTEGER, prereq_type INTEGER, value INTEGER, quantity INTEGER);
CREATE INDEX room_prereq_by_rid ON room_prereq (rid);

-- A room with rows here is a secret room.
CREATE TABLE room_unlock (rid INTEGER, prereq_type INTEGER, value INTEGER, quantity INTEGER);
CREATE INDEX room_unlock_by_rid ON room_unlock (rid);
CREATE INDEX room_unlock_by_value ON room_unlock (value, prereq_type);

CREATE TABLE room_chip (rid INTEGER, card INTEGER, chip INTEGER);
CREATE INDEX room_chip_by_rid ON room_chip (rid);

CREATE TABLE room_tchip (rid INTEGER, card INTEGER, tchip INTEGER);
CREATE INDEX room_tchip_by_rid ON room_tchip (rid);

CREATE TABLE room_auto_daub (
    rid INTEGER,
    mode INTEGER,
    card INTEGER,
    cost INTEGER,
    cost_type INTEGER,
    cost_discount INTEGER
);
CREATE INDEX room_auto_daub_by_rid ON room_auto_daub (rid);

CREATE TABLE room_chip_factor (rid INTEGER, start INTEGER, chip_factor INTEGER);
CREATE INDEX room_chip_factor_by_rid ON room_chip_factor (rid, start);

CREATE TABLE collection (rid INTEGER, cid INTEGER UNIQUE);
CREATE INDEX collection_by_rid ON collection (rid);

CREATE TABLE collection_reward (cid INTEGER, item_type INTEGER, item_id INTEGER, amount INTEGER);
CREATE INDEX collection_reward_by_cid ON collection_reward (cid);
CREATE INDEX collection_reward_by_item_id ON collection_reward (item_id);

-- The game leaves this empty; it is here for the data patches that write to it.
CREATE TABLE trophy (
    trophy_id INTEGER PRIMARY KEY,
    type INTEGER,
    subtype INTEGER,
    name TEXT,
    desc TEXT,
    default_desc TEXT
);

CREATE TABLE achievement (
    aid INTEGER PRIMARY KEY,
    type INTEGER,
    level INTEGER,
    name TEXT,
    desc TEXT,
    target INTEGER,
    start_ts INTEGER,
    end_ts INTEGER
);
CREATE INDEX achievement_by_type ON achievement (type, level);

CREATE TABLE achievement_reward (aid INTEGER, item_type INTEGER, item_id INTEGER, amount INTEGER);
CREATE INDEX achievement_reward_by_aid ON achievement_reward (aid);

CREATE TABLE item (
    iid INTEGER PRIMARY KEY,
    name TEXT,
    desc TEXT,
    item_type INTEGER,
    in_chest INTEGER,
    in_th_mode INTEGER,
    room_id INTEGER,
    room_status INTEGER,
    allow_gift INTEGER
);
CREATE INDEX item_by_item_type ON item (item_type, room_id);

CREATE TABLE item_prereq (iid INTEGER, prereq_type INTEGER, value INTEGER);
CREATE INDEX item_prereq_by_iid ON item_prereq (iid);

-- An update by type cannot delete an entry whose item it does not know, so the next entry for that id replaces it.
CREATE TABLE shop_item (
    iid INTEGER PRIMARY KEY ON CONFLICT REPLACE,
    display_order INTEGER,
    price_type INTEGER,
    ori_price INTEGER,
    price INTEGER,
    ori_amount INTEGER,
    amount INTEGER,
    tag TEXT,
    unit TEXT,
    shop INTEGER
);

CREATE TABLE shop_item_banner (item_type INTEGER, banner TEXT);
CREATE INDEX shop_item_banner_by_item_type ON shop_item_banner (item_type);

CREATE TABLE app_store_shop_item (
    iid INTEGER,
    pid TEXT,
    item_type INTEGER,
    price TEXT DEFAULT '',
    ori_amount INTEGER,
    amount INTEGER,
    unit TEXT,
    name TEXT,
    tag TEXT,
    lock INTEGER,
    shop INTEGER
);
CREATE INDEX app_store_shop_item_by_pid ON app_store_shop_item (pid);
CREATE INDEX app_store_shop_item_by_item_type ON app_store_shop_item (item_type);

CREATE TABLE app_store_shop_item_combo_package_entry (
    iid INTEGER,
    entry_type INTEGER,
    entry_iid INTEGER,
    entry_amt INTEGER
);
CREATE INDEX app_store_shop_item_combo_package_entry_by_iid
    ON app_store_shop_item_combo_package_entry (iid);

CREATE TABLE app_store_shop_item_prereq (iid INTEGER, prereq_type INTEGER, value INTEGER, quantity INTEGER);
CREATE INDEX app_store_shop_item_prereq_by_iid ON app_store_shop_item_prereq (iid);

CREATE TABLE fb_friend (fb_id TEXT, fd_fbid TEXT, fd_fbname TEXT, create_time INTEGER);
CREATE INDEX fb_friend_by_fb_id ON fb_friend (fb_id, create_time);
