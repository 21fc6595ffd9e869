/*
 * Advances the world's tweens and sequences once a frame, and lets callers end, restart, move and
 * nest them by key. RunPhase steps the root records; Render places a tween through its track, or a
 * sequence by seeking its children, which are rendered in turn at a time local to them. Records
 * live in reused slots, and a key finds one only while slot and serial both match. Callbacks may
 * re-enter the system, so a render remembers the record's version and stops once it changes.
 * Ending a record only marks it; the outermost Busy scope frees it through Collect.
 */
#include "Engine/Tween/TweenSystem.h"

#include "Engine/System/Log.h"

#include <cmath>
#include <limits>

namespace {

// Serials outlive worlds, so that a handle kept from an earlier world never finds a tween of a later one.
uint64_t nextSerial = 1;

// EndTime gives this for an endless loop, so clamping to it sets no upper bound on the time, and
// Complete can tell such loops apart with isfinite.
constexpr double Forever = std::numeric_limits<double>::infinity();

const char* HookName(TweenHook hook) {
    switch (hook) {
    case TweenHook::Start:
        return "start callback";
    case TweenHook::Update:
        return "update callback";
    case TweenHook::StepComplete:
        return "pass callback";
    case TweenHook::Complete:
        return "completion callback";
    case TweenHook::Kill:
        return "kill callback";
    }
    return "callback";
}

/// Where a tween is within its passes. The end of a pass belongs to that pass, so a tween that lands exactly on
/// a pass's end shows that pass's end value.
struct PassPosition {
    int pass = 0;
    double fraction = 0; ///< 0..1 of the pass, before the ease and before a yoyo's way back
};

// Endless loops have no last pass and get 0; Locate asks for it on their behalf only when the
// duration is zero.
int LastPass(const TweenRecord& record) {
    return record.loops > 0 ? record.loops - 1 : 0;
}

// Rounding up and subtracting one leaves a boundary in the earlier pass. With a duration of 2,
// played 4 gives pass 1 at fraction 1, and played 5 gives pass 2 at fraction 0.5.
PassPosition Locate(const TweenRecord& record, double played) {
    if (played <= 0)
        return {};
    if (record.duration <= 0)
        return {LastPass(record), 1};
    double pass = std::ceil(played / record.duration) - 1;
    if (record.loops >= 0 && pass >= record.loops)
        return {LastPass(record), 1};
    // An endless loop can outgrow int, and converting a double that is out of range is undefined.
    pass = std::min(pass, double(std::numeric_limits<int>::max() - 1));
    return {int(pass), std::min(1.0, (played - pass * record.duration) / record.duration)};
}

// Unlike Locate, this counts a pass as soon as its end is reached: with a duration of 2, played 4
// gives 2 completed passes while Locate still answers pass 1. With no duration, every loop counts
// at once, and an endless one counts as a single pass.
int CompletedPasses(const TweenRecord& record, double played) {
    if (played < 0)
        return 0;
    if (record.duration <= 0)
        return record.loops > 0 ? record.loops : 1;
    double passes = std::floor(played / record.duration);
    if (record.loops >= 0)
        passes = std::min(passes, double(record.loops));
    return int(std::min(passes, double(std::numeric_limits<int>::max())));
}

bool IsBackward(const TweenRecord& record, int pass) {
    return record.loopMode == LoopMode::Yoyo && pass % 2 == 1;
}

} // namespace

