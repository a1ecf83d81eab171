#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <span>
#include <string>

namespace MobileGame {

/// A number drawn with digit pictures, centred on the layer's position.
class NumberLayer final : public engine::Layer {
public:
    /// Both texts are printf patterns: the first makes an image file's name of "Dot" or "Comma", and the second
    /// formats a double.
    [[nodiscard]] static NumberLayer* create(const std::string& punctuationPattern, const std::string& format,
                                             double value, bool commas = true, float spacing = 0) {
        return engine::make<NumberLayer>(punctuationPattern, format, value, commas, spacing);
    }
    using Layer::init;
    bool init(const std::string& punctuationPattern, const std::string& format, double value, bool commas,
              float spacing);

    void setNumber(double value);
    [[nodiscard]] double getDisplayNumber() const { return _displayed; }

    // A transition takes over from one that is still running.
    /// Counts towards the target.
    void setNumberWithTransition(double target);
    /// Flickers through numbers below the present one, and settles on the target.
    void setNumberWithRandomTransition(double target);

private:
    struct Pace final {
        int steps;
        float interval;
    };

    void runTransition(std::span<const Pace> paces, double target,
                       const std::function<double(double progress)>& valueAt);

    std::string _punctuationPattern;
    std::string _format;
    bool _commas = true;
    float _spacing = 0;
    double _displayed = 0;
};

} // namespace MobileGame
