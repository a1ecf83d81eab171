#pragma once

#include "tests/support/rig/GameRig.h"

#include <gmock/gmock.h>

using test::Ending;
using test::exactText;
using test::Fault;
using test::JavaHost;
using test::named;
using test::ofType;
using test::picture;
using test::Resolution;
using test::tagged;
using test::Target;
using test::text;
using test::Wire;

/// A play-through of the real game in a process of its own; see docs/testing.md.
class Journey : public testing::Test, public test::GameRig {
protected:
    void TearDown() override { close(); }
};

/// For a journey that is played once for each of a table of cases.
template <class Case>
class JourneyWith : public Journey, public testing::WithParamInterface<Case> {};
