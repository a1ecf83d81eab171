#pragma once

namespace engine {
class SpriteFrame;
}

/// The frame that stands for no frame.
inline constexpr int plainAvatarFrameId = 144000;

/// The picture of an avatar frame, from whichever sheet holds it; null, quietly, when there is none.
[[nodiscard]] engine::SpriteFrame* avatarFramePicture(int frameId);
