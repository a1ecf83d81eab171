/*
 * Plays the game with random input to see that it keeps working. Each event answers an open dialog
 * or draws one habit by weight, and the kinds of layer then showing are noted. After every 500
 * events the faults are cleared, the way to the lobby is found, the player gets an allowance and
 * the books are compared. At the end more than twelve kinds of layer must have been seen.
 */
#include "tests/journeys/RoughJourney.h"

#include "AppDelegate.h"
#include "Layer/TutorialLayer.h"
#include "MainScene.h"
#include "Popup/Popup.h"
#include "engine/widgets/Button.h"

#include <fmt/ranges.h>

#include <cstdlib>
#include <random>
#include <set>

using engine::Vec2;

namespace {

constexpr int usualEvents = 1500;
constexpr int eventsBetweenAllowances = 500;

int numberFrom(const char* variable, int usual) {
    const char* chosen = std::getenv(variable);
    return chosen ? std::stoi(chosen) : usual;
}

class Monkey : public RoughJourney {
protected:
    void doSomething() {
        // The weights add up to 1000, the range of the draw, so the loop below finds a habit for
        // every lot. With 470, taking off 420 leaves 50, then 45 leaves 5, then 15 falls below
        // zero: spoilARequest. Changing one weight means balancing another.
        const std::pair<int, void (Monkey::*)()> habits[] = {
            {420, &Monkey::tapAButton},   {45, &Monkey::tapTheMiddle}, {15, &Monkey::spoilARequest},
            {120, &Monkey::tapAnywhere},  {60, &Monkey::tapTwice},     {90, &Monkey::dragAbout},
            {40, &Monkey::typeRubbish},   {198, &Monkey::dawdle},      {10, &Monkey::leaveAWhile},
            {2, &Monkey::loseTheContext},
        };
        // An open dialog is answered before anything else, and no lot is drawn.
        if (const auto dialog = java().dialog())
            return answerDialog(oneOf(dialog->buttons));
        int lot = below(1000);
        for (const auto& [weight, habit] : habits) {
            lot -= weight;
            if (lot < 0)
                return (this->*habit)();
        }
    }

    void noteWhereItIs() {
        for (const engine::Node* layer :
             {static_cast<engine::Node*>(AppDelegate::getMainScene()->getLayer()), Popup::topmostParent()}) {
            if (layer)
                visited.insert(test::className(typeid(*layer)));
        }
    }

    std::set<std::string> visited;

private:
    // The limit must not be 0, so oneOf() needs at least one choice; aButton() checks for that.
    int below(std::size_t limit) { return static_cast<int>(_dice() % limit); }
    template <class T>
    T oneOf(const std::vector<T>& choices) {
        return choices[below(choices.size())];
    }
    Vec2 anywhere() { return {below(568), below(384)}; }

    /// Mostly one that is meant to be pressed now, else one that a popup or the tutorial covers.
    Vec2 aButton() {
        // True four times in five. The search then keeps to the topmost popup, or half the time
        // taps the tutorial's permitted area if a tutorial is showing.
        const bool obedient = below(5) > 0;
        engine::Node* popup = obedient ? Popup::topmostParent() : nullptr;
        if (const auto* tutorial = find<TutorialLayer>(); tutorial && obedient && below(2) == 0)
            return tutorial->getCanTouchRect().center();
        const Target any = ofType<engine::Button>();
        const auto buttons = (popup ? any.in(popup) : any).matches();
        return buttons.empty() ? anywhere() : oneOf(buttons).area.center();
    }

    void tapAButton() { tap(aButton()); }
    /// Where the lobby's room is, which is no button.
    void tapTheMiddle() { tap(Vec2(320, 204)); }
    void spoilARequest() {
        // Clears the previous fault first, so that they do not pile up.
        wire.mend();
        wire.spoil("", test::allFaults.at(below(test::allFaults.size())));
    }
    void tapAnywhere() { tap(anywhere()); }
    void tapTwice() {
        const Vec2 point = aButton();
        tap(point);
        tap(point);
    }
    void dragAbout() {
        const Vec2 from = anywhere();
        drag(from, anywhere(), 0.1 * (1 + below(4)));
    }
    void typeRubbish() {
        type(oneOf<std::string>({"bingo", "%s%n", "\"'\\&=", "🎉é龍", std::string(300, 'W')}));
        // The 1 added makes End itself a possible draw.
        press(static_cast<engine::Key>(below(static_cast<int>(engine::Key::End) + 1)));
    }
    void dawdle() { advance(oneOf<double>({0.2, 0.5, 0.5, 1, 2, 12})); }
    /// A pointer to the rig's own member would need an adjusted `this`, which the sanitizer mistakes for a bad one.
    void loseTheContext() { loseContext(); }
    void leaveAWhile() {
        toBackground();
        skipTime(oneOf<double>({1, 20, 700, 90'000}));
        toForeground();
    }

    // The same seed repeats the same draws, so a failing run can be played again.
    std::mt19937 _dice{static_cast<unsigned>(numberFrom("MERROWDALE_SEED", 1))};
};

TEST_F(Monkey, CannotBreakTheGame) {
    launch();
    const int events = numberFrom("MERROWDALE_MONKEY_EVENTS", usualEvents);
    for (int event = 1; event <= events; ++event) {
        doSomething();
        noteWhereItIs();
        // With the usual 1500 events the allowance comes three times, after 500, 1000 and 1500.
        if (event % eventsBetweenAllowances != 0)
            continue;
        SCOPED_TRACE(fmt::format("after {} events", event));
        // A fault still waiting could keep the way to the lobby shut.
        wire.mend();
        findWayToLobby();
        // Without an allowance the monkey would soon see nothing but the shop, and never a second room.
        server.editPlayer([](server::Player& player) {
            player.level = std::min(player.level + 3, 25);
            player.chips += 100;
            player.gems += 30;
            player.coins += 3000;
        });
        expectBooksToAgreeAfterLogin();
    }
    fmt::print("{} events reached {}\n", events, fmt::join(visited, ", "));
    EXPECT_GT(visited.size(), 12U) << "a monkey that does not get around proves nothing";
}

} // namespace