// While a tween system call is on the stack, an ended record keeps its storage: one of its callbacks may be the
// code that is running. The outermost call frees them on its way out.
class TweenSystem::Busy {
public:
    // Calls that may run callbacks or end records hold one of these on the stack; nested ones only
    // move the count.
    explicit Busy(TweenSystem& system) : _system(system) { ++_system._busy; }
    ~Busy() {
        if (--_system._busy == 0 && _system._needsCollect)
            _system.Collect();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TweenSystem& _system;
};

TweenSystem::~TweenSystem() = default;

TweenSystem* TweenSystem::Current() {
    return World::Exists() ? World::Current().GetSystem<TweenSystem>() : nullptr;
}

TweenSystem& TweenSystem::Require() {
    World& world = World::Current();
    if (TweenSystem* system = world.GetSystem<TweenSystem>())
        return *system;
    auto system = std::make_unique<TweenSystem>();
    // Taken before the move: ownership passes to the world, but the object keeps its address.
    TweenSystem& added = *system;
    world.AddSystem(std::move(system));
    return added;
}

// The new serial makes the slot live and cuts off keys to its earlier users. The frame number
// keeps RunPhase from playing the record in the frame that made it.
TweenRecord& TweenSystem::NewRecord() {
    uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = uint32_t(_records.size());
        _records.emplace_back();
        // The free list can then take every slot without growing in a later frame.
        _free.reserve(_records.size());
    }
    TweenRecord& record = _records[slot];
    record.slot = slot;
    record.serial = nextSerial++;
    record.createdFrame = World::Exists() ? World::Current().Frame() : 0;
    return record;
}

TweenKey TweenSystem::AddTween(std::unique_ptr<TweenTrack> track, float seconds, const Object* target) {
    TweenRecord& record = NewRecord();
    record.track = std::move(track);
    // Negative and NaN lengths become 0; such a tween reaches its end as soon as its delay is
    // over.
    record.duration = seconds > 0 ? seconds : 0;
    if (target) {
        record.target = target->Handle();
        record.targetObject = target;
    }
    _roots.push_back(record.slot);
    return {record.slot, record.serial};
}

TweenKey TweenSystem::AddSequence() {
    TweenRecord& record = NewRecord();
    record.isSequence = true;
    // Records default to OutQuad, which would bend the timeline; Linear lets the children run at
    // their own pace.
    record.ease = Ease::Linear;
    _roots.push_back(record.slot);
    return {record.slot, record.serial};
}

TweenRecord* TweenSystem::Find(TweenKey key) {
    if (key.serial == 0 || key.slot >= _records.size())
        return nullptr;
    TweenRecord& record = _records[key.slot];
    // A killed record may still hold its storage and serial until Collect runs, so the flag has to
    // be tested as well.
    return record.serial == key.serial && !record.killed ? &record : nullptr;
}

const TweenRecord* TweenSystem::Find(TweenKey key) const {
    return const_cast<TweenSystem*>(this)->Find(key);
}

// Gives nullptr for a callback item and for a child that has ended; ended children stay listed in
// items.
TweenRecord* TweenSystem::Child(const TweenRecord::Item& item) {
    return item.call ? nullptr : Find(item.child);
}

// The time at which the record completes. With a delay of 0.5, a duration of 2 and 3 loops it is
// 6.5; an endless loop without duration ends right after its delay.
double TweenSystem::EndTime(const TweenRecord& record) const {
    if (record.loops < 0)
        return record.duration > 0 ? Forever : record.delay;
    return record.delay + record.duration * record.loops;
}

// Always counts at least one pass, so it stays finite where EndTime may not: an endless loop with
// a delay of 0.5 and a duration of 2 has length 2.5. Timelines are sized with this.
double TweenSystem::Length(const TweenRecord& record) const {
    return record.delay + record.duration * std::max(1, record.loops);
}

// Climbs from record through its parents, so a record also contains itself.
bool TweenSystem::Contains(const TweenRecord& sequence, const TweenRecord& record) const {
    for (const TweenRecord* at = &record; at; at = IsRoot(*at) ? nullptr : &_records[at->parent])
        if (at == &sequence)
            return true;
    return false;
}

bool TweenSystem::TargetAlive(const TweenRecord& record) const {
    return record.target == ObjectHandle{} || record.target.IsAlive();
}

// Has to follow anything that can run outside code. A changed version means another call has taken
// the record over; a lost target ends the record here, without its kill callbacks.
bool TweenSystem::StillGoing(TweenRecord& record, uint32_t version) {
    if (record.killed || record.version != version)
        return false;
    if (!TargetAlive(record)) {
        End(record, false);
        return false;
    }
    return true;
}

