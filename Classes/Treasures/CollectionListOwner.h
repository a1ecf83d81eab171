#pragma once

/// A screen that lists the player's counts of each collection, which a collection popup opened over it keeps true.
class CollectionListOwner {
public:
    virtual ~CollectionListOwner() = default;

    /// Asks the server for the counts again.
    virtual void requestUserCollectionList() = 0;
};
