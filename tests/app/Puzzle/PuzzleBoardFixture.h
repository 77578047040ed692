/*
 * Builds the board in the order the puzzle code is driven here: parts go into lines and lines into
 * the board, then the characters and Setup, and last the positions and indexes of each line. Tests
 * then read the layout back through the small accessors.
 */
#pragma once
// A bare puzzle board for the tests: three lines of five parts (no pictures, no buttons) in a scene of
// their own, with a seeded board.
#include <string>
#include <vector>

#include "MiniGames/Puzzle/Puzzle.h"
#include "MiniGames/Puzzle/PuzzleLine.h"
#include "MiniGames/Puzzle/PuzzlePart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestHost.h"

namespace app::testing {

inline const std::vector<Characters> FiveCharacters{Characters::Badger, Characters::Bear_cub, Characters::Beaver,
                                                    Characters::Bear, Characters::Deer};

struct PuzzleBoardFixture {
    engine::TestHost host;
    engine::Scene& scene = engine::SceneManager::Current().CreateScene("PuzzleTest");
    Puzzle& board = scene.CreateObject("Puzzle").AddComponent<Puzzle>();

    // Each line gets one part per character, in the given order, so the defaults make 3 x 5 = 15
    // parts.
    explicit PuzzleBoardFixture(int lineCount = 3, const std::vector<Characters>& characters = FiveCharacters) {
        for (int i = 0; i < lineCount; ++i) {
            auto& lineObject = board.GetGameObject().CreateChild("Line" + std::to_string(i));
            auto& line = lineObject.AddComponent<PuzzleLine>();
            for (Characters c : characters) {
                auto& part = lineObject.CreateChild(std::string(ToString(c))).AddComponent<PuzzlePart>();
                part.character = c;
                line.parts.push_back(&part);
            }
            board.lines.push_back(&line);
        }
        board.InitializeCharacters(characters);
        board.Setup();
        // Runs after Setup, so positions and indexes are taken from the lines as Setup leaves
        // them.
        for (auto* line : board.lines) {
            line->SetPositions();
            line->UpdateIndexes();
        }
    }

    // The index is not checked: it must lie between 0 and the line count less one.
    PuzzleLine& Line(int i = 0) { return *board.lines[static_cast<size_t>(i)]; }

    // Local x of the parts in their current order, left unsorted so that a test sees a change of
    // order as well as of spacing.
    static std::vector<float> Xs(const PuzzleLine& line) {
        std::vector<float> xs;
        for (auto* part : line.CurrentParts()) xs.push_back(part->GetTransform().LocalPosition().x);
        return xs;
    }
    // One character per line, in the order of board.lines.
    std::vector<Characters> Centres() {
        std::vector<Characters> centres;
        for (auto* line : board.lines) centres.push_back(line->CurrentCharacter());
        return centres;
    }
};

}  // namespace app::testing
