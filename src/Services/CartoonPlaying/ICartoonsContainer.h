#pragma once
#include <memory>

#include "Common/CartoonNames.h"
#include "Services/CartoonPlaying/ICartoon.h"

namespace app {

// The cartoon table of a cartoon scene: a new cartoon over the parts of a name, or none (with its error
// line) for a name the table does not know.
class ICartoonsContainer {
public:
    virtual ~ICartoonsContainer() = default;
    virtual std::shared_ptr<ICartoon> GetCartoon(CartoonNames cartoonName) = 0;
};

}  // namespace app
