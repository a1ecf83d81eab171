#pragma once

#include "Generic/src/IKTUserDefault.h"
#include "Generic/src/Singleton.h"

#include <memory>

namespace KTFramework {

/// The registry of the framework's shared objects; reached as `Singleton<KTUtility>::Instance()`.
struct KTUtility final {
    std::unique_ptr<IKTUserDefault> userDefault; ///< Null until a store has been opened.
};

} // namespace KTFramework
