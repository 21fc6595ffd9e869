/*
 * Plays through an inner careful player and now and then does something wrong in its place. Each
 * look first keeps watch on the level and the advert, which may set a frame for leaving or closing
 * early, then carries out a due leave through the pause screen, then may pick a slip. If none of
 * these ends the look, the careful player gets it. The steps ask whether the hands are idle before
 * acting, so one that has given them work holds back those after it.
 */
#include "playtest/ClumsyPlayer.h"

#include <algorithm>
#include <vector>

#include "playtest/PlaytestView.h"
#include "playtest/strategies/LevelStrategy.h"

namespace {

constexpr std::string_view RestartButton = "Panel/Content/Buttons/Restart";

// The list must not be empty, and the index relies on Range leaving out its upper bound.
template <class T>
const T& OneOf(const std::vector<T>& choices, Random& random) {
    return choices[size_t(random.Range(0, int(choices.size())))];
}

} // namespace

ClumsyPlayer::ClumsyPlayer(std::uint64_t seed) : _random(seed) {}

Vector2 ClumsyPlayer::AnyPoint() {
    return {_random.Range(0.0f, PlaytestView::ScreenSize.x), _random.Range(0.0f, PlaytestView::ScreenSize.y)};
}

void ClumsyPlayer::Look(Hands& hands) {
    ++_frame;
    // Emptied on each look, so that the words for an earlier slip do not linger.
    _trying.clear();
    const PlaytestScreen screen = PlaytestView::OpenScreen();
    // Both watches run even while the hands are busy, so a new level or advert is noticed on the
    // look where it appears.
    WatchLevel(screen);
    WatchAdvert(screen, hands);
    if (hands.IsIdle() && screen == PlaytestScreen::Level && _leaveAtFrame && _frame >= *_leaveAtFrame) {
        _trying = "pause the level to leave it";
        if (std::optional<PlaytestButton> pause = PlaytestView::PauseButton(); pause && pause->responds) {
            hands.Tap(pause->point);
            hands.Wait(CarefulPlayer::ButtonSettleFrames);
            // The plan is dropped only once pause has been tapped; while the button does not
            // respond, it stays due for the next look.
            _leaveAtFrame.reset();
            _leaving = true;
        }
    }
    if (hands.IsIdle() && screen == PlaytestScreen::Options && _leaving) {
        _trying = "leave the level from the pause screen";
        std::optional<PlaytestButton> restart = PlaytestView::Button(screen, RestartButton);
        if (!restart) {
            _leaving = false; // opened outside a level: nothing to leave
        } else if (restart->responds) {
            hands.Tap(restart->point);
            hands.Wait(CarefulPlayer::ButtonSettleFrames);
            _leaving = false;
        } else {
            // The button is there but takes no touches yet. Returning keeps slips and the careful
            // player away, as the latter would close the pause screen and go on with the level.
            return;
        }
    }
    // Idle hands on another screen mean that the leave is over or that the pause did not open.
    // While the hands are still busy with the pause tap, the mark has to stay.
    if (screen != PlaytestScreen::Options && hands.IsIdle())
        _leaving = false;
    // A slip that cannot be done here gives false, and the careful player takes the look instead.
    if (hands.IsIdle())
        if (std::optional<Slip> slip = PickSlip(screen); slip && DoSlip(*slip, screen, hands))
            return;
    _careful.Look(hands);
}

// Rolls once per level whether to leave it early. The pointer is only compared, never followed: a
// different address counts as a new level, and the plan for the old one is dropped.
void ClumsyPlayer::WatchLevel(PlaytestScreen screen) {
    if (screen != PlaytestScreen::Level)
        return;
    const void* level = PlaytestView::Level();
    if (level == _level)
        return;
    _level = level;
    _leaveAtFrame.reset();
    if (Chance(LeaveChance))
        _leaveAtFrame = _frame + _random.Range(1, LeaveWithinFrames);
}

