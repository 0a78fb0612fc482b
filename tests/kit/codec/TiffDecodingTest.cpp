/*
 * Checks TIFF layouts for which small files are assembled in memory, byte by byte. A test
 * describes a picture as a map of tags plus its data; `tiff` adds the tags left out and lays out
 * header, data, directory and long values, and the fixture writes the result to disk and decodes
 * it. One test compares colours, the other makes sure that a refusal tells an unsupported layout
 * from a damaged file.
 */
#include "kit/codec/Decoding.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestImages.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

// The values are the tag numbers of the TIFF format. `Tags` is a map sorted by them, which gives
// the ascending order that a TIFF directory must have.
enum Tag {
    width = 256,
    height = 257,
    bits = 258,
    compression = 259,
    model = 262,
    stripOffsets = 273,
    orientation = 274,
    samples = 277,
    stripBytes = 279,
    planar = 284,
    colorMap = 320,
    tileWidth = 322,
    tileHeight = 323,
    inkSet = 332,
    extraSamples = 338,
    sampleFormat = 339,
    subsampling = 530,
};
enum Model { grey = 1, rgb = 2, palette = 3, inks = 5, yCbCr = 6, lab = 8 };

using Tags = std::map<Tag, std::vector<std::size_t>>;

// Writes the low byte first, to match the "II" mark in the header: 257 becomes 1, 1 and 8 becomes
// 8, 0. Bits above the sixteenth are dropped, so offsets and sizes must stay below 65536.
std::string shorts(const std::vector<std::size_t>& values) {
    std::string bytes;
    for (const std::size_t value : values) {
        bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    }
    return bytes;
}

/// A file of one strip or tile: a column of two 8-bit pixels, unless the tags say otherwise.
std::string tiff(Tags tags, const std::string& data) {
    constexpr std::size_t headerBytes = 8;
    constexpr std::size_t typeShort = 3;
    // `insert` leaves existing keys alone, so the caller's tags win over these defaults. It has to
    // come before the directory is measured, since it changes the number of tags.
    tags.insert({{width, {1}},
                 {height, {2}},
                 {bits, {8}},
                 {stripOffsets, {headerBytes}},
                 {stripBytes, {data.size()}}});
    std::string directory = shorts({tags.size()});
    std::string longValues;
    // The long values follow the directory, which takes 2 bytes for the count, 12 for each entry
    // and 4 for the next offset. With 2 data bytes and 8 tags they start at 8 + 2 + 2 + 96 + 4 =
    // 112.
    const std::size_t longValuesAt = headerBytes + data.size() + 2 + 12 * tags.size() + 4;
    for (const auto& [tag, values] : tags) {
        // An entry has four bytes for its value: two shorts fit, with a zero as filler for a
        // single one. A longer list is stored behind the directory and the entry holds its offset.
        const bool fits = values.size() <= 2;
        directory += shorts({tag, typeShort, values.size(), 0});
        directory += shorts(fits ? std::vector{values[0], values.size() == 2 ? values[1] : 0}
                                 : std::vector{longValuesAt + longValues.size(), std::size_t{0}});
        longValues += fits ? "" : shorts(values);
    }
    // The four zero bytes after the directory say that no other directory follows.
    return "II" + shorts({42, headerBytes + data.size(), 0}) + data + directory + shorts({0, 0}) +
           longValues;
}

/// A map of 256 colours, black but for the second, which is (255, 128, 1) times `factor`.
std::vector<std::size_t> orangeMap(std::size_t factor) {
    // The map holds 256 reds, then 256 greens, then 256 blues, so colour 1 is at 1, 257 and 513. A
    // factor of 257 spreads 255 to the full 65535 and 256 only reaches 65280; with 1 the numbers
    // are plain 8-bit values. All three must give the same orange.
    std::vector<std::size_t> map(std::size_t{3} * 256);
    map[1] = 255 * factor;
    map[257] = 128 * factor;
    map[513] = factor;
    return map;
}

class TiffDecoding : public testing::Test {
protected:
    ofResult decode(const std::string& content) {
        return ofDecodeImage(folder.write("image.tif", content), 1000, pixels);
    }

    TempFolder folder;
    ofPixels pixels;
};

