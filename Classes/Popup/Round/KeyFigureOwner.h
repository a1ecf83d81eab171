#pragma once

/// A popup that shows the keys the player owns, and that the shop's key page opened over it keeps true.
class KeyFigureOwner {
public:
    virtual ~KeyFigureOwner() = default;

    virtual void refreshKeyOwnedLabel() = 0;
};
