/*
 * Keeps a stack of back-button handlers and offers each press to them from the newest down, until
 * one answers with something other than PassThrough. Suppress just ends the press, while any other
 * answer also marks the entry as Hold, which makes it stop later presses without being called.
 * Handlers added or removed during a press are queued and applied after it.
 */
#include "Framework/BackButton/BackButtonController.h"

#include "Engine/Core/RunState.h"
#include "Engine/System/Log.h"
#include "Framework/BackButton/BackButtonPressedEventArgs.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace ZorvTools {

BackButtonController& BackButtonController::Instance() {
    static RunStatic<BackButtonController> instance;
    return *instance;
}

void BackButtonController::Add(IBackButtonHandler& handler) {
    // Changing _entities during a press would upset the loop's index and its reference to the
    // current entry. The entry is made right away, so its handle is taken while the handler is
    // still alive.
    if (_inProgress)
        _handlersToAdd.push_back(MakeEntry(handler));
    else
        Push(handler);
}

void BackButtonController::Remove(IBackButtonHandler& handler) {
    if (_inProgress)
        _handlersToRemove.push_back(&handler);
    else
        Pop(handler);
}

int BackButtonController::Count() const {
    return int(std::count_if(_entities.begin(), _entities.end(), [](const Entry& entry) { return entry.Lives(); }));
}

void BackButtonController::PropagateBackButtonPressed() {
    // A press raised from inside a handler is ignored.
    if (_inProgress)
        return;
    DropDead();
    _inProgress = true;
    // One object serves the whole press, so each handler receives it as the previous ones left it.
    BackButtonPressedEventArgs args;
    for (size_t i = _entities.size(); i-- > 0;) {
        Entry& entry = _entities[i];
        if (!entry.Lives())
            continue;
        if (entry.Status == BackButtonPressedEventResult::Hold)
            break;
        // An escaping exception would leave _inProgress set, and every later press would then be
        // ignored.
        try {
            entry.Handler->OnBackButtonPressed(args);
        } catch (const std::exception& error) {
            Log::Exception(error, "[BackButtonController] a back-button handler failed");
        } catch (...) {
            Log::Error("[BackButtonController] a back-button handler failed with an unknown error");
        }
        BackButtonPressedEventResult result = args.Result();
        if (result == BackButtonPressedEventResult::PassThrough)
            continue;
        if (result != BackButtonPressedEventResult::Suppress)
            entry.Status = BackButtonPressedEventResult::Hold;
        break;
    }
    _inProgress = false;
    ApplyQueued();
}

BackButtonController::Entry BackButtonController::MakeEntry(IBackButtonHandler& handler) {
    Entry entry{.Handler = &handler};
    // Only handlers that are also engine objects get a handle to tell whether they still live. The
    // entry holds a bare pointer, so other handlers must be removed before they are destroyed.
    if (const auto* object = dynamic_cast<const Object*>(&handler)) {
        entry.IsObject = true;
        entry.Life = object->Handle();
    }
    return entry;
}

void BackButtonController::Push(IBackButtonHandler& handler) {
    DropDead();
    _entities.push_back(MakeEntry(handler));
}

void BackButtonController::Pop(IBackButtonHandler& handler) {
    DropDead();
    auto top = std::find_if(_entities.rbegin(), _entities.rend(),
                            [&](const Entry& entry) { return entry.Handler == &handler; });
    // Only the newest entry of the handler goes: from A, B, A the last A is erased. The step by
    // one is needed because base() points one element past the reverse iterator's own.
    if (top != _entities.rend())
        _entities.erase(std::next(top).base());
}

void BackButtonController::DropDead() {
    std::erase_if(_entities, [](const Entry& entry) { return !entry.Lives(); });
}

void BackButtonController::ApplyQueued() {
    // Removals come before additions, so a handler that removes and re-adds itself during a press
    // ends on top with a new entry, no longer on Hold.
    std::vector<IBackButtonHandler*> removals = std::exchange(_handlersToRemove, {});
    std::vector<Entry> additions = std::exchange(_handlersToAdd, {});
    for (IBackButtonHandler* handler : removals)
        Pop(*handler);
    DropDead();
    for (Entry& entry : additions)
        if (entry.Lives())
            _entities.push_back(entry);
}

} // namespace ZorvTools
