/*
 * Drives the file queue through its dialogs and buttons and checks the label, the alerts, the
 * console output and the cut. A chosen path is judged by its spelling alone when it is queued. The
 * file is read when it reaches the head of the queue, so a bad one shows up only after a click on
 * the next button. The head stays in the queue while it is displayed, and the label counts just
 * the files behind it.
 */
#include "kit/graphics/Gl.h"
#include "tests/src/app/AppTest.h"

#include <tuple>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Case is ignored when the ending is matched, and the output gets it in lower case with jpeg
// shortened to jpg. No dot is needed, but one character must precede the three letters and is
// dropped with them: "xbmp" leaves an empty stem, while "png" is refused. A backslash also ends
// the folder part.
TEST(FileData, IsMadeFromThePathAlone) {
    const struct {
        const char *path, *name, *output;
    } cases[] = {
        {"/p/x.PNG", "x.PNG", "/p/x_s.png"},
        {"/p/Shot.JPEG", "Shot.JPEG", "/p/Shot_s.jpg"},
        {"/p/a.b.TIFF", "a.b.TIFF", "/p/a.b_s.tiff"},
        {"/p/a\\x.tif", "x.tif", "/p/a\\x_s.tif"},
        {"/p/xbmp", "xbmp", "/p/_s.bmp"},
        {".jpg", ".jpg", "_s.jpg"},
        {"jpeg", "jpeg", "_s.jpg"},
    };
    for (const auto& [path, name, output] : cases) {
        const FileData entry = FileData::fromPath(path).value();
        EXPECT_EQ(entry.fileName, name);
        EXPECT_EQ(entry.outputPath("_s"), output);
        EXPECT_EQ(entry.fullPath, path);
    }
    for (const char* path : {"/p/x.gif", "/p/x.jpe", "/p/x.png ", "png", ""}) {
        EXPECT_FALSE(FileData::fromPath(path)) << path;
    }
}

class Queue : public AppTest {
protected:
    std::string image(const std::string& name, int width = 30, int height = 300) {
        return writeWithPixbuf(noiseImage(width, height), folder / name);
    }

    std::string label() const { return app->fileLabel->getLabel(); }
};

// A.png differs from a.png by case only and still counts as another file. The different widths
// tell which image is loaded.
TEST_F(Queue, OpenShowsTheFirstFileAndCountsTheOnesWaitingAndNextWorksThroughThem) {
    open(image("a.png"));
    EXPECT_EQ(label(), "a.png");
    open(image("A.png", 31));
    open(image("c.png", 32));
    EXPECT_EQ(label(), "a.png (1/2)");
    EXPECT_EQ(app->imageSize.width, 30);

    // The last round clicks on an empty queue, which must change nothing.
    for (const char* expected : {"A.png (1/1)", "c.png", "no file", "no file"}) {
        clickOn(app->nextButton);
        EXPECT_EQ(label(), expected);
    }
    EXPECT_FALSE(app->imageLoaded);
    // Once a file has left the queue, it may be opened again without the complaint about
    // duplicates.
    open(folder / "a.png");
    EXPECT_TRUE(app->imageLoaded);
    EXPECT_THAT(dialogTitles, AllOf(testing::SizeIs(4), testing::Each("Open image to truncate")));
    EXPECT_THAT(alerts, testing::IsEmpty());
}

// The cancelled dialog gives an empty path and raises no alert, so two alerts come from three
// choices.
TEST_F(Queue, ACancelledUnsupportedOrRepeatedChoiceChangesNothing) {
    open(image("a.png"));
    open("");
    open(folder / "a.gif");
    open(folder / "a.png");
    EXPECT_THAT(alerts, ElementsAre("Impossible to manage this kind of file.\n"
                                    "Supported: png, jpg, jpeg, bmp, tif, tiff.",
                                    "File is already in the queue."));
    EXPECT_EQ(app->fileQueue.size(), 1U);
    EXPECT_EQ(label(), "a.png");
}

