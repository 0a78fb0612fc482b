/*
 * Saves generated images with saveImage and judges the result from outside: pixels decoded by
 * GdkPixbuf, raw bytes at known offsets, console text and the names left in the folder. The
 * fixture makes its temporary folder the data folder, so a relative name and the absolute path
 * built by save() reach the same place. Captured text piles up within a test, which clears it
 * before comparing what one save printed.
 */
#include "src/writer/ImageWriter.h"
#include "tests/support/CapturedOutput.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr const char* jpegLine = "ofImage::saveImage - 32bits to 24 bits hack\n";

/// While it lives no file can grow beyond `bytes`, much as on a full disk.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, as its default action ends the process;
    // ignored, it leaves the oversized write to fail with EFBIG.
    explicit FileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &earlier);
        // Just the soft limit is lowered: an unprivileged process cannot raise its hard limit
        // again, and the destructor has to put the earlier value back.
        const rlimit limit{bytes, earlier.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &earlier);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit earlier{};
    void (*handler)(int);
};

/// 16 x 32 pixels: `top` above `bottom`.
template <typename Channel>
ofPixels_<Channel> halves(ofPixelFormat format, ofColor_<Channel> top, ofColor_<Channel> bottom) {
    ofPixels_<Channel> pixels;
    EXPECT_TRUE(pixels.allocate(16, 32, format));
    for (int i = 0; i < 16 * 32; ++i) {
        // Pixel 255 is (15, 15) and still `top`, pixel 256 is (0, 16) and starts `bottom`. An edge
        // at row 16 falls between JPEG blocks, so no block mixes the colours.
        pixels.setColor(i % 16, i / 16, i < 16 * 16 ? top : bottom);
    }
    return pixels;
}

// Rows 3 and 28 mirror each other in 32 rows, so a flipped image fails. An undecodable file reads
// back empty and stops at the height check, before getColor is asked for missing pixels.
void expectHalves(const std::string& path, ofColor top, ofColor bottom, int tolerance) {
    const ofPixels read = readWithPixbuf(path);
    ASSERT_EQ(read.getHeight(), 32) << path;
    EXPECT_TRUE(colorNear(read.getColor(3, 3), top, tolerance)) << path;
    EXPECT_TRUE(colorNear(read.getColor(3, 28), bottom, tolerance)) << path;
}

class ImageWriter : public testing::Test {
protected:
    template <typename Channel>
    ofResult save(ofPixels_<Channel> content, const std::string& name,
                  ofImageQualityType quality = OF_IMAGE_QUALITY_BEST) {
        return saveImage(content, folder / name, quality);
    }

    TempDataFolder folder;
    CapturedOutput output;
    ofPixels noise = noiseImage(101, 70, Opacity::varied);
};

TEST_F(ImageWriter, LosslessFormatsHoldEveryPixelAndLeaveTheBufferAsItWas) {
    const ofPixels original = noise;
    ASSERT_TRUE(saveImage(noise, "new/folders/a.png", OF_IMAGE_QUALITY_BEST));
    EXPECT_TRUE(sameImage(readWithPixbuf(folder / "new/folders/a.png"), original));
    EXPECT_TRUE(sameImage(noise, original));

    for (const char* name : {"a.tif", "a.tiff", "a.bmp"}) {
        ASSERT_TRUE(save(noiseImage(101, 70), name));
        EXPECT_TRUE(sameImage(readWithPixbuf(folder / name), noiseImage(101, 70))) << name;
    }
    EXPECT_EQ(output.out() + output.err(), "");
}

TEST_F(ImageWriter, TiffAndBmpKeepAlpha) {
    // BMP rows run from the bottom up, so the file ends with the top right pixel, here {0, 0, 0,
    // 128}.
    const ofPixels clear = halves<unsigned char>(OF_PIXELS_RGBA, {0, 0, 0, 128}, {200, 100, 50});
    ASSERT_TRUE(save(clear, "a.tif"));
    expectHalves(folder / "a.tif", {0, 0, 0, 128}, {200, 100, 50}, 0);

    // Few readers take a plain BMP's fourth byte as alpha, so look at the last pixel in the file.
    ASSERT_TRUE(save(clear, "a.bmp"));
    EXPECT_THAT(readFile(folder / "a.bmp"), testing::EndsWith(std::string("\0\0\0\x80", 4)));
}

