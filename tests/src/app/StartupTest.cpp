/*
 * Checks the state right after a start, with the usual data folder and with prepared ones. The
 * divider folder is listed at startup, and its entries become effects beside the three built in.
 * Missing or broken data must cost only messages and the effects concerned, never the ability to
 * load and compose an image.
 */
#include "tests/src/app/AppTest.h"

using testing::HasSubstr;

namespace {

using Startup = AppTest;

TEST_F(Startup, BeginsWithoutAnImageAndWithTheBookFoldChosen) {
    EXPECT_EQ(output.err(), "");
    EXPECT_EQ(cut(), (Cut{0, 100, 20}));
    // With no image the width counts as 0, so the centred offset is 1280 / 2.
    EXPECT_EQ(app->viewOffset.x, 640);
    EXPECT_EQ(app->fileLabel->getLabel(), "no file");
    EXPECT_EQ(app->effectRadio->getActiveName(), "book");
    EXPECT_EQ(app->sizeRadio->getActiveName(), "stretch");
    // The ten weights divide each half of the fold: a step's height is its weight over the sum, so
    // the first takes 1 / 5.919, about 17 percent.
    EXPECT_THAT(app->bookWeights,
                testing::Pointwise(testing::FloatEq(), {1.0F, 0.97926086F, 0.91876400F, 0.82352793F,
                                                        0.70145321F, 0.56266659F, 0.41868144F,
                                                        0.28144208F, 0.16233358F, 0.07123666F}));
    EXPECT_FLOAT_EQ(app->bookWeightSum, 5.9193664F);
}

TEST_F(Startup, OffersEveryEntryOfTheDividerFolderThatEndsInSvgEvenIfUnreadable) {
    restartWith({{"wave.svg", "M0 0"},
                 {"LOUD.SVG", "M0 0"},
                 {"nodotsvg", "M0 0"},
                 {"folder.svg/inner.svg", "M0 0"},
                 {".hidden.svg", "M0 0"},
                 {"packed.svgz", "M0 0"}});
    std::vector<std::string> options;
    for (const auto& toggle : app->effectRadio->getToggles()) {
        options.push_back(toggle->getName());
    }
    // Selection goes by the last three letters in either case, so a folder and a name without a
    // dot are offered, while hidden files and svgz are not. Only a real ending with its dot is cut
    // from the name.
    EXPECT_THAT(options, testing::UnorderedElementsAre("none", "book", "three dots", "wave", "LOUD",
                                                       "nodotsvg", "folder"));
    EXPECT_THAT(output.err(), HasSubstr("folder.svg\": svgtiny_LIBXML_ERROR"));
}

TEST_F(Startup, GoesOnWithoutDividersAndWithABrokenShader) {
    // The data folder holds nothing but a shader that cannot compile, so listing, reading and
    // compiling each fail once.
    const TempDataFolder bare;
    bare.write("shader/mix.frag", "not GLSL");
    restart();
    EXPECT_THAT(output.err(), testing::AllOf(HasSubstr("couldn't list"), HasSubstr("couldn't read"),
                                             HasSubstr("couldn't compile")));
    EXPECT_EQ(app->effectRadio->getToggles().size(), 3U);
    const ofPixels source = noiseImage(30, 300);
    show(source);
    EXPECT_TRUE(keepsRowsOf(source));
}

} // namespace
