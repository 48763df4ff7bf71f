// The level preview: joined block variants with the row wrap, the used rectangle and its centring,
// what each code draws, the exits' own animations, and loading with missing art.
#include "preview_fixture.h"

namespace {

using namespace preview_test;

// Checks the preview from its grid up to its pixels. The first tests fill the tile grid and read
// the joined variants and the used rectangle without loading art. The later ones call Init, place
// codes, run Prepare (and FindExits where exits need states), draw, and probe single pixels, whose
// flat colours tell which picture was used. Drawn cells shift with the used rectangle, so many
// tests code two opposite corners to pin the grid to the field.
TEST_F(PreviewTest, EachSetOfSolidNeighboursHasItsVariant) {
    // Bits: up 1, down 2, left 4, right 8.
    const int expected[16] = {0, 1, 3, 10, 4, 8, 7, 14, 2, 5, 6, 12, 9, 11, 13, 15};
    // The index is the sum of the bits: up and left solid is 1 + 4 = 5, which expects variant 8.
    // The neighbours have codes 2 to 5 around a 1, so different solid codes must join too.
    for (int sides = 0; sides < 16; ++sides) {
        preview.PreviewTiles.fill(0);
        Set(10, 10, 1);
        if (sides & 1) Set(10, 9, 2);
        if (sides & 2) Set(10, 11, 3);
        if (sides & 4) Set(9, 10, 4);
        if (sides & 8) Set(11, 10, 5);
        preview.AutotileAll();
        EXPECT_EQ(Variant(10, 10), expected[sides]) << "sides " << sides;
    }
}

TEST_F(PreviewTest, OnlyCodesOneToFiveJoin) {
    // The same code stands on all four sides, so the middle block is either fully joined (15) or
    // alone (0).
    const struct {
        uint16_t neighbour;
        int variant;
    } cases[] = {{1, 15}, {5, 15}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {11, 0}, {268, 0}};
    for (const auto& c : cases) {
        preview.PreviewTiles.fill(0);
        Set(10, 10, 3);
        for (auto [dc, dr] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) Set(10 + dc, 10 + dr, c.neighbour);
        preview.AutotileAll();
        EXPECT_EQ(Variant(10, 10), c.variant) << c.neighbour;
    }
}

TEST_F(PreviewTest, RowsWrapAroundButColumnsDoNot) {
    // Both ends of row 5 are coded and rows 4 and 6 are empty. A wrap that slipped to the next or
    // previous row would find nothing and give 0.
    Set(0, 5, 1);
    Set(39, 5, 1);
    Set(7, 0, 1);
    Set(7, 29, 1);
    preview.AutotileAll();
    EXPECT_EQ(Variant(0, 5), 4);   // left through the wrap
    EXPECT_EQ(Variant(39, 5), 2);  // right through the wrap
    EXPECT_EQ(Variant(7, 0), 0);
    EXPECT_EQ(Variant(7, 29), 0);
}

TEST_F(PreviewTest, SetCellUpdatesTheNeighboursOfAnInnerCell) {
    Set(5, 4, 1);
    Set(5, 6, 1);
    preview.AutotileAll();
    // The two blocks are two rows apart, so neither joins yet.
    EXPECT_EQ(Variant(5, 4), 0);
    // No AutotileAll follows: SetCell alone must refresh the neighbours. The new cell has up and
    // down (10), the one above gains down (3), the one below gains up (1).
    preview.SetCell(5, 5, 1);
    EXPECT_EQ(Variant(5, 5), 10);
    EXPECT_EQ(Variant(5, 4), 3);
    EXPECT_EQ(Variant(5, 6), 1);
    preview.SetCell(-1, 5, 1);  // outside the grid: nothing changes
    preview.SetCell(40, 0, 1);
    // Column 40 taken round the row would land in cell 0, so that cell must still be empty.
    EXPECT_EQ(preview.PreviewTiles[0], 0);
}

TEST_F(PreviewTest, TheUsedRectangleHoldsEveryCodedCell) {
    // With no coded cell all four bounds are -1, which marks the rectangle as empty.
    preview.ComputeBounds();
    EXPECT_EQ(preview.UsedBounds.firstColumn, -1);
    EXPECT_EQ(preview.UsedBounds.lastColumn, -1);
    EXPECT_EQ(preview.UsedBounds.firstRow, -1);
    EXPECT_EQ(preview.UsedBounds.lastRow, -1);
    // No cell sets all the bounds: the first gives the left edge, the second the right and top,
    // the third the bottom.
    Set(3, 12, 6);
    Set(36, 2, 8);
    Set(20, 27, 1);
    Gem(0, 0, 373);  // gems alone do not count
    preview.ComputeBounds();
    EXPECT_EQ(preview.UsedBounds.firstColumn, 3);
    EXPECT_EQ(preview.UsedBounds.lastColumn, 36);
    EXPECT_EQ(preview.UsedBounds.firstRow, 2);
    EXPECT_EQ(preview.UsedBounds.lastRow, 27);
}

TEST_F(PreviewTest, InitLoadsEveryPictureAndPreparesTheGrid) {
    // Codes 9 and 10 are both exits, so two states are expected below. They are placed before Init
    // because Init itself finds exits and computes the bounds.
    Set(4, 4, 9);
    Set(6, 4, 10);
    Set(5, 5, 1);
    ASSERT_EQ(preview.Init(), 0);
    EXPECT_TRUE(platform::RecordedMessageBoxes().empty());
    // Three common pictures, then per world 16 block and 16 concrete variants cut from strips, 5
    // single pictures and 6 gems: 3 + 3 * 43 = 132. The hero and exit strips are not in this sum.
    EXPECT_EQ(preview.ownedTextures.size(), 3u + 3u * (16 + 16 + 5 + 6));
    EXPECT_EQ(preview.LevPosX, kFieldX);
    EXPECT_EQ(preview.exitStates.size(), 2u);
    EXPECT_EQ(preview.UsedBounds.firstColumn, 4);
    EXPECT_EQ(preview.heroAnim.FrameWidth, 10);
    EXPECT_DOUBLE_EQ(preview.exitAnim.AnimSpeed, 0.25);
    ASSERT_NE(preview.worldArt[2].gems[5].texture, nullptr);
    preview.Release();
    EXPECT_TRUE(preview.ownedTextures.empty());
    EXPECT_EQ(preview.worldArt[2].gems[5].texture, nullptr);
    EXPECT_TRUE(preview.exitStates.empty());
    preview.Release();  // twice is harmless
}

TEST_F(PreviewTest, MissingArtStopsLoadingButLeavesTheGridReadyToDraw) {
    // Folder 2 is world index 1. World 0 is loaded before the gap, and world 2 after it stays
    // empty, so loading stops at the first missing file with a single message.
    std::filesystem::remove(dir.path() / "data/menu/previewworlds/2/block1.tga");
    Set(10, 10, 1);
    Set(12, 10, 9);
    EXPECT_EQ(preview.Init(), E_FAIL);
    EXPECT_EQ(platform::RecordedMessageBoxes().size(), 1u);
    EXPECT_NE(preview.worldArt[0].gems[5].texture, nullptr);
    EXPECT_EQ(preview.worldArt[1].blocks[0].texture, nullptr);
    EXPECT_EQ(preview.worldArt[2].ladder.texture, nullptr);
    EXPECT_EQ(preview.exitStates.size(), 1u);
    EXPECT_EQ(preview.UsedBounds.firstColumn, 10);
    preview.World = 1;
    preview.Draw(0, 0, 255);  // the world without art draws no terrain; the exit still animates
    // One drawing adds the speed 0.25 times the fixture's frame time of 1.0.
    EXPECT_DOUBLE_EQ(preview.exitStates[0].Frame, 0.25);
}

TEST_F(PreviewTest, TheUsedRectangleIsCentredInTheField) {
    ASSERT_EQ(preview.Init(), 0);
    // Two full columns, 3 and 36, so the rectangle is 33 columns from first to last and 29 rows.
    for (int row = 0; row < 30; ++row) {
        Set(3, row, 3);
        Set(36, row, 3);
    }
    preview.World = 0;
    preview.Prepare();
    preview.Draw(0, 0, 255);
    // (40 - 33) / 2 = 3 cells from the field's left edge: column 3 lands where it lies.
    EXPECT_EQ(Px(kFieldX + 30, kFieldY + 50), Concrete(0, 10));
    EXPECT_EQ(Px(kFieldX + 29, kFieldY + 50), kFloor);
    // The top cell has only a neighbour below (variant 3), the bottom one only a neighbour above
    // (variant 1).
    EXPECT_EQ(Px(kFieldX + 30, kFieldY), Concrete(0, 3));
    EXPECT_EQ(Px(kFieldX + 369, kFieldY + 299), Concrete(0, 1));

    preview.PreviewTiles.fill(0);
    Set(0, 0, 3);
    Set(1, 0, 3);  // two cells wide, one high: 19 cells in, 15 down
    // The centring uses last minus first, not the number of cells: (40 - 1) / 2 = 19 and (30 - 0)
    // / 2 = 15. Counting cells would give 14 rows down.
    preview.Prepare();
    FrameDrawable.Clear(kFloor);
    // The offset is added after centring, so the pair starts at 190 + 5 and 150 - 7 from the
    // field's corner.
    preview.Draw(5, -7, 255);
    EXPECT_EQ(Px(kFieldX + 5 + 190, kFieldY - 7 + 150), Concrete(0, 2));
    EXPECT_EQ(Px(kFieldX + 5 + 200, kFieldY - 7 + 150), Concrete(0, 4));
    EXPECT_EQ(Px(kFieldX + 5 + 189, kFieldY - 7 + 150), kFloor);
}

TEST_F(PreviewTest, EachCodeDrawsItsPicture) {
    ASSERT_EQ(preview.Init(), 0);
    // One row of cells; the corners (drawn as nothing) make the rectangle the whole grid, so
    // every cell lands at its own place.
    Set(0, 0, 7);
    // With columns 0 to 39 and rows 0 to 29 used, (40 - 39) / 2 and (30 - 29) / 2 both round down
    // to 0, so nothing is shifted.
    Set(39, 29, 7);
    // A gem code counts from 373, so 378 is the sixth gem. In the last case a block shares its
    // cell with a gem, and the block is what shows.
    const struct {
        uint16_t code, gem;
        uint32_t colour;
    } cases[] = {
        {0, 373, Single(2, kGemArt)},      {0, 378, Single(2, kGemArt + 5)}, {1, 0, Block(2, 0)},
        {2, 0, Block(2, 0)},               {5, 0, Block(2, 0)},              {3, 0, Concrete(2, 0)},
        {6, 0, Single(2, kLadderArt)},     {8, 0, Single(2, kBarArt)},       {7, 0, kFloor},
        {12, 0, Single(2, kTeleportArt)},  {41, 0, Single(2, kTeleportArt)}, {42, 0, kFloor},
        {1, 374, Block(2, 0)},
    };
    int col = 0;
    for (const auto& c : cases) {
        Set(col, 10, c.code);
        Gem(col, 10, c.gem);
        col += 2;  // a free cell between, so no block joins another
    }
    preview.World = 2;
    preview.Prepare();
    preview.Draw(0, 0, 255);
    col = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(Px(kFieldX + 10 * col + 5, kFieldY + 100 + 5), c.colour) << "code " << c.code << " gem " << c.gem;
        col += 2;
    }
}