void TweenSystem::RunPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens || _roots.empty())
        return;
    const World& world = World::Current();
    const uint64_t frame = world.Frame();
    const double scaled = world.DeltaTime();
    const double unscaled = world.UnscaledDeltaTime();
    Busy busy(*this);
    // Tweens made during this pass are not played until the next frame, so the count is fixed here.
    const size_t count = _roots.size();
    for (size_t i = 0; i < count; ++i) {
        TweenRecord& record = _records[_roots[i]];
        // Records that were ended or put into a sequence stay in _roots until the next collection,
        // so they are passed over here.
        if (record.serial == 0 || record.killed || !IsRoot(record) || record.paused || record.createdFrame >= frame)
            continue;
        const double delta = record.unscaled ? unscaled : scaled;
        // With no time passing, a started tween has nothing new to show, but one that has not
        // started still gets its first render.
        if (delta <= 0 && record.started)
            continue;
        // Only roots are ended on completion. Completed children stay alive, so that their
        // sequence can loop or move back over them.
        if (Render(record, record.time + delta, true) && record.completed)
            End(record, true);
    }
}

bool TweenSystem::Render(TweenRecord& record, double time, bool callbacks) {
    return record.isSequence ? RenderSequence(record, time, callbacks) : RenderTween(record, time, callbacks);
}

// A custom curve wins over the named ease. If it throws, it is dropped, and this call and later
// ones use the named ease instead of logging again each frame.
float TweenSystem::Shape(TweenRecord& record, double progress) {
    if (record.curve) {
        try {
            return record.curve(float(progress));
        } catch (const std::exception& error) {
            Log::Exception(error, Describe(record, "ease curve"));
            record.curve = nullptr;
        }
    }
    return EaseValue(record.ease, float(progress), record.overshoot);
}

// A failure here or in ApplyPass ends the tween without kill callbacks; false tells the caller to
// stop touching it.
bool TweenSystem::Begin(TweenRecord& record) {
    try {
        record.track->Begin(record.relative);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, Describe(record, "start value"));
        End(record, false);
        return false;
    }
}

// A backward pass is mirrored before the ease: fraction 0.25 of a yoyo's second pass is shaped as
// 0.75. The track hears of the pass number only for Incremental loops.
bool TweenSystem::ApplyPass(TweenRecord& record, int pass, double fraction) {
    const bool backward = IsBackward(record, pass);
    const float shaped = Shape(record, backward ? 1 - fraction : fraction);
    const int passes = record.loopMode == LoopMode::Incremental ? pass : 0;
    try {
        record.track->Apply(shaped, passes, backward);
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error, Describe(record, "value"));
        End(record, false);
        return false;
    }
}

bool TweenSystem::Apply(TweenRecord& record, double played) {
    PassPosition position = Locate(record, played);
    return ApplyPass(record, position.pass, position.fraction);
}

// Each step that can call out checks whether the record was overtaken meanwhile (killed, restarted, moved or
// left without its target) and then stops at once: whoever overtook it has already set it where it belongs.
bool TweenSystem::RenderTween(TweenRecord& record, double time, bool callbacks) {
    // Raising the version also stops a render of the same record further up the stack, at its next
    // StillGoing check.
    const uint32_t version = ++record.version;
    if (!StillGoing(record, version))
        return false;
    const double end = EndTime(record);
    time = std::clamp(time, 0.0, end);
    const double from = record.time;
    const bool wasStarted = record.started;
    record.time = time;
    if (time < record.delay) {
        record.completed = false;
        // Moving back into the delay from a pass must show the start value again; a tween that was
        // still waiting has nothing to undo.
        return !wasStarted || from < record.delay || Apply(record, 0);
    }
    if (!wasStarted) {
        // Set before Begin and the start callback, so that a callback that moves this tween does
        // not begin it a second time.
        record.started = true;
        if (!Begin(record) || !Fire(record, TweenHook::Start, version))
            return false;
    }
    const double played = time - record.delay;
    if (!Apply(record, played))
        return false;
    if (!callbacks) {
        // A silent move clears completed but does not set it, so a tween placed exactly at its end
        // still fires its completion callback in the next frame that plays it.
        if (time < end)
            record.completed = false;
        return true;
    }
    if (!Fire(record, TweenHook::Update, version))
        return false;
    // One step can finish several passes: with a duration of 1, going from 0.9 to 2.1 fires the
    // pass callback twice. A tween without length starts and ends at the same time, hence the
    // second test.
    if (time > from || !wasStarted) {
        const int before = wasStarted ? CompletedPasses(record, from - record.delay) : 0;
        const int after = CompletedPasses(record, played);
        for (int pass = before; pass < after; ++pass)
            if (!Fire(record, TweenHook::StepComplete, version))
                return false;
    }
    if (time < end) {
        record.completed = false;
    } else if (!record.completed) {
        record.completed = true;
        if (!Fire(record, TweenHook::Complete, version))
            return false;
    }
    return true;
}

