/*
 * Builds a shuffled grid of picture pairs in one pass. All checks come first, then the deck is
 * made, then each cell takes one card from it. The cards are returned as a matrix and also kept as
 * weak references for Leafs.
 */
#include "MiniGames/Memories/LeafsFactory.h"

#include <stdexcept>
#include <string>

#include "Extensions/ListExtensions.h"
#include "MiniGames/Memories/Leaf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace app {

LeafsMatrix LeafsFactory::Create(int rowsCount, int columnsCount, const std::vector<LeafCharacters>& characters,
                                 engine::Vector3 leafsParentSize) {
    // Signs are tested before the casts, as a negative count would turn into a huge size. A 3 x 4
    // grid has 12 cells and needs 6 pictures; a 3 x 3 grid can never pass.
    if (rowsCount <= 0 || columnsCount <= 0 || characters.empty() ||
        static_cast<size_t>(rowsCount) * static_cast<size_t>(columnsCount) != 2 * characters.size()) {
        throw std::invalid_argument("a grid of " + std::to_string(rowsCount) + " x " + std::to_string(columnsCount) +
                                    " cannot hold " + std::to_string(characters.size()) + " pairs");
    }
    for (LeafCharacters c : characters) {
        if (!sprites.contains(c)) throw std::out_of_range("the picture " + std::string(ToString(c)) + " has no sprite");
    }
    if (!leafTemplate || !leafsParent || !random_) throw std::logic_error("the card factory is not set up");

    std::vector<LeafCharacters> cards;
    cards.reserve(characters.size() * 2);
    for (LeafCharacters c : characters) {
        cards.push_back(c);
        cards.push_back(c);
    }
    ListExtensions::Shuffle(cards, *random_);

    // This forgets the previous grid's references; it does not destroy those cards.
    leafs_.clear();
    LeafsMatrix matrix(rowsCount, columnsCount);
    const float d = distanceBetweenLeafs;
    for (int i = 0; i < rowsCount; ++i) {
        for (int j = 0; j < columnsCount; ++j) {
            // The deck has exactly one card per cell, so it cannot run out here.
            LeafCharacters picture = cards.back();
            cards.pop_back();
            Leaf& leaf = leafTemplate(*leafsParent);
            leafs_.emplace_back(&leaf);
            leaf.Setup(picture, sprites.at(picture));
            matrix.At(i, j) = &leaf;
            // Half the grid's width and height is subtracted to centre it: 4 columns at distance 2
            // stand at -3, -1, 1 and 3.
            leaf.GetTransform().SetLocalPosition({d * static_cast<float>(j) - d * static_cast<float>(columnsCount - 1) / 2.0f,
                                                  d * static_cast<float>(i) - d * static_cast<float>(rowsCount - 1) / 2.0f,
                                                  0.0f});
        }
    }
    leafsParent->GetTransform().SetLocalScale(leafsParentSize);
    return matrix;
}

}  // namespace app