TEST_F(PreviewTest, IceIsABlockGlazedOver) {
    ASSERT_EQ(preview.Init(), 0);
    Set(0, 0, 4);
    Set(39, 29, 4);
    preview.Prepare();
    preview.Draw(0, 0, 255);
    // The test glaze colours only the top 5 rows of the cell, so row 2 shows ice and row 7 the
    // block beneath it.
    EXPECT_EQ(Px(kFieldX + 5, kFieldY + 2), Single(0, kIceArt));
    EXPECT_EQ(Px(kFieldX + 5, kFieldY + 7), Block(0, 0));
}

TEST_F(PreviewTest, ItemsAndAnimationsAreCentredAndAnimateOnTheirOwn) {
    ASSERT_EQ(preview.Init(), 0);
    Set(0, 0, 1);
    Set(39, 29, 1);
    Set(10, 10, 9);
    Set(20, 10, 10);
    Set(10, 20, 11);
    Set(20, 20, 271);
    Set(22, 20, 272);
    Set(24, 20, 269);
    Set(26, 20, 268);
    preview.World = 1;
    // The exits were placed after Init, so their states have to be found now.
    preview.FindExits();
    preview.Prepare();
    preview.Draw(0, 0, 255);
    const int x = kFieldX, y = kFieldY;
    // Exits centred on (x + 4, y + 4): the 10-pixel frame covers x - 1 .. x + 8.
    EXPECT_EQ(Px(x + 99, y + 99), kExitFrame[0]);
    EXPECT_EQ(Px(x + 98, y + 99), kFloor);
    EXPECT_EQ(Px(x + 108, y + 108), kExitFrame[0]);
    // The hero and the items centred on (x + 4, y): rows y - 5 .. y + 4.
    EXPECT_EQ(Px(x + 100, y + 195), kHeroFrame[0]);
    EXPECT_EQ(Px(x + 100, y + 205), kFloor);
    EXPECT_EQ(Px(x + 200, y + 195), kBombArt);
    EXPECT_EQ(Px(x + 220, y + 195), kFakeArt);
    EXPECT_EQ(Px(x + 240, y + 195), kTrapArt);
    EXPECT_EQ(Px(x + 260, y + 195), Single(1, kKeyArt));
    // Each exit has its own counter, advanced once per drawing.
    ASSERT_EQ(preview.exitStates.size(), 2u);
    EXPECT_DOUBLE_EQ(preview.exitStates[0].Frame, 0.25);
    EXPECT_DOUBLE_EQ(preview.exitStates[1].Frame, 0.25);
    // Only the second exit is moved on. The next drawing must show its second frame while the
    // first, at 0.25, still shows frame 0.
    preview.exitStates[1].Frame = 1.0;
    FrameDrawable.Clear(kFloor);
    preview.Draw(0, 0, 255);
    EXPECT_EQ(Px(x + 99, y + 99), kExitFrame[0]);
    EXPECT_EQ(Px(x + 199, y + 99), kExitFrame[1]);
}

