#pragma once

#include "server/rules/Context.h"

#include <mutex>

namespace server {

struct Options;

/// All of the server's state behind one lock.
class World final {
public:
    explicit World(const Options& options);

    [[nodiscard]] const Catalogue& catalogue() const { return _catalogue; }

    /// Runs `work` alone and in one transaction. Safe from any thread.
    void transact(const std::function<void(Context&)>& work);

    /// The same for work that has a result.
    template <typename Work>
    [[nodiscard]] auto evaluate(const Work& work) {
        std::invoke_result_t<Work, Context&> result{};
        transact([&](Context& context) { result = work(context); });
        return result;
    }

private:
    const Catalogue _catalogue;
    const std::function<std::int64_t()> _clock;
    std::mutex _mutex;
    Database _database;
    Conditions _conditions;
    Dice _dice;
};

} // namespace server
