/*
 * Decides on each look what a right-playing player does next, from the open screen alone. While
 * the hands are busy only the frame count moves on; otherwise the screen leads to a button press,
 * a pick on the menu board, a note of change or the level's strategy. Whatever is chosen, or
 * waited for, is also put into words in _trying. Nothing is retried in a loop: what does not
 * respond now is met again on a later look.
 */
#include "playtest/CarefulPlayer.h"

#include <algorithm>

#include "Items/Item.h"

void CarefulPlayer::Look(Hands& hands) {
    // Counted even while the hands are busy, because the ages of played goods are measured with
    // it.
    ++_frame;
    if (!hands.IsIdle())
        return;
    const PlaytestScreen screen = PlaytestView::OpenScreen();
    if (screen == PlaytestScreen::Advert) {
        _trying = "watch the advert to its end";
        return;
    }
    if (!PlaytestView::InputAccepted() && screen != PlaytestScreen::Loading) {
        _trying = "wait for the " + PlaytestView::ScreenName(screen) + " to take touches";
        return;
    }
    switch (screen) {
    case PlaytestScreen::Loading:
    case PlaytestScreen::Advert:
    case PlaytestScreen::Shop:
        _trying = "wait in the " + PlaytestView::ScreenName(screen);
        return;
    case PlaytestScreen::Options:
        TapButton(screen, {"Panel/Close"}, hands);
        return;
    case PlaytestScreen::Start:
        // The order of the paths is the order of preference: the offer is pressed only while the
        // start button does not respond.
        TapButton(screen, {"StartButtons/Start", "StartButtons/Offer"}, hands);
        return;
    case PlaytestScreen::MetaGame:
        TapButton(screen, {"Play"}, hands);
        return;
    case PlaytestScreen::WellDone:
        TapButton(screen, {"Next", "Reward/NoThanks", "Reward/OfferRoot/Offer"}, hands);
        return;
    case PlaytestScreen::Unlock:
        TapButton(screen, {"Reward/NoThanks", "Reward/OfferRoot/Offer"}, hands);
        return;
    case PlaytestScreen::MenuBoard: {
        _trying = "pick the wanted good on the menu board";
        std::vector<PlaytestButton> buttons = PlaytestView::WantedMenuButtons();
        auto pick = std::find_if(buttons.begin(), buttons.end(), [](const PlaytestButton& b) { return b.responds; });
        if (pick != buttons.end()) {
            hands.Tap(pick->point);
            hands.Wait(ButtonSettleFrames);
        }
        return;
    }
    case PlaytestScreen::CashBox:
        PayChange(hands);
        return;
    case PlaytestScreen::Level:
        PlayLevel(hands);
        return;
    }
}

// Called once per look, so change is paid note by note: 15 from notes of 20, 10 and 5 takes the
// 10, then the 5 once 5 is left. Among equal notes the first is kept.
std::optional<PlaytestNote> CarefulPlayer::NoteToPay(std::span<const PlaytestNote> notes, int changeLeft) {
    std::optional<PlaytestNote> best;
    for (const PlaytestNote& note : notes)
        if (note.value > 0 && note.value <= changeLeft && (!best || note.value > best->value))
            best = note;
    return best;
}

std::optional<PlaytestButton> CarefulPlayer::FirstResponding(PlaytestScreen screen,
                                                             std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths)
        if (std::optional<PlaytestButton> button = PlaytestView::Button(screen, path); button && button->responds)
            return button;
    return std::nullopt;
}

bool CarefulPlayer::TapButton(PlaytestScreen screen, std::initializer_list<std::string_view> paths, Hands& hands) {
    std::optional<PlaytestButton> button = FirstResponding(screen, paths);
    _trying = "press " + std::string(button ? button->name : *paths.begin()) + " on the " +
              PlaytestView::ScreenName(screen) + " screen";
    if (!button)
        return false;
    hands.Tap(button->point);
    hands.Wait(ButtonSettleFrames);
    return true;
}

void CarefulPlayer::PlayLevel(Hands& hands) {
    const std::string kind = PlaytestView::LevelName();
    // Strategy and played goods are renewed only when the kind changes. A kind without a strategy
    // is remembered too, so it is not asked for again on each look.
    if (kind != _strategyFor) {
        _strategyFor = kind;
        _strategy = LevelStrategy::For(kind);
        _played.clear();
    }
    if (!_strategy) {
        _trying = "play a level of kind " + kind + ", which has no strategy yet";
        return;
    }
    _trying = "play the wanted goods of the " + kind + " level";
    // A good played at frame 100 is forgotten at frame 191; if it is still wanted then, it is
    // played again.
    std::erase_if(_played, [this](const auto& entry) { return _frame - entry.second > PlayedGoodFrames; });
    std::vector<PlaytestGood> wanted = PlaytestView::WantedGoods();
    // Also drops goods without an item, which the loop below relies on when it reads their ids.
    std::erase_if(wanted,
                  [this](const PlaytestGood& good) { return !good.item || _played.contains(good.item->InstanceId()); });
    // The result is taken as the number of goods played from the front of the list, so a strategy
    // has to play them in order. The cap keeps the loop inside the list.
    const size_t played = std::min(_strategy->Play(wanted, PlaytestView::IsTapMode(), hands), wanted.size());
    for (size_t i = 0; i < played; ++i)
        _played[wanted[i].item->InstanceId()] = _frame;
}

void CarefulPlayer::PayChange(Hands& hands) {
    const int left = PlaytestView::ChangeLeft();
    _trying = "give " + std::to_string(left) + " in change";
    std::vector<PlaytestNote> notes = PlaytestView::Notes();
    if (std::optional<PlaytestNote> note = NoteToPay(notes, left)) {
        hands.Tap(note->point);
        hands.Wait(ButtonSettleFrames);
    }
}
