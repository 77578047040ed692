#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named float settings that change how a graphic is drawn, held by shared_ptr: every graphic given the same
// material sees a change at once, and a tween of a value keeps its material alive by itself. An unset value
// reads as 0. The render system knows one value: BlurSize (see Image).
class Material {
public:
    // Above 0, an image with this material first blurs what is drawn beneath its rectangle; the radius grows
    // with the value (BlurUnitsPerSize world units per 1).
    static constexpr std::string_view BlurSize = "_Size";
    static constexpr float BlurUnitsPerSize = 0.1f;

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool HasFloat(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