TEST_F(TiffDecoding, EachLayoutGivesItsColoursAsStoredWhateverTheOrientation) {
    const ofColor black{0, 0, 0};
    const ofColor orange{255, 128, 1};
    // In the first YCbCr case the lower pixel has Y 100 and Cr 138, ten above neutral: red is 100
    // + 14, green 100 - 7. The tiled case relies on the default 2 x 2 subsampling, where a block
    // is four Y, one Cb and one Cr. Its third byte is therefore the lower pixel, and 64 blocks of
    // 6 bytes make 384: 6 given and 378 of filler.
    const struct {
        Tags tags;
        std::string data;
        ofColor upper, lower;
    } cases[] = {
        {{{model, {grey}}}, "\x14\xE6", {20, 20, 20}, {230, 230, 230}},
        {{{model, {grey}}, {bits, {1}}, {planar, {2}}}, "\x80\0"s, {255, 255, 255}, black},
        {{{model, {palette}}, {colorMap, orangeMap(257)}}, "\1\0"s, orange, black},
        {{{model, {palette}}, {colorMap, orangeMap(256)}}, "\1\0"s, orange, black},
        {{{model, {palette}}, {colorMap, orangeMap(1)}}, "\1\0"s, orange, black},
        // A fourth sample is alpha unless the file calls it something else.
        {{{model, {rgb}}, {samples, {4}}}, "\1\2\3\4\5\6\7\0"s, {1, 2, 3, 4}, {5, 6, 7, 0}},
        {{{model, {rgb}}, {samples, {4}}, {extraSamples, {0}}},
         "\1\2\3\4\5\6\7\0"s,
         {1, 2, 3},
         {5, 6, 7}},
        {{{model, {yCbCr}}, {samples, {3}}, {subsampling, {1, 1}}},
         "\x14\x80\x80\x64\x80\x8A",
         {20, 20, 20},
         {114, 93, 100}},
        {{{model, {yCbCr}}, {samples, {3}}, {tileWidth, {16}}, {tileHeight, {16}}},
         "\x14\0\x64\0\x80\x80"s + std::string(378, 'x'),
         {20, 20, 20},
         {100, 100, 100}},
    };
    for (auto c : cases) {
        // The tag is set but must not be applied: turn 6 would otherwise swap the sides and make
        // the height 1.
        for (const std::size_t turn : {1, 3, 6}) {
            c.tags[orientation] = {turn};
            SCOPED_TRACE(testing::PrintToString(c.tags));
            const ofResult result = decode(tiff(c.tags, c.data));
            ASSERT_TRUE(result) << result.reason();
            ASSERT_EQ(pixels.getHeight(), 2);
            EXPECT_EQ(pixels.getColor(0, 0), c.upper);
            EXPECT_EQ(pixels.getColor(0, 1), c.lower);
        }
    }
}

TEST_F(TiffDecoding, ARefusalTellsWhatIsNotSupportedFromWhatIsDamaged) {
    const std::string data(32, 'x');
    const std::string mapped = tiff({{model, {palette}}, {colorMap, orangeMap(257)}}, data);
    const std::string jpeg =
        readFile(writeWithPixbuf(noiseImage(64, 64), folder / "noise.jpg", "jpeg"));
    const Tags jpegTags{
        {width, {64}}, {height, {64}}, {model, {yCbCr}}, {samples, {3}}, {compression, {7}}};
    // The complete JPEG has to pass first, so that the failure of the shortened one below can only
    // come from the cut.
    ASSERT_TRUE(decode(tiff(jpegTags, jpeg)));
    EXPECT_TRUE(sameImage(pixels, readWithPixbuf(folder / "noise.jpg")));

    // The last entry asks for a tile of 46'000 x 46'000, or 2'116'000'000 bytes, while the file
    // has 32 bytes of data. It must be refused before unpacking, which would report damage.
    const std::vector<Tags> unsupported{
        {{model, {lab}}, {samples, {3}}, {bits, {16}}},
        {{model, {inks}}, {samples, {4}}, {inkSet, {2}}},
        {{model, {grey}}, {bits, {16}}, {sampleFormat, {3}}},
        {{model, {grey}}, {bits, {32}}},
        {{model, {palette}}, {colorMap, orangeMap(257)}, {sampleFormat, {2}}},
        {{model, {rgb}}, {samples, {3}}, {bits, {5, 6, 5}}},
        {{model, {yCbCr}}, {samples, {3}}, {bits, {16}}},
        {{model, {yCbCr}}, {samples, {3}}, {subsampling, {4, 4}}},
        {{model, {grey}}, {bits, {1}}, {compression, {34661}}},
        {{model, {grey}}, {compression, {4321}}},
        {{model, {grey}}, {compression, {8}}, {tileWidth, {46'000}}, {tileHeight, {46'000}}},
    };
    for (const Tags& tags : unsupported) {
        EXPECT_THAT(decode(tiff(tags, data)).reason(), HasSubstr("not supported"))
            << testing::PrintToString(tags);
    }
    // The colour map is the last thing in `mapped`, so dropping one byte cuts only the map. For
    // the JPEG, `tiff` records the shortened length, so the file around it stays consistent.
    const std::map<std::string, std::string> damaged{
        {"no colour model", tiff({}, data)},
        {"two inks of four", tiff({{model, {inks}}, {samples, {2}}}, data)},
        {"not deflated", tiff({{model, {grey}}, {compression, {8}}}, data)},
        // Of these two the library only warns.
        {"palette cut off", mapped.substr(0, mapped.size() - 1)},
        {"JPEG cut off", tiff(jpegTags, jpeg.substr(0, jpeg.size() * 3 / 4))},
    };
    for (const auto& [fault, file] : damaged) {
        EXPECT_THAT(decode(file).reason(), HasSubstr("damaged")) << fault;
    }
}

} // namespace
