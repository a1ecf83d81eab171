#pragma once

namespace engine {

enum class BlendMode { Normal, Additive };

} // namespace engine