// Rolls once per advert whether to close it early; any other screen clears the memory, so the next
// advert gets its own roll.
void ClumsyPlayer::WatchAdvert(PlaytestScreen screen, Hands& hands) {
    if (screen != PlaytestScreen::Advert) {
        _advertSeen = false;
        _closeAdvertAtFrame.reset();
        return;
    }
    if (!_advertSeen) {
        _advertSeen = true;
        if (Chance(CloseAdvertChance))
            _closeAdvertAtFrame = _frame + _random.Range(0, CloseAdvertWithinFrames);
    }
    if (!_closeAdvertAtFrame || _frame < *_closeAdvertAtFrame || !hands.IsIdle())
        return;
    _trying = "close the advert before its end";
    // Without a close button nothing is tapped and the frame stays due, so each later look with
    // idle hands tries again until the button appears.
    if (std::optional<Vector2> close = PlaytestView::AdvertCloseButton()) {
        hands.Tap(*close);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        _closeAdvertAtFrame.reset();
    }
}

std::optional<ClumsyPlayer::Slip> ClumsyPlayer::PickSlip(PlaytestScreen screen) {
    if (_frame < _nextSlipFrame)
        return std::nullopt;
    // A slip listed twice is twice as likely: in a level the wrong pick has two chances in seven.
    std::vector<Slip> slips;
    switch (screen) {
    case PlaytestScreen::Loading:
    case PlaytestScreen::Advert:
        return std::nullopt;
    case PlaytestScreen::Level:
        slips = {Slip::Careless, Slip::WrongPick, Slip::WrongPick, Slip::TwiceOrTwoFingers,
                 Slip::Back,     Slip::Pause,     Slip::Minimise};
        break;
    case PlaytestScreen::MenuBoard:
    case PlaytestScreen::CashBox:
        slips = {Slip::WrongPick, Slip::WrongPick, Slip::TwiceOrTwoFingers, Slip::Back, Slip::Minimise};
        break;
    case PlaytestScreen::Start:
        slips = {Slip::Decline, Slip::TakeAdvert, Slip::TwiceOrTwoFingers, Slip::Back, Slip::Pause, Slip::Minimise};
        break;
    case PlaytestScreen::WellDone:
    case PlaytestScreen::Unlock:
        slips = {Slip::TakeAdvert, Slip::TakeAdvert, Slip::TwiceOrTwoFingers, Slip::Back, Slip::Minimise};
        break;
    case PlaytestScreen::MetaGame:
    case PlaytestScreen::Options:
        slips = {Slip::TwiceOrTwoFingers, Slip::Back, Slip::Minimise};
        break;
    case PlaytestScreen::Shop:
        slips = {Slip::Careless, Slip::Back, Slip::Minimise};
        break;
    }
    // Moved on before the roll, so a failed roll also uses up the pause between slips. The chance
    // is thus taken once per pause and not on each frame.
    _nextSlipFrame = _frame + Between(SlipCooldownFrames);
    if (!Chance(SlipChance))
        return std::nullopt;
    return OneOf(slips, _random);
}

// Gives true when the hands were given something to do or were left with work, and false when the
// slip has nothing to act on.
bool ClumsyPlayer::DoSlip(Slip slip, PlaytestScreen screen, Hands& hands) {
    switch (slip) {
    case Slip::Careless: {
        _trying = "drop something anywhere";
        std::vector<PlaytestGood> goods = PlaytestView::Goods();
        // Only goods that can be touched are dragged; with none, a tap on a random point takes the
        // place of the drag.
        std::erase_if(goods, [](const PlaytestGood& good) { return !good.touchable; });
        if (goods.empty())
            hands.Tap(AnyPoint());
        else
            hands.Drag(OneOf(goods, _random).point, AnyPoint(), LevelStrategy::DragFrames, LevelStrategy::DragHold);
        return true;
    }
    case Slip::TwiceOrTwoFingers:
        _trying = "tap twice, or with two fingers";
        return Fumble(hands);
    case Slip::WrongPick:
        _trying = "pick the wrong thing";
        return PickWrongly(screen, hands);
    case Slip::Decline:
        _trying = "decline the visit";
        // The second button is tried only when the first does not respond, so at most one is
        // tapped.
        return TapIfResponding(screen, "No", hands) || TapIfResponding(screen, "Map", hands);
    case Slip::TakeAdvert:
        _trying = "take an advert";
        return TapIfResponding(screen, "StartButtons/Offer", hands) ||
               TapIfResponding(screen, "Reward/OfferRoot/Offer", hands);
    case Slip::Back:
        _trying = "press back";
        hands.Press(Key::Back);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    case Slip::Pause: {
        _trying = "pause";
        std::optional<PlaytestButton> pause = PlaytestView::PauseButton();
        if (!pause || !pause->responds)
            return false;
        hands.Tap(pause->point);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    }
    case Slip::Minimise:
        _trying = "minimise the window and come back";
        // The events come in mirrored pairs: focus goes before the window is minimised and returns
        // after it is restored.
        hands.Send(PlatformEvent::Type::FocusLost);
        hands.Send(PlatformEvent::Type::Minimised);
        hands.Wait(Between(MinimisedFrames));
        hands.Send(PlatformEvent::Type::Restored);
        hands.Send(PlatformEvent::Type::FocusGained);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    }
    return false;
}