TEST_F(ImageWriter, AJpegIsRebuiltAt24BitsOnlyFromADeeperBuffer) {
    const auto check = [this](const auto& pixels, ofColor top, ofColor bottom,
                              const char* printed) {
        output.clear();
        ASSERT_TRUE(save(pixels, "a.jpg"));
        expectHalves(folder / "a.jpg", top, bottom, 2);
        EXPECT_EQ(output.out(), printed);
    };
    const ofColor orange{255, 127, 0};
    const ofColor blue{0, 0, 255};
    check(halves(OF_PIXELS_RGBA, ofColor{255, 127, 0, 9}, blue), orange, blue, jpegLine);
    check(halves(OF_PIXELS_RGB, orange, blue), orange, blue, "");
    // The single channel holds the red value, 255 for orange and 0 for blue; a weighted grey would
    // miss both.
    check(halves(OF_PIXELS_MONO, orange, blue), {255, 255, 255}, {0, 0, 0}, "");
    // Floats are clamped, 7 to 255 and -1 to 0; 0.5 becomes 127.5, and either rounding is within
    // tolerance.
    check(halves<float>(OF_PIXELS_RGB, {7, 0.5, -1}, {0, 0, 1}), orange, blue, jpegLine);
    check(halves<unsigned short>(OF_PIXELS_RGB, {65535, 32768, 0}, {0, 0, 65535}), orange, blue,
          jpegLine);
}

TEST_F(ImageWriter, SixteenBitPixelsKeepTheirDepthAndTheirChannelOrder) {
    ASSERT_TRUE(save(halves<unsigned short>(OF_PIXELS_RGBA, {65535, 0, 0}, {0, 0, 65535, 0x8080}),
                     "a.png"));
    expectHalves(folder / "a.png", {255, 0, 0}, {0, 0, 255, 128}, 0);
    // PNG has 8 bytes of signature, 8 of chunk length and type, then 4 each for width and height,
    // which puts the bit depth at 24. GdkPixbuf returns 8 bits per channel, so the file itself
    // must show it.
    constexpr int depthOffset = 24;
    EXPECT_EQ(readFile(folder / "a.png").at(depthOffset), 16);
}

TEST_F(ImageWriter, QualitySetsAJpegsQuantisationAndIsIgnoredWithAWarningElsewhere) {
    // The first quantiser of the standard table at qualities 100, 75, 50, 25 and 10.
    for (const auto& [quality, quantiser] :
         {std::pair{0, 1}, {1, 8}, {2, 16}, {3, 32}, {4, 80}, {7, 1}}) {
        ASSERT_TRUE(save(noise, "a.jpg", static_cast<ofImageQualityType>(quality)));
        const std::string file = readFile(folder / "a.jpg");
        // Marker and segment length take two bytes each and the table's id one, hence + 5. The
        // base value is 16: quality 25 doubles it to 32, quality 100 scales it to 0, which is
        // raised to 1.
        EXPECT_EQ(file.at(file.find("\xFF\xDB") + 5), quantiser) << quality;
    }
    output.clear();
    ASSERT_TRUE(saveImage(noise, "a.png", OF_IMAGE_QUALITY_MEDIUM));
    EXPECT_EQ(output.out(),
              "[warning] ofImage: saveImage(): ofImageCompressionType only applies to "
              "JPEGs, ignoring value for \" " +
                  folder / "a.png" + "\"\n");
}

TEST_F(ImageWriter, TheContentOfAnExistingFileDecidesTheFormat) {
    writeWithPixbuf(noise, folder / "a.png", "jpeg");
    ASSERT_TRUE(save(noise, "a.png"));
    EXPECT_THAT(readFile(folder / "a.png"), StartsWith("\xFF\xD8"));

    folder.write("b.png", "GIF89a and so on");
    ASSERT_TRUE(save(halves<unsigned char>(OF_PIXELS_RGBA, {255, 0, 0}, {}), "b.png"));
    EXPECT_THAT(readFile(folder / "b.png"), StartsWith("GIF"));
    // Saved from RGBA, the GIF comes out grey: pure red gives 0.2126 * 255, about 54. Saved from
    // RGB it keeps its colour, give or take the palette.
    expectHalves(folder / "b.png", {54, 54, 54}, {}, 1);
    ASSERT_TRUE(save(halves<unsigned char>(OF_PIXELS_RGB, {255, 0, 0}, {}), "b.png"));
    expectHalves(folder / "b.png", {255, 0, 0}, {}, 8);
}