// Turns a place in a pass into seconds on the timeline. The sequence's own ease acts here, so it
// speeds up or slows down the children as a group.
double TweenSystem::PassTime(TweenRecord& sequence, int pass, double fraction) {
    const bool backward = IsBackward(sequence, pass);
    return double(Shape(sequence, backward ? 1 - fraction : fraction)) * sequence.duration;
}

bool TweenSystem::RenderSequence(TweenRecord& sequence, double time, bool callbacks) {
    const uint32_t version = ++sequence.version;
    if (!StillGoing(sequence, version))
        return false;
    const double end = EndTime(sequence);
    time = std::clamp(time, 0.0, end);
    const double from = sequence.time;
    const bool wasStarted = sequence.started;
    sequence.time = time;
    if (time < sequence.delay) {
        sequence.completed = false;
        if (!wasStarted || from < sequence.delay)
            return true;
        sequence.pass = 0;
        if (!SeekChildren(sequence, 0, false, version))
            return false;
        // SeekChildren clears this flag, so it is set again afterwards; otherwise a callback at 0
        // would be missed when the sequence plays anew.
        sequence.atPassStart = true;
        return true;
    }
    if (!wasStarted) {
        sequence.started = true;
        sequence.pass = 0;
        sequence.cursor = 0;
        sequence.atPassStart = true;
        if (!Fire(sequence, TweenHook::Start, version))
            return false;
    }
    const double played = time - sequence.delay;
    const PassPosition position = Locate(sequence, played);
    // A silent move, or one back in time, jumps straight to the wanted pass without playing those
    // in between.
    if (!callbacks || time < from) {
        sequence.pass = position.pass;
        if (!SeekChildren(sequence, PassTime(sequence, position.pass, position.fraction), false, version))
            return false;
        sequence.atPassStart = played <= 0;
        if (time < end)
            sequence.completed = false;
        return true;
    }
    // Plays each unfinished pass to its end, so that a long frame skips no callback. With a
    // duration of 1, going from pass 0 to played 2.5 finishes passes 0 and 1, then seeks to 0.5 in
    // pass 2.
    while (sequence.pass < position.pass) {
        const double passEnd = IsBackward(sequence, sequence.pass) ? 0 : sequence.duration;
        if (!SeekChildren(sequence, passEnd, true, version) || !Fire(sequence, TweenHook::StepComplete, version))
            return false;
        ++sequence.pass;
        // A yoyo's next pass begins where this one ended; any other goes back to the start values first.
        if (sequence.loopMode != LoopMode::Yoyo && !SeekChildren(sequence, 0, false, version))
            return false;
        sequence.atPassStart = !IsBackward(sequence, sequence.pass);
    }
    if (!SeekChildren(sequence, PassTime(sequence, position.pass, position.fraction), true, version) ||
        !Fire(sequence, TweenHook::Update, version))
        return false;
    if (time < end) {
        sequence.completed = false;
    } else if (!sequence.completed) {
        sequence.completed = true;
        // The loop above stops short of the last pass, because Locate keeps the end inside it, so
        // that pass is reported here.
        if (!Fire(sequence, TweenHook::StepComplete, version) || !Fire(sequence, TweenHook::Complete, version))
            return false;
    }
    return true;
}