// Lets the careful player act first and compares the tap count before and after. If it tapped,
// that tap is replaced by a double tap or by two fingers at the same point, so the fumble falls on
// a button or good that matters just then.
bool ClumsyPlayer::Fumble(Hands& hands) {
    const int taps = hands.Taps();
    _careful.Look(hands);
    // No tap but busy hands means that the careful player began something else, such as a drag;
    // that is left to run.
    if (hands.Taps() == taps) {
        // No tap to fumble: a second finger comes down on a good, or anywhere.
        if (!hands.IsIdle())
            return true;
        std::vector<PlaytestGood> goods = PlaytestView::Goods();
        hands.TwoFingerTap(goods.empty() ? AnyPoint() : OneOf(goods, _random).point, AnyPoint());
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    }
    // The point is read before the careful tap is cancelled, so that the fumbled one can take its
    // place.
    const Vector2 point = hands.LastTap();
    hands.Cancel();
    if (Chance(0.5f)) {
        hands.Tap(point);
        hands.Wait(DoubleTapGap);
        hands.Tap(point);
    } else {
        hands.TwoFingerTap(point, AnyPoint());
    }
    hands.Wait(CarefulPlayer::ButtonSettleFrames);
    return true;
}

// Picks something other than the careful choice on the menu board and in a level. In the cash box
// any note may be drawn, so now and then it is the right one. Gives false when there is nothing to
// pick.
bool ClumsyPlayer::PickWrongly(PlaytestScreen screen, Hands& hands) {
    if (screen == PlaytestScreen::MenuBoard) {
        std::vector<PlaytestButton> wanted = PlaytestView::WantedMenuButtons();
        std::vector<PlaytestButton> buttons = PlaytestView::MenuButtons();
        // The two lists are fetched separately, so wanted buttons are recognised by name.
        std::erase_if(buttons, [&wanted](const PlaytestButton& button) {
            return std::any_of(wanted.begin(), wanted.end(),
                               [&button](const PlaytestButton& good) { return good.name == button.name; });
        });
        if (buttons.empty())
            return false;
        hands.Tap(OneOf(buttons, _random).point);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    }
    if (screen == PlaytestScreen::CashBox) {
        std::vector<PlaytestNote> notes = PlaytestView::Notes();
        if (notes.empty())
            return false;
        hands.Tap(OneOf(notes, _random).point);
        hands.Wait(CarefulPlayer::ButtonSettleFrames);
        return true;
    }
    // In a level: a good that no box wants, tapped or carried to where a wanted one would go.
    std::vector<PlaytestGood> goods = PlaytestView::Goods();
    // Collected before the erase below, which removes just those goods that have a box.
    std::vector<Vector2> boxes;
    for (const PlaytestGood& good : goods)
        if (good.box)
            boxes.push_back(good.boxPoint);
    std::erase_if(goods, [](const PlaytestGood& good) { return good.box || !good.touchable; });
    if (goods.empty())
        return false;
    const PlaytestGood& good = OneOf(goods, _random);
    // In drag mode the unwanted good goes to the place of a random wanted one, or anywhere when no
    // good has a box.
    if (PlaytestView::IsTapMode())
        hands.Tap(good.point);
    else
        hands.Drag(good.point, boxes.empty() ? AnyPoint() : OneOf(boxes, _random), LevelStrategy::DragFrames,
                   LevelStrategy::DragHold);
    return true;
}

// On false the hands are untouched, which lets DoSlip chain calls with || until one button
// responds.
bool ClumsyPlayer::TapIfResponding(PlaytestScreen screen, std::string_view path, Hands& hands) {
    std::optional<PlaytestButton> button = PlaytestView::Button(screen, path);
    if (!button || !button->responds)
        return false;
    hands.Tap(button->point);
    hands.Wait(CarefulPlayer::ButtonSettleFrames);
    return true;
}
