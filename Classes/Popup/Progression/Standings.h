#pragma once

#include "Services/Replies/TournamentStandings.h"
#include "Services/Server/ApiRequest.h"
#include "Services/Server/ApiResponse.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class SlideLayerVertical;

/// One row of a tournament's standings.
struct TorRanking final {
    int rank = 0;
    std::string name; ///< As it is shown.
    int score = 0;
};
using TorWinner = TorRanking;

/// What the running and the finished tournament's lists share. They are made from templates in their scene files.
namespace standings {

enum class Tournament { Running = 0, Finished = 2 };

/// The name is cut to that many bytes.
[[nodiscard]] TorRanking rowOf(const TorRankEntry& entry, std::size_t nameLength);
[[nodiscard]] TorRanking ownRowOf(const TorRankEntry& entry, std::size_t nameLength);
[[nodiscard]] std::vector<TorRanking> firstPageOf(const TorRankList& rankList);
/// Asks for the first page and the table of rewards.
[[nodiscard]] ApiRequest openingRequest(Tournament tournament, int roomId);

/// Adds a label like the template's, with another text.
void addLabelLike(engine::Node& parent, const engine::Node* model, const std::string& text);
/// A row with the template's backing and the badge of that place; null without such a badge.
[[nodiscard]] engine::Node* createRow(const engine::Node* rowTemplate, const engine::Node* badges, int place);

void showOwnRow(engine::Node& sceneRoot, const TorRanking& own, const std::string& rankText, float fontSize,
                float extraWidth);
[[nodiscard]] engine::Node* createNode(const engine::Node& sceneRoot, const TorRanking& ranking);
/// Adds the rows below the `count` that the list has, and counts them.
void addRows(SlideLayerVertical& list, int& count, const engine::Node& sceneRoot, const std::vector<TorRanking>& rows);

/// Knows whether there is another page, and which.
class Pager final {
public:
    void tookFirstPage(std::size_t rows) { _hasMore = rows >= pageSize; }
    [[nodiscard]] bool hasMore() const { return _hasMore; }
    [[nodiscard]] ApiRequest nextPageRequest(Tournament tournament, int roomId) const;
    /// Gives the rows of the reply to that request.
    [[nodiscard]] std::vector<TorRanking> takePage(const ApiResponse& reply);

private:
    static constexpr std::size_t pageSize = 10;

    int _nextPage = 2;
    bool _hasMore = false;
};

} // namespace standings
