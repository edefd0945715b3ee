#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/PictureManifest.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = fs::path(WAGTIDE_SOURCE_DIR) / "assets";

TEST(ShippedAssetsTest, UiPicturesTheScreensUseAreInTheManifest) {
    engine::LogCapture log;
    const auto manifest = engine::PictureManifest::LoadFromAssets(kAssets);
    for (const char* name : {"coin",  "gem",   "energy",     "xp",       "star",  "lock", "cobweb",
                             "clock", "check", "check_blue", "heart",    "mind",  "body", "puppy",
                             "store", "map",   "inventory",  "settings", "close", "gift", "hand"}) {
        EXPECT_NE(manifest.Find(name), nullptr) << name;
    }
    for (const auto& [name, entry] : manifest.Entries()) {
        if (!entry.png.empty()) {
            EXPECT_TRUE(fs::is_regular_file(entry.png)) << name;
        }
        if (!entry.svg.empty()) {
            EXPECT_TRUE(fs::is_regular_file(entry.svg)) << name;
        }
    }
    EXPECT_FALSE(log.ContainsError("picture")) << "the shipped manifest logs no errors";
}

// Reads the RIFF header of a PCM WAV: channels, rate, bits and the data size.
struct WavInfo {
    bool valid = false;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t bits = 0;
    std::uint32_t dataBytes = 0;
};

WavInfo ReadWav(const fs::path& path) {
    WavInfo info;
    std::ifstream in(path, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4))
        return info;
    char header[8];
    bool format = false;
    while (in.read(header, 8)) {
        std::uint32_t size;
        std::memcpy(&size, header + 4, 4);
        if (std::memcmp(header, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !in.read(fmt, 16)) return info;
            std::memcpy(&info.channels, fmt + 2, 2);
            std::memcpy(&info.rate, fmt + 4, 4);
            std::memcpy(&info.bits, fmt + 14, 2);
            in.seekg(size - 16, std::ios::cur);
            format = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            info.dataBytes = size;
            info.valid = format;
            return info;
        } else {
            in.seekg(size, std::ios::cur);
        }
    }
    return info;
}

TEST(ShippedAssetsTest, EverySoundTheGamePlaysIsAShortPcmWav) {
    for (const char* name :
         {"merge", "merge_1", "merge_2", "merge_3", "merge_4", "merge_5", "spawn", "drop", "coins",
          "gems", "energy", "xp", "button_tap", "level_up", "error", "wheel_tick"}) {
        const WavInfo wav = ReadWav(kAssets / "sounds" / (std::string(name) + ".wav"));
        ASSERT_TRUE(wav.valid) << name;
        EXPECT_EQ(wav.bits, 16) << name;
        const double seconds =
            static_cast<double>(wav.dataBytes) / (wav.rate * wav.channels * (wav.bits / 8));
        EXPECT_GT(seconds, 0.05) << name;
        EXPECT_LT(seconds, 2.0) << name << ": effects stay short";
    }
    const WavInfo music = ReadWav(kAssets / "sounds" / "music_theme.wav");
    ASSERT_TRUE(music.valid);
    EXPECT_GT(music.dataBytes, 0u);
}

}  // namespace
