#pragma once

#include "tests/support/rig/Rig.h"

namespace test {

/// The rig with the steps that many journeys and benchmarks share, such as logging in or buying cards. Each area of
/// the game defines its steps in a source of its own, GameRig_<Area>.cpp, out of what a player can do.
class GameRig : public Rig {};

} // namespace test
