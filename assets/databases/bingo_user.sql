-- What belongs to the player, and so outlives the app updates that replace the catalogue.

CREATE TABLE fb_gift_notification (
    fb_id TEXT,
    fb_req_id TEXT PRIMARY KEY,
    from_pid INTEGER,
    from_fbid TEXT,
    from_fbname TEXT,
    item_id INTEGER,
    type INTEGER,
    create_time INTEGER
);
CREATE INDEX fb_gift_notification_by_fb_id ON fb_gift_notification (fb_id, create_time);