// Sets every child to where the sequence's pass time `to` puts it: going forward in timeline order, with the
// callbacks passed on the way; going back in reverse order and silently, so the earliest start values show last.
// Items are read by index and copied before any call out, since a callback may add to this very sequence.
bool TweenSystem::SeekChildren(TweenRecord& sequence, double to, bool callbacks, uint32_t version) {
    const double from = sequence.cursor;
    // Stored before anything is called: if a callback moves the sequence, the cursor it leaves
    // must not be overwritten.
    sequence.cursor = to;
    if (to >= from) {
        // Callbacks run when their start is after from and up to to, so one lying on a frame's
        // boundary runs once: going from 1 to 2 runs the one at 2, not the one at 1. At a pass
        // start, from itself is included.
        const bool includeFrom = sequence.atPassStart;
        sequence.atPassStart = false;
        for (size_t i = 0; i < sequence.items.size(); ++i) {
            const TweenRecord::Item& item = sequence.items[i];
            const double start = item.start;
            if (item.call) {
                if (!callbacks || start > to || start < from || (start == from && !includeFrom))
                    continue;
                // The function lives on the heap, so this reference holds even if the callback
                // adds an item and the vector moves its elements; item itself must not be used
                // after the call.
                const std::function<void()>& call = *item.call;
                Invoke(sequence, "sequence callback", call);
                if (!StillGoing(sequence, version))
                    return false;
                continue;
            }
            TweenRecord* child = Child(item);
            if (!child)
                continue;
            // A child starting at 2 with length 3 gets local time 0 when to is 1, 2 when to is 4,
            // and 3 when to is 9.
            const double local = std::clamp(to - start, 0.0, Length(*child));
            // A child already in place is skipped, except one that has just been reached and not
            // started: its local time is still 0, but it has to begin.
            if (local == child->time && (child->started || to < start))
                continue;
            // The result is ignored on purpose: a child that fails ends alone, and only the state
            // of the sequence decides whether to go on.
            Render(*child, local, callbacks);
            if (!StillGoing(sequence, version))
                return false;
        }
        return true;
    }
    for (size_t i = sequence.items.size(); i-- > 0;) {
        if (i >= sequence.items.size())
            continue;
        const TweenRecord::Item& item = sequence.items[i];
        TweenRecord* child = Child(item);
        // A child that has not started has changed nothing, so there is nothing to take back.
        if (!child || !child->started)
            continue;
        const double local = std::clamp(to - item.start, 0.0, Length(*child));
        if (local == child->time)
            continue;
        Render(*child, local, false);
        if (!StillGoing(sequence, version))
            return false;
    }
    return true;
}

// A throwing callback is logged and the tween plays on, unlike a throwing track, which ends it.
void TweenSystem::Invoke(TweenRecord& record, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Exception(error, Describe(record, what));
    }
}

// Listeners added by a callback wait for the next time; the list may grow meanwhile, but each listener stays put.
bool TweenSystem::Fire(TweenRecord& record, TweenHook hook, uint32_t version) {
    const size_t count = record.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenRecord::Listener& listener = *record.listeners[i];
        if (listener.hook != hook)
            continue;
        Invoke(record, HookName(hook), listener.call);
        if (!StillGoing(record, version))
            return false;
    }
    return true;
}

// The record is already marked as killed here, so Fire would stop after its first listener; this
// runs every kill listener.
void TweenSystem::FireKill(TweenRecord& record) {
    const size_t count = record.listeners.size();
    for (size_t i = 0; i < count; ++i) {
        const TweenRecord::Listener& listener = *record.listeners[i];
        if (listener.hook == TweenHook::Kill)
            Invoke(record, HookName(TweenHook::Kill), listener.call);
    }
}

