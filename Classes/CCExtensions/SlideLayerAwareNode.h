#pragma once

/// A node that a `SlideLayer` enables only while its page shows.
class SlideLayerAwareNode {
public:
    virtual ~SlideLayerAwareNode() = default;

    virtual void setEnabled(bool /*enabled*/) {}
};
