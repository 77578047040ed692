#pragma once

namespace app {

// The drag games' forgiveness: a wrong drop is refused once, and the drop after a refused one is accepted
// whatever it is. A right drop, or a forced one, re-arms the refusal. One instance per scope of the rule
// (a whole game, or one item, as each game has it).
class DropLeniency {
public:
    enum class Verdict { Accepted, Refused, Forced };

    // `isRight`: the drop is where it belongs.
    Verdict Judge(bool isRight) {
        if (isRight) {
            refusedBefore_ = false;
            return Verdict::Accepted;
        }
        if (refusedBefore_) {
            refusedBefore_ = false;
            return Verdict::Forced;
        }
        refusedBefore_ = true;
        return Verdict::Refused;
    }

    // A forced acceptance that could not be carried out (nowhere to put the item) counts as refused and keeps
    // the next drop forced.
    void KeepForced() { refusedBefore_ = true; }

    bool NextIsForced() const { return refusedBefore_; }
    void Reset() { refusedBefore_ = false; }

private:
    bool refusedBefore_ = false;
};

}  // namespace app