// A child without a target is described by the nearest sequence above it that has one. The raw
// object pointer is read only after the handle says it is alive.
std::string TweenSystem::Describe(const TweenRecord& record, const char* what) const {
    const TweenRecord* owner = &record;
    while (owner->target == ObjectHandle{} && !IsRoot(*owner))
        owner = &_records[owner->parent];
    const Object* target = owner->target.IsAlive() ? owner->targetObject : nullptr;
    if (auto* component = dynamic_cast<const Component*>(target))
        return fmt::format("{} of a tween on {} on {}", what, component->Type().name, component->Owner().Path());
    if (auto* object = dynamic_cast<const SceneObject*>(target))
        return fmt::format("{} of a tween on {}", what, object->Path());
    if (target)
        return fmt::format("{} of a tween on a {}", what, TypeName(typeid(*target)));
    if (!record.idText.empty())
        return fmt::format("{} of the tween {}", what, record.idText);
    return fmt::format("{} of a tween", what);
}

// Marking comes first, so a kill callback that ends the same record again returns at once.
// Children end without their kill callbacks, and storage is left for Collect.
void TweenSystem::End(TweenRecord& record, bool callKill) {
    if (record.killed)
        return;
    record.killed = true;
    ++record.version;
    _needsCollect = true;
    for (size_t i = 0; i < record.items.size(); ++i)
        if (TweenRecord* child = Child(record.items[i]))
            End(*child, false);
    if (callKill)
        FireKill(record);
}

void TweenSystem::Complete(TweenRecord& record) {
    double end = EndTime(record);
    if (std::isfinite(end)) {
        if (Render(record, end, true) && record.completed)
            End(record, true);
        return;
    }
    // An endless loop ends at the end of the pass it is in.
    const double played = std::max(0.0, record.time - record.delay);
    // An infinite end implies a duration above 0, so the division holds. With a duration of 2 and
    // played 5 this gives 3 passes, an end at 6; an untouched loop gets one whole pass.
    const double passes = std::max(1.0, std::ceil(played / record.duration));
    if (!Render(record, record.delay + passes * record.duration, true))
        return;
    // Read after Render, which raises the version; an earlier copy would make Fire stop after its
    // first listener.
    const uint32_t version = record.version;
    record.completed = true;
    if (Fire(record, TweenHook::Complete, version))
        End(record, true);
}

void TweenSystem::Collect() {
    if (_collecting)
        return;
    _collecting = true;
    // Keeps the count above 0, so that tween calls made by destructors below do not start a
    // collection of their own.
    ++_busy;
    while (_needsCollect) {
        // Cleared before the sweep: if a destructor ends more records, the flag is set again and
        // the loop takes another round.
        _needsCollect = false;
        // The clock's list goes first, so that a slot freed below and reused at once is never listed twice.
        std::erase_if(_roots, [&](uint32_t slot) {
            const TweenRecord& record = _records[slot];
            return record.serial == 0 || record.killed || !IsRoot(record);
        });
        for (size_t slot = 0; slot < _records.size(); ++slot) {
            TweenRecord& record = _records[slot];
            if (record.serial == 0 || !record.killed)
                continue;
            // Callbacks' captures are destroyed only after the slot is clean; their destructors may make tweens.
            TweenRecord doomed = std::move(record);
            // A move leaves plain fields such as serial and killed as they were, so the slot is
            // reset explicitly; serial 0 marks it free.
            record = TweenRecord{};
            record.slot = uint32_t(slot);
            _free.push_back(uint32_t(slot));
        }
    }
    --_busy;
    _collecting = false;
}

// Ends everything without kill callbacks. As none run, no record can be added during the loop and
// iterating the deque directly works.
void TweenSystem::OnQuit() {
    Busy busy(*this);
    for (TweenRecord& record : _records)
        if (record.serial != 0 && !record.killed)
            End(record, false);
}

void TweenSystem::Kill(TweenKey key, bool complete) {
    Busy busy(*this);
    TweenRecord* record = Find(key);
    if (!record)
        return;
    if (!complete) {
        End(*record, true);
    } else if (!IsRoot(*record)) {
        Log::Error("a tween inside a sequence cannot be completed alone; complete the sequence");
    } else {
        Complete(*record);
    }
}

