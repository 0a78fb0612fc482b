/*
 * Checks that `ofDecodeImage` turns PNG, JPEG, TIFF and BMP content into the right pixels and
 * gives a fitting reason when it refuses. Tests take a sample picture or build bytes by hand,
 * write them through the fixture's `decode`, and then look at `pixels`. The samples are 33 x 20
 * and show four coloured quarters, so looking at the four corners is enough to tell colour, alpha
 * and orientation. Noise pictures are compared with what Pixbuf reads from the same file.
 */
#include "kit/codec/Decoding.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// Larger than the pictures decoded here, so the limit plays no part unless a test passes its own.
constexpr int anySide = 1000;

using Quarters = std::array<ofColor, 4>;

// The quarters run top left, top right, bottom left, bottom right, the order in which
// `expectCorners` visits them. The key is the part of a sample's name before the first '-' or '.',
// so a sample of a new kind needs an entry here or `at` throws.
const std::map<std::string, Quarters> quartersByKind{
    {"colour", {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {85, 170, 0}}}},
    {"pure", {{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}}},
    {"grey", {{{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}}}},
    {"mono", {{{0, 0, 0}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}}}},
    {"clear", {{{255, 0, 0}, {0, 255, 0, 170}, {0, 0, 255, 85}, {85, 170, 0}}}},
    {"haze", {{{85, 85, 85}, {85, 85, 85, 170}, {170, 170, 170, 85}, {255, 255, 255}}}},
    {"keyed", {{{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255, 0}}}},
};

std::string sample(const std::string& name) {
    return readFile(IMAGES_FOLDER + name);
}

// The index gives the corner: `i % 2` picks left or right and `i / 2` top or bottom. In a 33 x 20
// picture, i = 2 looks at (0, 19).
void expectCorners(const ofPixels& pixels, const Quarters& expected, int tolerance) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(colorNear(
            pixels.getColor(i % 2 * (pixels.getWidth() - 1), i / 2 * (pixels.getHeight() - 1)),
            expected[i], tolerance))
            << "corner " << i;
    }
}

/// A BMP file with the plain header, two rows high; `body` is its palette and its data.
std::string bmp(char width, char bits, char compression, char colours, const std::string& body) {
    std::string header(54, '\0');
    header.replace(0, 2, "BM");
    // The pixel data starts after the 54 header bytes and a palette of four bytes for each colour:
    // 62 for two colours.
    header[10] = static_cast<char>(54 + 4 * colours);
    header[14] = 40;
    header[18] = width;
    // A positive height means that the rows are stored from the bottom up, so the first row in
    // `body` is the lower one.
    header[22] = 2;
    header[26] = 1;
    header[28] = bits;
    header[30] = compression;
    header[46] = colours;
    return header + body;
}

// `pixels` is shared by the decodes of a test, so a result has to be checked before the next
// `decode`.
class Decoding : public testing::Test {
protected:
    /// The name never tells the truth about the content.
    ofResult decode(const std::string& content, int maxSide = anySide) {
        return ofDecodeImage(folder.write("image.gif", content), maxSide, pixels);
    }

    TempFolder folder;
    ofPixels pixels;
};

TEST_F(Decoding, EveryWayOfStoringAPictureGivesItsColours) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(IMAGES_FOLDER)) {
        const std::string name = entry.path().filename();
        // `make` lies among the samples but is not a picture.
        if (name == "make") {
            continue;
        }
        SCOPED_TRACE(name);
        ++files;
        const ofResult result = decode(sample(name));
        ASSERT_TRUE(result) << result.reason();
        ASSERT_EQ(pixels.getWidth(), 33);
        ASSERT_EQ(pixels.getHeight(), 20);
        expectCorners(pixels, quartersByKind.at(name.substr(0, name.find_first_of("-."))),
                      name.ends_with(".jpg") ? 2 : 0);
    }
    // An empty folder would otherwise pass without a single picture having been decoded.
    EXPECT_GT(files, 0);
}

TEST_F(Decoding, TheTransparentGreyOfATwoBitPngIsTheOneItNames) {
    std::string png = sample("grey-2.png");
    // A chunk begins with its four-byte length, so the new one goes four bytes before the name
    // IDAT. It names grey sample 3, which in two bits is white (3 * 85 = 255), and ends with its
    // checksum. The `s` suffix keeps the zero bytes.
    png.insert(png.find("IDAT") - 4, "\0\0\0\2tRNS\0\3\xEF\x9A\x9C\x82"s);
    ASSERT_TRUE(decode(png));
    expectCorners(pixels, quartersByKind.at("keyed"), 0);
}

TEST_F(Decoding, AJpegIsDecodedAsAnotherDecoderDoesIt) {
    const std::string path = writeWithPixbuf(noiseImage(40, 30), folder / "noise.jpg", "jpeg");
    ASSERT_TRUE(ofDecodeImage(path, anySide, pixels));
    EXPECT_TRUE(sameImage(pixels, readWithPixbuf(path)));
}