TEST_F(PreviewTest, AWorldWithoutArtDrawsOnlyTheObjects) {
    ASSERT_EQ(preview.Init(), 0);
    Set(0, 0, 1);
    Set(39, 29, 6);
    Gem(5, 5, 375);
    Set(6, 5, 12);
    Set(8, 5, 268);
    Set(10, 5, 271);
    Set(12, 5, 9);
    // Art exists for worlds 0 to 2 only. The block, ladder, gem, teleport and key belong to a
    // world and vanish, while the bomb and exit come from the common folder and still draw.
    preview.World = 3;
    preview.FindExits();
    preview.Prepare();
    preview.Draw(0, 0, 255);
    EXPECT_EQ(Px(kFieldX + 5, kFieldY + 5), kFloor);
    EXPECT_EQ(Px(kFieldX + 55, kFieldY + 55), kFloor);
    EXPECT_EQ(Px(kFieldX + 65, kFieldY + 55), kFloor);
    EXPECT_EQ(Px(kFieldX + 85, kFieldY + 50), kFloor);
    EXPECT_EQ(Px(kFieldX + 105, kFieldY + 50), kBombArt);
    EXPECT_EQ(Px(kFieldX + 125, kFieldY + 55), kExitFrame[0]);
}

TEST_F(PreviewTest, AlphaFadesTheWholePreview) {
    ASSERT_EQ(preview.Init(), 0);
    Set(0, 0, 3);
    Set(39, 29, 3);
    preview.Prepare();
    // Alpha 0 leaves the floor black, so the second drawing blends onto black: 64 * 128 / 255 is
    // about 32 of red, with 2 allowed for rounding.
    preview.Draw(0, 0, 0);
    EXPECT_EQ(Px(kFieldX + 5, kFieldY + 5), kFloor);
    preview.Draw(0, 0, 128);
    const uint32_t red = (Px(kFieldX + 5, kFieldY + 5) >> 16) & 0xFF;
    EXPECT_NEAR(double(red), 0x40 * 128.0 / 255.0, 2.0);
}

TEST_F(PreviewTest, AnEmptyGridOrExitsWithoutStatesDrawSafely) {
    ASSERT_EQ(preview.Init(), 0);
    preview.Draw(0, 0, 255);  // nothing coded: nothing drawn
    EXPECT_EQ(Px(kFieldX + 200, kFieldY + 150), kFloor);
    Set(5, 5, 9);
    Set(7, 5, 9);
    preview.Prepare();  // exits added without FindExits: the first has no state yet
    preview.Draw(0, 0, 255);
    EXPECT_EQ(Px(kFieldX + 200, kFieldY + 150), kFloor);
    // The last column lies beyond the grid's 39 and the first before 0. No pixel is checked: the
    // drawing only has to finish.
    preview.UsedBounds = {-1, 45, 0, 29};  // a rectangle no one computed
    preview.Draw(0, 0, 255);
}

}  // namespace
