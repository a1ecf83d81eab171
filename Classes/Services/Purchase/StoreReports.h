#pragma once

#include "engine/core/Workers.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// What the store answers to one call: a code, and pairs of a product id with its details or of purchase data with its
/// signature.
struct StoreReport final {
    int code = 0;
    std::vector<std::pair<std::string, std::string>> entries{};
};

/// Where the purchase workers wait for the store's answers, which come on a Java thread.
class StoreReports final {
public:
    enum class Kind { Products, Purchase, Purchased, Consumption };

    [[nodiscard]] static StoreReports& shared();

    /// Makes the call and waits for the report of that kind and subject, even one that comes from within the call.
    /// Nothing when the call gives false or the application closes.
    [[nodiscard]] std::optional<StoreReport> await(Kind kind, const std::string& subject,
                                                   const std::function<bool()>& call);
    /// A report that nobody waits for is dropped.
    void deliver(Kind kind, const std::string& subject, StoreReport report);

private:
    struct Waiter {
        Kind kind;
        std::string subject;
        std::optional<StoreReport> report{};
        std::optional<engine::Workers::Parked> parked{};
    };

    std::mutex _mutex;
    std::condition_variable _delivered;
    std::list<Waiter> _waiters;
};