TEST_F(Decoding, AJpegIsTurnedUprightByItsOrientationTag) {
    // For each orientation, the stored quarter that belongs in each corner.
    const std::array<std::array<int, 4>, 8> corners{{{0, 1, 2, 3},
                                                     {1, 0, 3, 2},
                                                     {3, 2, 1, 0},
                                                     {2, 3, 0, 1},
                                                     {0, 2, 1, 3},
                                                     {2, 0, 3, 1},
                                                     {3, 1, 2, 0},
                                                     {1, 3, 0, 2}}};
    const Quarters& stored = quartersByKind.at("colour");
    for (char orientation = 1; orientation <= 8; ++orientation) {
        // The plus makes the char an int, so that the trace shows a number and not a control
        // character.
        SCOPED_TRACE(+orientation);
        // The segment goes right behind the two-byte start marker. Its length 0x22 is 34: 2 for
        // itself, 6 for the Exif name, 8 for the TIFF header, 2 for the entry count, 12 for the
        // entry and 4 for the next offset. The literal is split because \x22 would otherwise take
        // the E as a further hex digit.
        const std::string exif = "\xFF\xE1\0\x22"
                                 "Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0"s +
                                 orientation + std::string(7, '\0');
        ASSERT_TRUE(decode(sample("colour.jpg").insert(2, exif)));
        EXPECT_EQ(pixels.getWidth(), orientation <= 4 ? 33 : 20);
        const auto [a, b, c, d] = corners[orientation - 1];
        expectCorners(pixels, {stored[a], stored[b], stored[c], stored[d]}, 2);
    }
}

TEST_F(Decoding, BmpRunsMayOverrunTheRowAndAnUnusedAlphaByteMeansOpaque) {
    const ofColor red{255, 0, 0};
    const ofColor blue{0, 0, 255};
    const std::string redAndBlue = "\0\0\xFF\0\xFF\0\0\0"s;
    // A run of four blue pixels in a row of three, then the end of the row; next three literal
    // pixels, red, red, blue, with a padding byte. Rows come bottom up, so only the top left
    // corner is red.
    const std::string runs = "\4\1\0\0"
                             "\0\3\0\0\1\0\0\0\0\1"s;
    ASSERT_TRUE(decode(bmp(3, 8, 1, 2, redAndBlue + runs)));
    expectCorners(pixels, {red, blue, blue, blue}, 0);
    // Seven bytes end inside the literal pixels, which is damage, unlike a run that is too long.
    EXPECT_FALSE(decode(bmp(3, 8, 1, 2, redAndBlue + runs.substr(0, 7))));

    // Here the same eight bytes are two 32-bit pixels, red below blue, whose fourth bytes are
    // zero.
    ASSERT_TRUE(decode(bmp(1, 32, 0, 0, redAndBlue)));
    expectCorners(pixels, {blue, blue, red, red}, 0);
}

TEST_F(Decoding, AFileThatIsCutShortIsRefused) {
    for (const char* type : {"png", "jpeg", "tiff", "bmp"}) {
        const std::string whole =
            readFile(writeWithPixbuf(noiseImage(64, 64), folder / type, type));
        ASSERT_TRUE(decode(whole)) << type;
        // Twenty bytes still show the format, so the reason must be damage and not an unknown
        // format.
        for (const std::size_t kept : {std::size_t{20}, whole.size() * 3 / 4}) {
            EXPECT_THAT(decode(whole.substr(0, kept)).reason(), HasSubstr("damaged"))
                << type << kept;
        }
    }
    // Stray bytes before a marker use up the one warning that the JPEG decoder gives.
    std::string jpeg = readFile(folder / "jpeg");
    jpeg.insert(jpeg.find("\xFF\xDB"), "ab");
    // The stray bytes alone must not cause a refusal, yet the cut must be noticed although its own
    // warning is no longer given.
    EXPECT_TRUE(decode(jpeg));
    EXPECT_FALSE(decode(jpeg.substr(0, jpeg.size() * 3 / 4)));
}

TEST_F(Decoding, OnlyFilesOfTheFourFormatsAreTaken) {
    EXPECT_THAT(decode("P6 1 1 255 abc").reason(), HasSubstr("not a PNG"));
    EXPECT_THAT(decode("").reason(), HasSubstr("not a PNG"));
    // Opening a pipe that nobody writes to would block, so it must be turned away before it is
    // read.
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    EXPECT_THAT(ofDecodeImage(folder / "pipe.png", anySide, pixels).reason(),
                HasSubstr("not a file"));
    EXPECT_THAT(ofDecodeImage(folder / "gone.png", anySide, pixels).reason(),
                HasSubstr("cannot be read"));
}

TEST_F(Decoding, ASideAboveTheLimitIsRefusedFromTheHeaderWithSizeAndLimit) {
    for (const char* name :
         {"colour-16.png", "colour.jpg", "colour-8.tif", "haze-8.tif", "colour-24.bmp"}) {
        // The limit is inclusive: a longer side of 33 passes at 33 and fails at 32.
        EXPECT_TRUE(decode(sample(name), 33)) << name;
        EXPECT_THAT(decode(sample(name), 32).reason(),
                    testing::AllOf(HasSubstr("33 x 20"), HasSubstr("32 pixels")))
            << name;
    }
    const std::string png = sample("colour-16.png");
    // Only two bytes of image data are left, so a decoder that read the pixels before checking the
    // size would report damage instead.
    EXPECT_THAT(decode(png.substr(0, png.find("IDAT") + 6), 32).reason(), HasSubstr("33 x 20"));
}

} // namespace
