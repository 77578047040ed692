/*
 * Chooses a greeting character, shows the bathed character of the same type and plays its
 * animations one request at a time. Awake freezes everyone and makes the first choice.
 * ActiveMainChar(true) then turns that choice into the bathed character, so it must run before the
 * methods that animate the bathed rig, which throw std::logic_error without one. Their animations
 * all start in Request, where one shared cancellation source lets a new request end the wait of
 * the one before.
 */
#include "MiniGames/Bath/Char.h"

#include <stdexcept>

#include "engine/anim/WaitForCompletion.h"
#include "engine/tasks/OperationCanceled.h"

namespace app::bath {

void Char::Awake() {
    SetTimeScale(false);
    for (auto* g : greetingsChars) {
        selections_.push_back(g->OnCharacterSelected.Subscribe(
            [this](GreetingsChar& c, BathCharacterType t) { HandleCharacterSelection(c, t); }));
    }
    BathCharacterType inAdvance = isMultipleCharacters ? BathCharacterType::Squirrel : BathCharacterType::Pomsy;
    for (auto* g : greetingsChars) {
        if (g->CharacterType() != inAdvance) continue;
        // Set directly instead of through HandleCharacterSelection, as there is no earlier choice
        // to deselect.
        _selectedGreetingsCharacter = g;
        g->Activate();
        break;
    }
}

void Char::OnDestroy() {
    selections_.clear();
    // This also marks the running request's own source as cancelled, which is why Request checks
    // for destruction before it reports itself as superseded.
    if (_animationCancellationToken) _animationCancellationToken->Cancel();
}

void Char::HandleCharacterSelection(GreetingsChar& character, BathCharacterType) {
    if (_selectedGreetingsCharacter) _selectedGreetingsCharacter->Deselect();
    _selectedGreetingsCharacter = &character;
}

BathCharacterType Char::SelectedCharacterType() const { return RequireSelected().CharacterType(); }

const MainChar& Char::RequireSelected() const {
    if (!_selectedMainChar) throw std::logic_error("The bath scene shows no bathed character of the chosen kind");
    return *_selectedMainChar;
}

// Passing false brings the greeting row back and hides the meshes but keeps _selectedMainChar, so
// the play methods still find a character. Passing true looks the character up afresh; if no entry
// has the chosen type, the pointer stays null and RequireSelected throws later. The pointer aims
// into skeletonAnimationMainChars, so that vector must not grow or be reordered afterwards.
void Char::ActiveMainChar(bool active) {
    for (auto* g : greetingsChars) g->GetGameObject().SetActive(!active);
    for (const auto& m : skeletonAnimationMainChars)
        if (m.meshRenderer) m.meshRenderer->SetActive(false);
    if (!active) return;
    _selectedMainChar = nullptr;
    if (_selectedGreetingsCharacter) {
        for (const auto& m : skeletonAnimationMainChars) {
            if (m.characterType != _selectedGreetingsCharacter->CharacterType()) continue;
            _selectedMainChar = &m;
            break;
        }
    }
    if (_selectedMainChar && _selectedMainChar->meshRenderer) _selectedMainChar->meshRenderer->SetActive(true);
    for (const auto& m : skeletonAnimationMainChars)
        if (&m != _selectedMainChar && m.skeletonAnimation) m.skeletonAnimation->GetGameObject().SetActive(false);
}

void Char::BlockGreetingsChars() {
    for (auto* g : greetingsChars) g->Block();
}

void Char::PlayAllGreetingsIdle() {
    for (auto* g : greetingsChars) g->PlayGreetingsIdle().Forget();
}

void Char::SetTimeScale(bool enable) {
    for (auto* g : greetingsChars) g->SetTimeScale(enable);
    for (const auto& m : skeletonAnimationMainChars) m.SetTimeScale(enable);
}

engine::Task<> Char::PlayGreetingsAction() {
    if (!_selectedGreetingsCharacter) throw std::logic_error("The bath scene has no chosen greeting character");
    return _selectedGreetingsCharacter->PlayGreetingsAction();
}

engine::Task<bool> Char::Request(std::string animationName, bool loop, bool withMix) {
    if (_animationCancellationToken) _animationCancellationToken->Cancel();
    // The local shared pointer keeps this request's source alive after a newer request has
    // replaced the member, so the catch below can still ask whether this very request was
    // cancelled.
    auto mine = std::make_shared<engine::CancellationTokenSource>();
    _animationCancellationToken = mine;
    const MainChar& main = RequireSelected();
    auto entry = main.skeletonAnimation->SetAnimation(0, animationName, loop);
    entry->SetMixDuration(withMix ? MixDuration : 0.0f);
    auto linked = engine::CancellationTokenSource::CreateLinked({mine->Token(), DestroyToken()});
    bool superseded = false;
    try {
        co_await engine::WaitForCompletion(entry, linked.Token());
    } catch (const engine::OperationCanceled&) {
        // Only a later request ends a request quietly; the scene going ends it as cancelled.
        if (!mine->Token().IsCancellationRequested() || IsDestroyed() || DestroyToken().IsCancellationRequested())
            throw;
        superseded = true;
    }
    co_return superseded;
}

engine::Task<> Char::PlayAnimationMainChar(std::string animationName, bool loop, bool withMix) {
    co_await Request(std::move(animationName), loop, withMix);
}

// Plays base, random, base, random and so on until a request reports true. Stopping there matters:
// another turn of the loop would cancel the newer request that took over. For a list of three the
// draw is Range(0, 3), and at() throws on an index past 2, as it does on any index when the list
// is empty.
engine::Task<> Char::PlayRandomCycle(std::string baseAnim, std::vector<std::string> randomAnimsList, bool withMix) {
    while (true) {
        if (co_await Request(baseAnim, false, withMix)) co_return;
        const std::string& next = randomAnimsList.at(static_cast<size_t>(
            random_->Range(0, static_cast<int>(randomAnimsList.size()))));
        if (co_await Request(next, false, withMix)) co_return;
    }
}

engine::Task<> Char::PlayMudLoop() {
    const auto& n = charAnimationNames;
    return PlayRandomCycle(n.mudLoop1, {n.mudLoop2, n.mudLoop3, n.mudLoop4});
}

engine::Task<> Char::PlayMudSpecial() {
    const auto& n = charAnimationNames;
    return PlayRandomCycle(n.mudSpecial1, {n.mudSpecial2, n.mudSpecial3, n.mudSpecial4});
}

engine::Task<> Char::PlayUnderFoam() {
    const auto& n = charAnimationNames;
    return PlayRandomCycle(n.underFoam1, {n.underFoam2, n.underFoam3, n.underFoam4});
}

engine::Task<> Char::PlayShowerEndStart() { return PlayAnimationMainChar(charAnimationNames.showerEndStart, false); }
engine::Task<> Char::PlayShowerEndLoop() { return PlayAnimationMainChar(charAnimationNames.showerEndLoop, false); }

engine::Task<> Char::PlayWetLoop() {
    const auto& n = charAnimationNames;
    const MainChar& main = RequireSelected();
    // When one of the four wet animations is on track 0, the running cycle is left alone: with
    // Wet_loop_3 playing, a second call returns a completed task and does not start again from
    // Wet_loop_1.
    if (auto current = main.skeletonAnimation->GetCurrent(0)) {
        const std::string& name = current->AnimationName();
        if (name == n.wetLoop1 || name == n.wetLoop2 || name == n.wetLoop3 || name == n.wetLoop4)
            return engine::CompletedTask();
    }
    return PlayRandomCycle(n.wetLoop1, {n.wetLoop2, n.wetLoop3, n.wetLoop4}, false);
}

engine::Task<> Char::PlayHairdryerLoop() { return PlayAnimationMainChar(charAnimationNames.hairDryerLoop, true); }
engine::Task<> Char::PlayHairdryerEnd() { return PlayAnimationMainChar(charAnimationNames.hairDryerEnd, false); }

engine::Task<> Char::PlayFluffyLoop() {
    const auto& n = charAnimationNames;
    // The Beaver's fluffy cycle starts its animations with a mix duration of 0, the others' with
    // 0.2.
    bool withMix = RequireSelected().CharacterType() != BathCharacterType::Beaver;
    return PlayRandomCycle(n.fluffyLoop1, {n.fluffyLoop2, n.fluffyLoop3, n.fluffyLoop4}, withMix);
}

engine::Task<> Char::PlayFluffyEnd() { return PlayAnimationMainChar(charAnimationNames.fluffyEnd, false); }

engine::Task<> Char::PlayShiny() {
    const auto& n = charAnimationNames;
    return PlayRandomCycle(n.shinyLoop1, {n.shinyLoop2, n.shinyLoop3, n.shinyLoop4});
}

engine::Task<> Char::PlayPajamasStart(HandleItemZone zone) {
    const auto& n = charAnimationNames;
    // Zone1 and None both fall through to the first pajama.
    const std::string& name =
        zone == HandleItemZone::Zone3 ? n.pajama3Start : zone == HandleItemZone::Zone2 ? n.pajama2Start : n.pajama1Start;
    return PlayAnimationMainChar(name, false);
}

engine::Task<> Char::PlayPajamas(HandleItemZone zone) {
    const auto& n = charAnimationNames;
    // The zones map as in PlayPajamasStart, so start and loop show the same pajama for a given
    // zone.
    const std::string& name =
        zone == HandleItemZone::Zone3 ? n.pajama3Loop : zone == HandleItemZone::Zone2 ? n.pajama2Loop : n.pajama1Loop;
    return PlayAnimationMainChar(name, true);
}

}  // namespace app::bath