// Puts the start values back and plays from time 0, or from the end of the delay. The started flag
// stays set, so start values are not read again and the start callback does not repeat.
void TweenSystem::Restart(TweenKey key, bool includeDelay) {
    Busy busy(*this);
    TweenRecord* record = Find(key);
    if (!record)
        return;
    if (!IsRoot(*record)) {
        Log::Error("a tween inside a sequence cannot be restarted alone; restart the sequence");
        return;
    }
    if (record->started && !Render(*record, 0, false) && record->killed)
        return;
    // Also needed when nothing was rendered above: a render still on the stack must not carry on
    // with its old time.
    ++record->version;
    record->time = includeDelay ? 0 : record->delay;
    record->completed = false;
    record->paused = false;
    record->pass = 0;
    record->atPassStart = true;
}

void TweenSystem::Rewind(TweenKey key) {
    Busy busy(*this);
    TweenRecord* record = Find(key);
    if (!record)
        return;
    if (!IsRoot(*record)) {
        Log::Error("a tween inside a sequence cannot be rewound alone; rewind the sequence");
        return;
    }
    // Restart clears the pause, so the pause is set after it; the record is looked up again
    // because the restart may have ended it.
    Restart(key, true);
    if ((record = Find(key)))
        record->paused = true;
}

void TweenSystem::Goto(TweenKey key, double seconds) {
    Busy busy(*this);
    TweenRecord* record = Find(key);
    if (!record)
        return;
    if (!IsRoot(*record)) {
        Log::Error("a tween inside a sequence cannot be moved alone; move the sequence");
        return;
    }
    // The seconds count from the end of the delay. The move is silent, except that a tween not yet
    // started begins and fires its start callback.
    Render(*record, record->delay + std::max(0.0, seconds), false);
}

void TweenSystem::SetPaused(TweenKey key, bool paused) {
    TweenRecord* record = Find(key);
    if (!record)
        return;
    if (!IsRoot(*record)) {
        Log::Error("a tween inside a sequence cannot be paused or played alone; control the sequence");
        return;
    }
    record->paused = paused;
}

bool TweenSystem::IsPlaying(TweenKey key) const {
    const TweenRecord* record = Find(key);
    for (const TweenRecord* at = record; at; at = IsRoot(*at) ? nullptr : &_records[at->parent])
        if (at->paused || at->killed)
            return false;
    return record != nullptr;
}

// Durations only grow: a child at 2 with length 3 makes its parent at least 5 long, and a shorter
// child later leaves that as it is. Each parent's new length is then carried to the sequence above
// it.
void TweenSystem::TimingChanged(TweenKey key) {
    const TweenRecord* record = Find(key);
    while (record && !IsRoot(*record)) {
        TweenRecord& parent = _records[record->parent];
        for (const TweenRecord::Item& item : parent.items)
            if (!item.call && item.child == TweenKey{record->slot, record->serial})
                parent.duration = std::max(parent.duration, item.start + Length(*record));
        record = &parent;
    }
}

namespace {

// Searching for the upper bound places an item after those with the same start, so ties keep the
// order in which they were added.
void InsertByStart(std::vector<TweenRecord::Item>& items, TweenRecord::Item item) {
    auto place = std::upper_bound(items.begin(), items.end(), item.start,
                                  [](double start, const TweenRecord::Item& other) { return start < other.start; });
    items.insert(place, std::move(item));
}

} // namespace

