#pragma once

#include "Popup/Common/GenericPopup.h"

/// The two pictures of a button, from "commonBtn.plist".
struct ButtonLook {
    const char* normal;
    const char* pressed;
};

namespace buttons {
inline constexpr ButtonLook btn1S1Green{"btn1_s1_green.png", "btn1_s1_green_press.png"};
inline constexpr ButtonLook btn1S2Green{"btn1_s2_green.png", "btn1_s2_green_press.png"};
inline constexpr ButtonLook btn1S2Dim{"btn1_s2_dim.png", "btn1_s2_dim_press.png"};
inline constexpr ButtonLook btn2S2Blue{"btn2_s2_blue.png", "btn2_s2_blue_press.png"};
inline constexpr ButtonLook btn2S2Green{"btn2_s2_green.png", "btn2_s2_green_press.png"};
} // namespace buttons

/// Describes a message popup and opens it:
/// `Message("Payment", "Room is unlocked").button(buttons::btn2S2Blue).open(this, 0, this)`.
/// It has a close button unless told otherwise.
class Message final {
public:
    Message(std::string title, std::string text) : _title(std::move(title)), _text(std::move(text)) {}

    /// "Oh No!" with the server's reason.
    [[nodiscard]] static Message refusal(const ApiResponse& reply) { return {"Oh No!", reply.err_msg}; }
    [[nodiscard]] static Message unstableConnection();
    /// For a product that has no price from the store. It has its button already.
    [[nodiscard]] static Message installGooglePlay();

    /// The first is on the left. A tap closes the popup and then runs the action.
    Message& button(ButtonLook look, std::string caption = "Ok", std::function<void()> action = {});
    Message& withoutClose();

    /// For a caller that queues or tags the popup itself.
    [[nodiscard]] GenericPopup* create() const;
    GenericPopup* open(engine::Node* parent, int zOrder = 0, PopupCallbackDelegate* delegate = nullptr) const;
    /// Takes the place of a popup, in its chain too, so that the next popup does not cover the message.
    void replace(Popup& popup) const;

private:
    struct Choice {
        ButtonLook look;
        std::string caption;
        std::function<void()> action;
    };

    [[nodiscard]] static engine::MenuItem* createButton(const Choice& choice);

    std::string _title;
    std::string _text;
    std::vector<Choice> _choices;
    bool _withClose = true;
};