TEST_F(ImageWriter, EveryFailureIsReturnedAndLoggedWithNameAndReason) {
    fs::permissions(folder.write("locked.png", "old"), fs::perms::owner_read);
    fs::create_symlink("loop.png", folder / "loop.png");
    // Opening a pipe for writing waits for a reader, so a save that opened it before looking at
    // its type would hang here.
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    // Taken after the setup, so a leftover temporary file or a folder made for a failed save shows
    // in the comparison below.
    const auto before = folder.names();
    const std::pair<std::string, const char*> cases[] = {
        {"a.unknown", "format is not recognised"},
        {"a.exr", "cannot be encoded"},
        {"locked.png", "write-protected"},
        {"locked.png/a.png", "folder cannot be created"},
        {"loop.png", "symbolic links"},
        {"pipe.png", "other than a file"},
        {std::string(300, 'a') + ".png", "too long"},
    };
    for (const auto& [name, reason] : cases) {
        const ofResult result = save(noise, name);
        EXPECT_THAT(result.reason(), HasSubstr(reason));
        EXPECT_THAT(output.err(), HasSubstr("[ error ] ofImage: saveImage(): couldn't save \"" +
                                            folder / name + "\", " + result.reason() + "\n"));
    }
    output.clear();
    ofPixels empty;
    EXPECT_FALSE(saveImage(empty, "sub/a.png", OF_IMAGE_QUALITY_BEST));
    EXPECT_EQ(
        output.err(),
        "[ error ] ofImage: saveImage(): couldn't save \"sub/a.png\", pixels are not allocated\n");
    EXPECT_EQ(folder.names(), before);
    EXPECT_EQ(readFile(folder / "locked.png"), "old");
}

TEST_F(ImageWriter, AWriteThatFailsAtAnyPointIsNoticedAndSparesTheEarlierFile) {
    for (const char* name : {"a.bmp", "a.jpg", "a.png", "a.tif"}) {
        ASSERT_TRUE(save(noise, name));
        const std::string earlier = readFile(folder / name);
        // No room fails the first byte, half fails midway, and one byte short fails at the very
        // end, where the error may surface as late as the final flush.
        for (const std::size_t room : {std::size_t{0}, earlier.size() / 2, earlier.size() - 1}) {
            // The limit goes with the lambda, before the checks read files or report.
            const ofResult result = [&] {
                const FileSizeLimit full(room);
                return save(noise, name);
            }();
            EXPECT_EQ(result.reason(), "File too large") << name << " with room for " << room;
            EXPECT_TRUE(readFile(folder / name) == earlier) << name;
        }
    }
    EXPECT_THAT(folder.names(), ElementsAre("a.bmp", "a.jpg", "a.png", "a.tif"));
}

TEST_F(ImageWriter, LinksAndPermissionsFareAsUnderAPlainWrite) {
    fs::permissions(folder.write("real/kept.png", "old"), fs::perms{0604});
    fs::create_symlink("real/kept.png", folder / "link.png");
    fs::create_symlink(folder / "real/new.png", folder / "dangling.png");
    // The mask belongs to the whole process. The saves use EXPECT, not ASSERT, so that a failure
    // cannot skip putting it back.
    const mode_t earlierMask = umask(0027);
    EXPECT_TRUE(save(noise, "link.png"));
    EXPECT_TRUE(save(noise, "dangling.png"));
    // 251 + 4 = 255 bytes, the longest name common Linux file systems accept, so a temporary name
    // with an added suffix would not fit.
    EXPECT_TRUE(save(noise, std::string(251, 'a') + ".png"));
    umask(earlierMask);

    EXPECT_TRUE(fs::is_symlink(folder / "link.png") && fs::is_symlink(folder / "dangling.png"));
    EXPECT_TRUE(sameImage(readWithPixbuf(folder / "real/kept.png"), noise));
    EXPECT_EQ(fs::status(folder / "real/kept.png").permissions(), fs::perms{0604});
    // A new file gets 0666 & ~0027 = 0640, which also shows that the 0604 above was kept and not
    // made afresh.
    EXPECT_EQ(fs::status(folder / "real/new.png").permissions(), fs::perms{0640});
}

} // namespace