bool TweenSystem::Insert(TweenKey sequenceKey, TweenKey itemKey, double seconds) {
    TweenRecord* sequence = Find(sequenceKey);
    TweenRecord* item = Find(itemKey);
    if (!sequence || !item || !sequence->isSequence)
        return false;
    // Without this test the parent links could form a ring, and the loops that climb them would
    // not end.
    if (Contains(*item, *sequence)) {
        Log::Error("a sequence cannot hold itself or a sequence that holds it");
        return false;
    }
    if (!IsRoot(*item)) {
        Log::Error("a tween can be in one sequence only");
        return false;
    }
    if (item->loops < 0) {
        Log::Warning("an endless loop inside a sequence plays once");
        item->loops = 1;
    }
    seconds = std::max(0.0, seconds);
    // From here on the clock skips the item, and only its sequence moves it; the next collection
    // takes its slot out of _roots.
    item->parent = sequence->slot;
    item->time = 0;
    item->completed = false;
    // A pause has to be lifted now, since SetPaused refuses anything inside a sequence.
    item->paused = false;
    _needsCollect = true;
    InsertByStart(sequence->items, {seconds, itemKey, nullptr});
    sequence->lastAddedStart = seconds;
    sequence->duration = std::max(sequence->duration, seconds + Length(*item));
    TimingChanged(sequenceKey);
    return true;
}

bool TweenSystem::InsertCallback(TweenKey sequenceKey, double seconds, std::function<void()> callback) {
    TweenRecord* sequence = Find(sequenceKey);
    if (!sequence || !sequence->isSequence || !callback)
        return false;
    seconds = std::max(0.0, seconds);
    InsertByStart(sequence->items, {seconds, {}, std::make_unique<std::function<void()>>(std::move(callback))});
    sequence->duration = std::max(sequence->duration, seconds);
    TimingChanged(sequenceKey);
    return true;
}

void TweenSystem::AddInterval(TweenKey sequenceKey, double seconds, bool atFront) {
    TweenRecord* sequence = Find(sequenceKey);
    // Written this way round so that NaN is refused too.
    if (!sequence || !sequence->isSequence || !(seconds > 0))
        return;
    if (atFront) {
        // Shifting every item by the same amount keeps them sorted: starts 0 and 1 in a duration
        // of 2 become 0.5 and 1.5 in 2.5 after adding 0.5.
        for (TweenRecord::Item& item : sequence->items)
            item.start += seconds;
        sequence->lastAddedStart += seconds;
    }
    sequence->duration += seconds;
    TimingChanged(sequenceKey);
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    Busy busy(*this);
    // Tweens made by callbacks during this sweep are new work, not what the caller meant to end.
    const uint64_t newer = nextSerial;
    int count = 0;
    // Callbacks can add records, which invalidates a deque's iterators but not references to its
    // elements, hence the index.
    for (size_t slot = 0; slot < _records.size(); ++slot) {
        TweenRecord& record = _records[slot];
        if (record.serial == 0 || record.serial >= newer || record.killed || !match(record))
            continue;
        ++count;
        // A child cannot be completed alone, so it is only ended, even when completion was asked
        // for.
        if (complete && IsRoot(record))
            Complete(record);
        else
            End(record, true);
    }
    return count;
}

int TweenSystem::Kill(const Object* targetOrId, bool complete) {
    if (!targetOrId)
        return 0;
    const ObjectHandle handle = targetOrId->Handle();
    return KillWhere([&](const TweenRecord& record) { return record.target == handle || record.idObject == handle; },
                     complete);
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    // Records without a text id hold an empty one, so an empty id would match all of them.
    if (id.empty())
        return 0;
    return KillWhere([&](const TweenRecord& record) { return record.idText == id; }, complete);
}

int TweenSystem::KillAll(bool complete) {
    // Only roots are matched and counted; their children end along with them, without kill
    // callbacks.
    return KillWhere([&](const TweenRecord& record) { return IsRoot(record); }, complete);
}

// Paused tweens, and those still in their delay, count as well.
bool TweenSystem::IsTweening(const Object* targetOrId) const {
    if (!targetOrId)
        return false;
    const ObjectHandle handle = targetOrId->Handle();
    for (const TweenRecord& record : _records)
        if (record.serial != 0 && !record.killed && (record.target == handle || record.idObject == handle))
            return true;
    return false;
}

bool TweenSystem::IsTweening(std::string_view id) const {
    for (const TweenRecord& record : _records)
        if (record.serial != 0 && !record.killed && !id.empty() && record.idText == id)
            return true;
    return false;
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    for (const TweenRecord& record : _records)
        count += record.serial != 0 && !record.killed;
    return count;
}
