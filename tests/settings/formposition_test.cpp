/*
 * Tests storing a window's width, height, left and top under a section named after the form, and
 * reading them back clamped to the screen. It also tests the separate maximised flag and a fit
 * that keeps the window and its frame on the screen vertically.
 */
#include "settings/formposition.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace skyledger;

TEST(FormPosition, ClampsToTheScreen)
{
    struct Case {
        const char* stored;
        long screenWidth, screenHeight;
        WindowGeometry expected;
    };
    // The window's current geometry is 800 x 600 at 100, 50.
    const Case cases[] = {
        {"Width=10\n", 1920, 1080, {32, 600, 100, 50}},
        {"Width=5000\n", 1920, 1080, {1888, 600, 100, 50}},
        {"Left=-200\n", 1920, 1080, {800, 600, 0, 50}},
        {"Top=2000\n", 1920, 1080, {800, 600, 100, 1048}},
        {"Height=5\nLeft=3000\nTop=-1\n", 1920, 1080, {800, 32, 1888, 0}},
        {"Width=1024\nHeight=768\nLeft=10\nTop=20\n", 1920, 1080, {1024, 768, 10, 20}},
        {"", 40, 40, {32, 8, 8, 8}}, // a screen smaller than any window: the later bound wins
        {"Width=wide\n", 1920, 1080, {800, 600, 100, 50}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const fs::path file = dir / "s.ini";
        // The section is written without its form name's case being relevant, since lookups ignore
        // case.
        writeFileAtomic(file, "[skyledgerkonvert]\n" + std::string(c.stored));
        const WindowGeometry g =
            restoreFormPosition(file, "skyledgerkonvert", {800, 600, 100, 50}, c.screenWidth, c.screenHeight);
        EXPECT_EQ(g.width, c.expected.width) << c.stored;
        EXPECT_EQ(g.height, c.expected.height) << c.stored;
        EXPECT_EQ(g.left, c.expected.left) << c.stored;
        EXPECT_EQ(g.top, c.expected.top) << c.stored;
    }
}

TEST(FormPosition, SaveCreatesTheFolderAndKeepsTheRest)
{
    test::TempDir dir;
    const fs::path file = dir / "Tarnwerk" / "skyledger" / "skyledger.ini";
    // The folder levels do not exist yet; the save must create them.
    ASSERT_TRUE(saveFormPosition(file, "Chartform", {640, 480, 5, 6}));
    // A second form's save appends its own section and leaves the first one's bytes untouched.
    ASSERT_TRUE(saveFormPosition(file, "skyledgerkonvert", {1024, 768, 0, 0}));
    EXPECT_EQ(readFileBytes(file), "[Chartform]\r\nWidth=640\r\nHeight=480\r\nLeft=5\r\nTop=6\r\n\r\n"
                                   "[skyledgerkonvert]\r\nWidth=1024\r\nHeight=768\r\nLeft=0\r\nTop=0\r\n");
    // The section name is matched regardless of case.
    const WindowGeometry g = restoreFormPosition(file, "CHARTFORM", {}, 1920, 1080);
    EXPECT_EQ(g.width, 640);
    EXPECT_EQ(g.top, 6);

    writeFileAtomic(dir / "file", "x");
    // A folder below a regular file cannot be made, so the save returns false.
    EXPECT_FALSE(saveFormPosition(dir / "file" / "sub" / "s.ini", "F", {}));
}

TEST(FormPosition, TopPlusHeightOfTheFrameStaysOnTheScreen)
{
    struct Case {
        WindowGeometry stored;
        long frameHeight, screenHeight;
        long height, top;
    };
    // Top plus height plus frame must fit the screen. For 300 + 600 + 30 > 800, top becomes 800 -
    // 30 - 600 = 170. Height is cut to 800 - 30 = 770 when needed, and top then drops as far as 0.
    // On a 40-high screen the 32 minimum height wins.
    const Case cases[] = {
        {{800, 600, 10, 100}, 30, 800, 600, 100}, // fits: unchanged
        {{800, 600, 10, 300}, 30, 800, 600, 170}, // moved up so that the status line shows
        {{800, 790, 10, 0}, 30, 800, 770, 0},     // a screen-high window is shortened
        {{800, 790, 10, 500}, 30, 800, 770, 0},   // shortened and moved up
        {{800, 100, 10, 10}, 30, 40, 32, 0},      // a tiny screen: the minimum height wins, top 0
    };
    for (const Case& c : cases) {
        const WindowGeometry g = keepInsideScreen(c.stored, c.frameHeight, c.screenHeight);
        EXPECT_EQ(g.height, c.height) << c.stored.top << " " << c.stored.height;
        EXPECT_EQ(g.top, c.top) << c.stored.top << " " << c.stored.height;
        EXPECT_EQ(g.width, c.stored.width);
        EXPECT_EQ(g.left, c.stored.left);
    }
}

TEST(FormPosition, TheMaximisedStateHasItsOwnKeyBesideTheFour)
{
    test::TempDir dir;
    const fs::path file = dir / "s.ini";
    // A file that does not exist reads as not maximised.
    EXPECT_FALSE(restoreFormMaximized(file, "Chartform"));
    ASSERT_TRUE(saveFormPosition(file, "Chartform", {640, 480, 5, 6}, true));
    // The flag is stored as "Maximized=1" after the four size keys. A save without the flag, as in
    // the test above, writes no such key.
    EXPECT_EQ(readFileBytes(file), "[Chartform]\r\nWidth=640\r\nHeight=480\r\nLeft=5\r\nTop=6\r\nMaximized=1\r\n");
    EXPECT_TRUE(restoreFormMaximized(file, "CHARTFORM"));
    ASSERT_TRUE(saveFormPosition(file, "Chartform", {640, 480, 5, 6}, false));
    EXPECT_FALSE(restoreFormMaximized(file, "Chartform"));
}
