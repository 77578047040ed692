#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>

namespace engine {

class Runtime;

// Opens the UI font (Andika, which covers Latin and Cyrillic) once per pixel size and keeps it while the
// runtime lives. Throws std::runtime_error naming the file when the font cannot be opened.
class FontCache {
public:
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

    explicit FontCache(Runtime& runtime);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    static FontCache& Current();

    TTF_Font* Get(int pixelSize);
    const std::string& FontPath() const { return path_; }

private:
    std::string path_ = DefaultFont;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace engine
