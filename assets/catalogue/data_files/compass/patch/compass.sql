DELETE FROM room_pattern WHERE rid = 152000 AND pattern_id = 62;
INSERT INTO room_pattern (rid, pattern_id) VALUES (152000, 62);
UPDATE room SET pattern_desc = 'Any zigzag or the compass points' WHERE rid = 152000;
