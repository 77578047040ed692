/*
 * Sets the object's active state both ways, so another region hides a text that was left active;
 * an empty reference is skipped.
 */
#include "LoadingScreen/CompanyProductText.h"

namespace app {

void CompanyProductText::CheckRegion() {
    if (auto* text = productOwnerText.Get()) text->SetActive(_currentRegion == _uaRegion);
}

}  // namespace app
