#pragma once

#include "server/Conditions.h"
#include "server/Exchange.h"
#include "server/Player.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

class Listener;
class World;

struct Options final {
    std::filesystem::path dataFolder;      ///< Created when missing.
    std::filesystem::path catalogueFolder; ///< Empty for the one this build was made from.
    std::filesystem::path filesFolder;     ///< What is offered for download; empty for this build's own.
    std::string host = "127.0.0.1";
    int port = 0; ///< 0 takes a free one.
    std::uint64_t seed = 1;
    std::function<std::int64_t()> clock; ///< Epoch seconds, called on any thread; empty for the system's.
};

/// The game, download and cross-promotion server. Everything but `start` and `stop` is safe from any thread, an
/// interceptor's included.
class Server final {
public:
    /// Starts listening. Throws `std::exception` when the catalogue, the data folder or the address is unusable.
    explicit Server(Options options);
    ~Server();

    /// Refuses connections from now on. Waits for requests in progress, so let go of any that an interceptor holds.
    void stop();
    /// Listens again on the same port.
    void start();

    [[nodiscard]] int port() const { return _options.port; }
    /// The base address, without a closing slash.
    [[nodiscard]] std::string url() const;

    /// Replaces the interceptor; an empty one removes it.
    void intercept(Interceptor interceptor);

    [[nodiscard]] Conditions conditions() const;
    void editConditions(const std::function<void(Conditions&)>& edit);

    /// Oldest first.
    [[nodiscard]] std::vector<int> playerIds() const;
    /// Stands for whoever logged in last.
    static constexpr int LatestPlayer = 0;

    // These throw `std::exception` when there is no such player, item, chain or round.
    [[nodiscard]] Player player(int id = LatestPlayer) const;
    void editPlayer(const std::function<void(Player&)>& edit, int id = LatestPlayer);
    /// Gives an item as a purchase would: a package is unpacked, and a last treasure completes its collection.
    void grant(int itemId, int quantity = 1, int id = LatestPlayer);
    /// Raises the chain's counter to the target of the level that the player is working on.
    void reachAchievement(int chain, int id = LatestPlayer);
    void setTournamentScore(int score, int id = LatestPlayer);
    /// Ends the running tournament now; the next one begins.
    void finishTournament();

    /// The draw order of the round that the player last bought cards for.
    [[nodiscard]] std::vector<int> drawOrder(int id = LatestPlayer) const;
    /// The house takes all the bingos that are left in the player's round.
    void endRound(int id = LatestPlayer);
    /// Voids the player's round, which makes its clients ask to be switched to the next.
    void callOffRound(int id = LatestPlayer);

private:
    [[nodiscard]] Response handle(const Request& request);

    Options _options;
    std::unique_ptr<World> _world;
    std::unique_ptr<Listener> _listener;
    struct Interception;
    std::unique_ptr<Interception> _interception;
};

} // namespace server
