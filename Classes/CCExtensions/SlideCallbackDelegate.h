#pragma once

/// Hears from a `SlideLayerVertical` when it is time for more rows.
class SlideCallbackDelegate {
public:
    virtual ~SlideCallbackDelegate() = default;

    /// The finger has lifted after a drag to the end of the list.
    virtual void reachBottom() {}
};
