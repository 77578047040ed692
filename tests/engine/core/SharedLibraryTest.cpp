/*
 * Checks both sides of opening libraries at run time. The first tests open real and absent
 * libraries through SharedLibrary and read the errors it throws. The last one parses the game's
 * executable as an ELF file and makes sure that the lazily opened libraries are not among those it
 * is linked to.
 */
#include <elf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/LibraryLoadError.h"
#include "engine/core/SharedLibrary.h"

namespace {

// Runs f and hands back the text of the LibraryLoadError it throws. When nothing is thrown the
// test is marked failed and the text is empty; other exceptions pass through.
template <typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const engine::LibraryLoadError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no LibraryLoadError";
    return {};
}

// The DT_NEEDED entries of a 64-bit ELF file: the libraries the loader maps before main.
std::vector<std::string> NeededLibraries(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // ELF offsets count from the start of the file, so the structs are read in place by adding
    // them to the image's address.
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(image.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(image.data() + header->e_shoff);
    std::vector<std::string> needed;
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNAMIC) continue;
        // The sh_link of a dynamic section is the index of the string table that its entries point
        // into.
        const char* strings = image.data() + sections[sections[i].sh_link].sh_offset;
        const auto* d = reinterpret_cast<const Elf64_Dyn*>(image.data() + sections[i].sh_offset);
        // DT_NULL closes the table, and d_val of a DT_NEEDED entry is the name's byte offset in
        // the strings.
        for (; d->d_tag != DT_NULL; ++d) {
            if (d->d_tag == DT_NEEDED) needed.emplace_back(strings + d->d_un.d_val);
        }
    }
    return needed;
}

}  // namespace

TEST(SharedLibrary, FallsBackThroughNamesAndResolvesTypedFunctions) {
    engine::SharedLibrary libm("libm", {"libberryland-absent.so.1", "libm.so.6"});
    // The first name cannot be opened, so File gives the second, the one that worked.
    EXPECT_EQ(libm.File(), "libm.so.6");
    double (*cosine)(double) = nullptr;
    libm.Resolve(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(SharedLibrary, FailuresNameTheLibraryTheFilesAndTheFunction) {
    auto open = MessageOf([] { engine::SharedLibrary("libberryland-absent", {"libabsent.so.7", "libabsent.so"}); });
    for (const char* part : {"libberryland-absent", "libabsent.so.7", "libabsent.so"})
        EXPECT_NE(open.find(part), std::string::npos) << open;

    engine::SharedLibrary libm("libm", {"libm.so.6"});
    auto symbol = MessageOf([&] { libm.Symbol("berryland_no_such_function"); });
    for (const char* part : {"libm", "berryland_no_such_function"})
        EXPECT_NE(symbol.find(part), std::string::npos) << symbol;
}

// Libraries opened on first use must not creep back into the link: each one linked costs start-up time
// before the first frame.
TEST(StartupLinking, TheExecutableLeavesLazyLibrariesToRunTime) {
    // The link leads to the running test binary; the game's executable is looked for in the same
    // folder.
    auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "berryland";
    ASSERT_TRUE(std::filesystem::exists(exe)) << exe;
    auto needed = NeededLibraries(exe);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(needed.empty());
    for (const auto& lib : needed) {
        for (const char* lazy : {"libavcodec", "libavformat", "libavutil", "libswscale", "libswresample", "libcurl",
                                 "libSDL2_image", "libSDL2_ttf"})
            EXPECT_NE(lib.rfind(lazy, 0), 0u) << exe << " links " << lib;
    }
}
