#pragma once

#include "Engine/Scene/World.h"
#include "Engine/Tween/TweenRecord.h"

#include <deque>
#include <string_view>

/// Plays every tween and sequence of the world in the tweens phase of each frame. It is added to the world when
/// the first tween is made. Tweens run whether their target is active or not, and end silently when it is gone.
/// A frame in which no tween is made allocates nothing here.
class TweenSystem final : public WorldSystem {
public:
    TweenSystem() = default;
    ~TweenSystem() override;

    /// The current world's tween system, or nullptr when there is no world or no tween was made in it yet.
    static TweenSystem* Current();
    /// The current world's tween system, added on first use.
    static TweenSystem& Require();

    void RunPhase(FramePhase phase) override;
    void OnQuit() override;

    /// A tween that drives track over seconds, playing from the next frame.
    TweenKey AddTween(std::unique_ptr<TweenTrack> track, float seconds, const Object* target = nullptr);
    /// An empty sequence, playing from the next frame.
    TweenKey AddSequence();

    /// The record of a tween that has not ended, or nullptr.
    TweenRecord* Find(TweenKey key);
    const TweenRecord* Find(TweenKey key) const;

    void Kill(TweenKey key, bool complete);
    void Restart(TweenKey key, bool includeDelay);
    void Rewind(TweenKey key);
    void Goto(TweenKey key, double seconds);
    void SetPaused(TweenKey key, bool paused);
    /// After a tween's delay or loops changed: sequences that hold it grow to fit.
    void TimingChanged(TweenKey key);
    /// Active, unpaused, and every sequence holding it unpaused.
    bool IsPlaying(TweenKey key) const;

    /// Puts item on a sequence's timeline at seconds; false (with an error logged) if it cannot go there.
    bool Insert(TweenKey sequence, TweenKey item, double seconds);
    bool InsertCallback(TweenKey sequence, double seconds, std::function<void()> callback);
    /// Adds seconds of waiting at the front (moving everything later) or at the end.
    void AddInterval(TweenKey sequence, double seconds, bool atFront);

    /// Kills the tweens and sequences whose target or object id is this object, or whose text id is this;
    /// complete first jumps each to its end. Tweens inside a sequence stop playing. Returns how many.
    int Kill(const Object* targetOrId, bool complete);
    int Kill(std::string_view id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* targetOrId) const;
    bool IsTweening(std::string_view id) const;
    /// Tweens and sequences that have not ended, those inside sequences included.
    size_t ActiveCount() const;

private:
    class Busy;

    TweenRecord& NewRecord();
    TweenRecord* Child(const TweenRecord::Item& item);
    double EndTime(const TweenRecord& record) const;
    double Length(const TweenRecord& record) const;
    bool IsRoot(const TweenRecord& record) const { return record.parent == TweenRecord::NoParent; }
    bool Contains(const TweenRecord& sequence, const TweenRecord& record) const;
    bool TargetAlive(const TweenRecord& record) const;
    bool StillGoing(TweenRecord& record, uint32_t version);

    bool Render(TweenRecord& record, double time, bool callbacks);
    bool RenderTween(TweenRecord& record, double time, bool callbacks);
    bool RenderSequence(TweenRecord& record, double time, bool callbacks);
    bool SeekChildren(TweenRecord& sequence, double to, bool callbacks, uint32_t version);
    bool Apply(TweenRecord& record, double played);
    bool ApplyPass(TweenRecord& record, int pass, double fraction);
    bool Begin(TweenRecord& record);
    float Shape(TweenRecord& record, double progress);
    double PassTime(TweenRecord& sequence, int pass, double fraction);

    bool Fire(TweenRecord& record, TweenHook hook, uint32_t version);
    void FireKill(TweenRecord& record);
    void Invoke(TweenRecord& record, const char* what, const std::function<void()>& call);
    std::string Describe(const TweenRecord& record, const char* what) const;

    void Complete(TweenRecord& record);
    void End(TweenRecord& record, bool callKill);
    void Collect();
    template <class Match>
    int KillWhere(Match match, bool complete);

    std::deque<TweenRecord> _records; ///< a deque, so that records stay put while callbacks make more
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _roots; ///< slots of tweens that play on the world's clock, in the order made
    int _busy = 0; ///< while above 0 an ended record keeps its storage, since a callback of it may be running
    bool _collecting = false;
    bool _needsCollect = false; ///< records ended or left the world's clock since the last collection
};
