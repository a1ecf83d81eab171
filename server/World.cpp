#include "server/World.h"

#include "server/Server.h"

namespace server {
namespace {

/// Tells one launch from the next, so that a server restarted with its seed does not deal the same rounds again.
std::uint64_t recordLaunch(Database& database, std::int64_t now) {
    return database.number("INSERT INTO world VALUES (1, ?, 0, 0) "
                           "ON CONFLICT DO UPDATE SET launches = launches + 1 RETURNING launches",
                           {now});
}

} // namespace

World::World(const Options& options)
    : _catalogue(Catalogue::load(options.catalogueFolder)), _clock(options.clock),
      _database(options.dataFolder / "server.db"), _conditions(_catalogue.conditions),
      _dice(options.seed ^ (recordLaunch(_database, _clock()) << 32U)) {}

void World::transact(const std::function<void(Context&)>& work) {
    const std::scoped_lock lock(_mutex);
    Context context{_database, _catalogue, _conditions, _dice, _clock()};
    _database.transaction([&] { work(context); });
}

} // namespace server
