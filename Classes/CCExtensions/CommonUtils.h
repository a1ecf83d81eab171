#pragma once

#include "Services/Model/ItemType.h"
#include "engine/actions/Action.h"
#include "engine/text/TrueTypeLabel.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class RenderTexture;
class Sprite;
class Texture;
} // namespace engine

/// Labels, pictures and texts that many screens need.
class CommonUtils final {
public:
    CommonUtils() = delete;

    /// A text that wraps beyond the height of its box is shortened, and ends in "..". An outline width of 0 gives none.
    [[nodiscard]] static engine::TrueTypeLabel*
    createLabel(const std::string& text, engine::Size box, const std::string& font, float fontSize, engine::Color color,
                float outlineWidth, engine::Color outlineColor, engine::TextAlignment alignment,
                engine::VerticalAlignment verticalAlignment = engine::VerticalAlignment::Center);
    /// A player's name, which may be in any script, in the place and the box of a placeholder.
    static void addNameLabel(engine::Node& parent, const engine::Node& placeholder, const std::string& name,
                             float fontSize, float extraWidth = 0);
    /// Unless the anchor is kept, the label is anchored at the middle of its left edge.
    static void changeLabelString(engine::TrueTypeLabel* label, const std::string& text, float outlineWidth,
                                  engine::Color outlineColor, bool keepAnchor = false);
    /// For every TrueType label in the subtree.
    static void setCCLabelTTFFont(engine::Node* node, const std::string& font, std::optional<engine::Color> color = {});

    /// An outline of the node as it looks now, placed so that it can be added to the node with a z order of -1.
    [[nodiscard]] static engine::RenderTexture* createStroke(engine::Node* node, float width, engine::Color color);
    /// The part of that outline from one angle up to another, in degrees clockwise from the top.
    [[nodiscard]] static engine::RenderTexture* createDropShadow(engine::Node* node, float radius, engine::Color color,
                                                                 int fromAngle, int toAngle);

    // These look in the frame cache, quietly, and leave the sprite as it is when neither name is there.
    static void spriteSetSpriteFrame(engine::Sprite* sprite, const std::string& name, const std::string& fallback = {});
    /// With the flag, a frame named by the file's path in the writable folder is preferred.
    static void spriteSetTextureFromName(engine::Sprite* sprite, const std::string& name,
                                         const std::string& fallback = {}, bool fromWritableFolder = false);
    /// Shows the whole texture that the frame is part of.
    static void spriteSetTexture(engine::Sprite* sprite, const std::string& name, const std::string& fallback = {},
                                 bool fromWritableFolder = false);
    /// Null when the bytes are no image.
    [[nodiscard]] static engine::Texture* getCCTextureFromData(std::string bytes);
    [[nodiscard]] static float getImgScale();

    /// The large icon of a reward.
    [[nodiscard]] static engine::Sprite* getItemSprite(ItemType type, int itemId);
    /// The frame name of its small icon.
    [[nodiscard]] static std::string getItemString(ItemType type, int itemId);

    // True only when the room's own sheet was loaded.
    static bool addRoomPlistToCache(bool dynamic, int roomId);
    static bool addRoomImgPlistToCache(bool dynamic, int roomId, int artVersion);
    // Whether the downloaded pack is complete.
    [[nodiscard]] static bool checkImgOfRoomVersion(int roomId, int artVersion);
    [[nodiscard]] static bool checkImgOfRoomDynamic(int roomId);
    /// Shows each pattern once; the null action for an empty list.
    [[nodiscard]] static engine::Action createPatternAnimationFromList(const std::vector<int>& patternIds);

    /// Uses the first printf pattern that is not empty and whose unit has been reached, with days (%d), hours and
    /// minutes; hours, minutes and seconds; or minutes and seconds (two digits, each %s). Empty when none applies.
    [[nodiscard]] static std::string getFormatedTime(int seconds, const std::string& dayPattern,
                                                     const std::string& hourPattern, const std::string& minutePattern);
    /// " 2 Days", " 01:02:03 " or " Times Up! ".
    [[nodiscard]] static std::string getFormatedTimeForTypeA(int seconds);
    /// Puts "01:02:03" into the pattern's one %s.
    [[nodiscard]] static std::string getFormatedTimeForTypeB(int seconds, const std::string& pattern);
    /// A text longer than `bytes` is cut, between characters, and gets the suffix.
    [[nodiscard]] static std::string stringInMaxLength(const std::string& text, std::size_t bytes,
                                                       const std::string& suffix);
    [[nodiscard]] static std::string replaceString(const std::string& text, const std::string& from,
                                                   const std::string& to);

    [[nodiscard]] static bool getIsIPad() { return _isTablet; }
    static void setIsIPad(bool tablet) { _isTablet = tablet; }

private:
    static inline bool _isTablet = false;
};