// The count of 3 covers b.png, notes.txt and the folder old.jpg, while the hidden file is left
// out. The folder is queued because its name ends in jpg, and b.png is not queued twice, hence one
// file waiting.
TEST_F(Queue, OpenBatchQueuesTheSupportedVisibleEntriesOfTheFolder) {
    open(image("b.png"));
    image(".hidden.png");
    folder.write("old.jpg/inner.png", "");
    output.clear();
    openBatch(folder.write("notes.txt", ""));

    EXPECT_THAT(alerts, ElementsAre("Pick any file in the folder to process"));
    EXPECT_EQ(dialogTitles.back(), "Open folder of images to truncate");
    EXPECT_THAT(output.out(),
                AllOf(testing::StartsWith("folder: " + folder.path() + " contains 3\n"),
                      HasSubstr("checking: " + folder / "notes.txt\n")));
    EXPECT_EQ(label(), "b.png (1/1)");
    EXPECT_EQ(app->fileQueue.back().fileName, "old.jpg");

    // For a file directly under the root the folder is "/" itself, and its entries must not be
    // printed with a double slash.
    app->parseFolder("/any.png");
    EXPECT_THAT(output.out(),
                AllOf(HasSubstr("folder: / contains "), HasSubstr("checking: /proc\n")));
}

// The half heights are clamped to what the image allows and stay clamped: 30 rows reduce 100 and
// 20 to 15 and 15, and the image of 1000 rows after it still gets 15 and 15.
TEST_F(Queue, ALoadCentresBandAndViewAndCarriesTheHalfHeightsOver) {
    open(image("wide.png", 1441, 301));
    open(image("short.png", 301, 30));
    open(image("tall.png", 30, 1000));
    EXPECT_EQ(cut(), (Cut{150, 100, 20}));
    // The view is centred by width, rounded towards zero: (1280 - 1441) / 2 gives -80 and (1280 -
    // 301) / 2 gives 489. The vertical offset goes back to 0 with each load.
    EXPECT_EQ(app->viewOffset.x, -80);
    app->viewOffset.y = 55;

    clickOn(app->nextButton);
    EXPECT_EQ(cut(), (Cut{15, 15, 15}));
    EXPECT_EQ(std::tuple(app->viewOffset.x, app->viewOffset.y), std::tuple(489, 0));
    clickOn(app->nextButton);
    EXPECT_EQ(cut(), (Cut{500, 15, 15}));
}

// One click passes over seven heads: three bad images and four files that don't exist. The alert
// ends with "and 2 more", so it spells out five, whereas the error output goes on to the last,
// zz.png. The cut for good.png shows that the low image had no influence on it.
TEST_F(Queue, UnusableHeadsAreSkippedWithALineEachAndOneAlert) {
    const int limit = ofGetMaxImageSide();
    open(image("first.png"));
    open(folder.write("broken.png", "nothing"));
    open(image("low.png", 30, 19));
    open(image("tall.png", 1, limit + 1));
    for (const char* gone : {"x.png", "y.png", "z.png", "zz.png"}) {
        open(folder / gone);
    }
    open(image("good.png"));
    clickOn(app->nextButton);

    EXPECT_EQ(label(), "good.png");
    EXPECT_EQ(cut(), (Cut{150, 100, 20}));
    EXPECT_THAT(alerts,
                ElementsAre(AllOf(HasSubstr("broken.png: it is not a PNG"),
                                  HasSubstr("low.png: its height is 19"),
                                  HasSubstr("tall.png: it is 1 x " + std::to_string(limit + 1)),
                                  HasSubstr(std::to_string(limit) + " pixels a side"),
                                  HasSubstr("and 2 more"))));
    EXPECT_THAT(output.err(),
                AllOf(HasSubstr("[ error ] ofImage: loadImage(): couldn't load image from \"" +
                                folder / "broken.png\"\n"),
                      HasSubstr("low.png"), HasSubstr("zz.png")));
}

// The refusal lasts as long as the fault object, so it is created after the first image has
// loaded. Had the second one set the cut, its centre would be row 25 instead of 150.
TEST_F(Queue, AnImageWhoseBufferCannotBeMadeIsRefusedAndLeavesTheCutAlone) {
    open(image("first.png"));
    open(image("second.png", 40, 50));
    const auto fault = refuseFramebuffers();
    clickOn(app->nextButton);

    EXPECT_THAT(alerts, ElementsAre(AllOf(HasSubstr("second.png"), HasSubstr("40 x 50"),
                                          HasSubstr(std::to_string(ofGetMaxImageSide())))));
    EXPECT_FALSE(app->imageLoaded);
    EXPECT_EQ(label(), "no file");
    EXPECT_EQ(cut(), (Cut{150, 100, 20}));
}

} // namespace
