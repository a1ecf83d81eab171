/*
 * Runs the draw, from the opening wait to the last ball. After the wait, a repeating timer calls
 * drawingBall or drawingFiveBall, depending on the room's pace; both advance _drawBallCount
 * through _drawOrder, put balls on the rail and hand each number to drawBallWithNum. The first
 * _drawBallCount entries of the order are what counts as drawn. When the balls run out, gameOver
 * stops the timers and reports whether five more could be sold.
 */
#include "Ingame/InGameBackgroundLayer.h"

#include "CCExtensions/MediaUtils.h"
#include "Ingame/NumSoundObj.h"
#include "Layer/TutorialLayer.h"
#include "Services/PlayerState/UserUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/MenuItem.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* goSound = "audio/human_sound/go.wav";
constexpr const char* ballImages[] = {"b.png", "i.png", "n.png", "g.png", "o.png"};
/// From the newest ball to the oldest.
constexpr float railX[] = {127, 172, 209, 245, 282, 318, 355};
constexpr float railY = 328;
constexpr float olderBallScale = 0.8F;
constexpr int handful = 5;

// The age is 0 for the newest ball and must stay below the seven places of railX.
Vec2 railPlace(std::size_t age) {
    return {railX[age], railY};
}

void releaseSound(const Node& ball) {
    auto* sound = ball.getUserObject<NumSoundObj>();
    // drawingBall calls this for the whole rail at each draw; the flag makes sure that a ball's
    // sound is unloaded only once.
    if (!std::exchange(sound->released, true))
        MediaUtils::unloadSoundNum(sound->number);
}

} // namespace

void InGameBackgroundLayer::startDraw() {
    if (_pace.type == DrawType::FiveBalls) {
        const Size rail = _ballMaskSprite->getContentSize();
        // Five balls need only five of the seven places, so the rail loses 355 - 282 = 73 of its
        // width, and the label is centred again on what remains.
        _ballMaskSprite->setContentSize({rail.width - (*std::rbegin(railX) - railX[handful - 1]), rail.height});
        _getReadyLabel->setPosition(_ballMaskSprite->getContentSize().center());
    }
    if (UserUtils::hasSound())
        Audio::playEffect(goSound);
    scheduleOnce(&InGameBackgroundLayer::drawingFirstBall,
                 _tutorial || _room.firstBallDelay <= 0 ? 1 : _room.firstBallDelay);
}

void InGameBackgroundLayer::drawingFirstBall() {
    // Checked before anything indexes the order, so an unusable one ends in connectionError
    // without a ball being drawn.
    if (!isPlayableDrawOrder(_drawOrder))
        return connectionError();
    MediaUtils::unloadSoundEffectByPath(goSound);
    _getReadyLabel->setVisible(false);
    _drawBallLimit = _pace.ballsWithin(_room.endSec);

    if (_tutorial) {
        drawingBall();
        _tutorial->say("Tap the number called \non your card.", {200, 90});
        _tutorial->setArrowPosition(144, 140);
        // The ball appears half a second after drawingBall, so the cell becomes tappable only once
        // the number can be seen.
        runAfter(1, [this] { _tutorial->setCanTouchRect({165, 156, 39, 39}); });
        return;
    }
    const auto draw = _pace.type == DrawType::FiveBalls ? &InGameBackgroundLayer::drawingFiveBall
                                                        : &InGameBackgroundLayer::drawingBall;
    // Scheduled before the first draw, which may already end the round.
    schedule(draw, _pace.interval, bingo::ballCount / _pace.ballsPerDraw() - 2);
    (this->*draw)();
}

void InGameBackgroundLayer::drawingBall() {
    if (_drawBallCount == bingo::ballCount)
        return;
    // The number counts as drawn from here on, half a second before addNewDrawBall shows it.
    ++_drawBallCount;
    // The rail is oldest first, so ages count down and end at 1, leaving place 0 to the new ball.
    // Three balls get ages 3, 2 and 1 and slide to 245, 209 and 172. A ball that reaches age 7 has
    // no place and shrinks away; addNewDrawBall removes it.
    for (std::size_t age = _rail.size(); MenuItem * ball : _rail) {
        if (age < std::size(railX)) {
            ball->runAction(together(easeInOut(moveTo(0.5F, railPlace(age))), scaleTo(0.5F, olderBallScale)));
        } else {
            ball->setEnabled(false);
            ball->runAction(scaleTo(0.5F, 0));
        }
        releaseSound(*ball);
        --age;
    }
    scheduleOnce(&InGameBackgroundLayer::addNewDrawBall, 0.5F);
}

MenuItem* InGameBackgroundLayer::addBall(int number) {
    const char* image = ballImages[(number - 1) / bingo::numbersPerColumn];
    MenuItem* ball = MenuItem::create(image, image, onResolveCCBCCMenuItemSelector("drawnBallTapped"));
    ball->setPosition(railPlace(0));
    ball->setCascadeOpacity(true);
    // releaseSound reads this object from each ball on the rail without a null check.
    ball->setUserObject(NumSoundObj::create(number));
    if (auto* label = BitmapLabel::create(std::to_string(number), "ink_36.fnt")) {
        label->setAnchorPoint({0.5F, 0.23F});
        label->setPosition(22, 14);
        ball->addChild(label);
    }
    _ballButtonMenu->addChild(ball);
    _rail.emplace_back(ball);
    updateDrawNumberMenu(number);
    return ball;
}

void InGameBackgroundLayer::addNewDrawBall() {
    // Takes the latest number counted, so it must run before the next drawingBall, or a number
    // would be skipped.
    const int number = _drawOrder[_drawBallCount - 1];
    MenuItem* ball = addBall(number);
    ball->setScale(1.8F);
    ball->setOpacity(0);
    ball->runAction(together(fadeIn(0.6F), sequence(scaleTo(0.2F, 0.9F), scaleTo(0.2F, 1.1F), scaleTo(0.2F, 1))));
    MediaUtils::playSoundNum(number);
    drawBallWithNum(number);

    if (_rail.size() > std::size(railX)) {
        _rail.front()->removeFromParent();
        _rail.erase(_rail.begin());
    }
    if (_drawBallCount == bingo::ballCount && !hasEnded())
        scheduleOnce(&InGameBackgroundLayer::gameOver, 1);
}

void InGameBackgroundLayer::drawingFiveBall() {
    unloadSoundOnArr();
    // The old balls leave the rail at once but stay on the screen until they have faded and
    // removed themselves.
    for (MenuItem* ball : std::exchange(_rail, {}))
        ball->runAction(sequence(fadeOut(0.1F), removeSelf()));

    for (int turn = 0; turn < handful && _drawBallCount < bingo::ballCount; ++turn) {
        const int number = _drawOrder[_drawBallCount++];
        // The first ball of the five travels farthest, to place 4, and the last stays at place 0.
        // Delay and movement add up to 2 seconds for each of them, so in a full handful they
        // settle together.
        const int age = handful - 1 - turn;
        MenuItem* ball = addBall(number);
        ball->setScale(olderBallScale);
        ball->runAction(sequence(delay(0.4F * static_cast<float>(turn)),
                                 age == 0 ? easeBackOut(scaleTo(0.4F, 1))
                                          : easeOut(moveTo(0.4F * static_cast<float>(age + 1), railPlace(age)))));
        _numbersToSpeak.push_back(number);
        drawBallWithNum(number);
    }
    schedule(&InGameBackgroundLayer::playSoundOnArr, 2, handful - 1);
    // Only _gameEnd is tested, because drawFiveMoreBalls can come here when _gameOver is already
    // set, and the last ball must still lead to gameOver.
    if (_drawBallCount == bingo::ballCount && !_gameEnd)
        scheduleOnce(&InGameBackgroundLayer::gameOver, 1);
}

void InGameBackgroundLayer::drawPrevBalls(int ballsDue) {
    // Catches up in whole draws only: by fives, with 20 balls drawn and 28 due, one draw leads to
    // 25 and the next would pass 28. The end of the round is tested before each draw.
    while (!hasEnded() && _drawBallCount + _pace.ballsPerDraw() <= std::min(ballsDue, bingo::ballCount)) {
        // A ball that is counted but still waiting for its half second is shown now, before the
        // count moves on.
        if (isScheduled(&InGameBackgroundLayer::addNewDrawBall))
            addNewDrawBall();
        if (_pace.type == DrawType::FiveBalls)
            drawingFiveBall();
        else
            drawingBall();
    }
}

void InGameBackgroundLayer::playSoundOnArr() {
    if (_numbersSpoken < _numbersToSpeak.size())
        MediaUtils::playSoundNum(_numbersToSpeak[_numbersSpoken++]);
}

void InGameBackgroundLayer::unloadSoundOnArr() {
    unschedule(&InGameBackgroundLayer::playSoundOnArr);
    for (const int number : std::exchange(_numbersToSpeak, {}))
        MediaUtils::unloadSoundNum(number);
    // The index belongs to the list just emptied; left as it was, it would skip numbers of the
    // next five.
    _numbersSpoken = 0;
}

void InGameBackgroundLayer::drawFiveMoreBalls() {
    _bingoDescLabel->setString("Sec left");
    schedule(&InGameBackgroundLayer::updateCountDown, 1, _secondsLeft);
    drawingFiveBall();
}

void InGameBackgroundLayer::updateCountDown() {
    _bgBingoLeftSprite->setVisible(false);
    _bgSecondLeftSprite->setVisible(true);
    _bingoLeftLabel->setString(std::to_string(_secondsLeft));
    // The test uses the value before the decrement, so the label runs from 25 down to 0 and the
    // callback comes on the tick that shows 0.
    if (_secondsLeft-- == 0)
        gameOverCallback(false);
}

void InGameBackgroundLayer::stopDraw() {
    for (const auto timer :
         {&InGameBackgroundLayer::drawingFirstBall, &InGameBackgroundLayer::drawingBall,
          &InGameBackgroundLayer::drawingFiveBall, &InGameBackgroundLayer::gameOver,
          &InGameBackgroundLayer::startUpdateSubRoomStatus, &InGameBackgroundLayer::updateSubRoomStatus})
        unschedule(timer);
    stopPower();
}

void InGameBackgroundLayer::setGameEnd() {
    // With this flag set, the delayed call in powerDown can no longer switch charging back on.
    _gameEnd = true;
    stopDraw();
}

void InGameBackgroundLayer::gameOver() {
    hideLoading();
    _gameOver = true;
    stopDraw();
    unloadSoundOnArr();
    // With 75 balls in all, 70 drawn still leaves a handful to sell; 71 does not.
    gameOverCallback(_drawBallCount + handful <= bingo::ballCount);
}
