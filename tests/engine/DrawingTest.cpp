/*
 * Draws small scenes into an offscreen context and compares pixels of the captured frame. The
 * fixture supplies a two-coloured image and a bitmap font cut from it, and turns colours into
 * letters so that a row of sample points reads as a string. Coordinates are in points with y
 * upwards, on a stage 100 wide and 50 high. Where a picture cannot tell, tests look at draw calls,
 * text sizes or logged errors.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TrueTypeLabel.h"
#include "tests/engine/StageFixture.h"
#include "tests/support/OffscreenContext.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Cuts what is drawn below it in the tree to a rectangle fixed at creation.
class Clipper final : public Node {
public:
    bool init(Rect clip) {
        _clip = clip;
        return true;
    }
    [[nodiscard]] std::optional<Rect> getClipRect() const override { return _clip; }

private:
    using Node::init;

    Rect _clip;
};

class Drawing : public StageFixture {
protected:
    Drawing() {
        std::filesystem::create_directory_symlink(MERROWDALE_RESOURCES "/Fonts", folder + "Fonts");
        // Red above blue.
        Image flag(12, 12, colors::blue);
        // Fills the upper six of twelve rows, counting on the rows lying one after another in
        // memory.
        std::fill_n(&flag.at(0, 0), 12 * 6, colors::red);
        writeImage("flag.png", flag);
        // A takes its glyph from the red rows and B from the blue ones. Both advance by 10 and a
        // space by 5, and B moves 2 closer after an A. The tests below count on these numbers.
        write("font.fnt", "info size=20\ncommon lineHeight=24 base=18\nfallback fill=00FF00 outline=FFFF00 width=2\n"
                          "page id=0 file=\"flag.png\"\nchar id=32 xadvance=5\n"
                          "char id=65 x=0 y=0 width=8 height=4 xoffset=1 yoffset=2 xadvance=10\n"
                          "char id=66 x=0 y=8 width=8 height=4 xadvance=10\nkerning first=65 second=66 amount=-2\n");
    }

    // Runs while the context member still exists, so that graphics are released into a living
    // context.
    ~Drawing() override { director.shutDown(); }

    /// One letter for the colour at each of those points of a fresh frame.
    std::string colorsAt(std::initializer_list<Vec2> points) {
        const Image frame = director.captureFrame();
        std::string letters;
        for (const Vec2 point : points) {
            // Half a point further is the middle of the one-point square, clear of its edges.
            const Vec2 pixel = director.toPixels(point + Vec2(0.5, 0.5));
            letters += letterOf(frame.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
        }
        return letters;
    }

    // Captures a new frame on each call, then counts its pixels by their letter.
    long pixelsOfColor(char letter) { return std::ranges::count(director.captureFrame().pixels(), letter, letterOf); }

    template <class T>
    T* addAtCorner(T* node, Vec2 corner = {}) {
        node->setAnchorPoint({});
        return add(node, corner);
    }

    OffscreenContext context{400, 100};

private:
    // Each channel counts as on from 128 upwards, and the three bits form the index. Yellow (255,
    // 255, 0) gives 4 + 2 + 0 = 6, the letter y. Anything dark gives a dot.
    static char letterOf(Color color) { return ".bgcrmyw"[(color.r / 128) * 4 + (color.g / 128) * 2 + color.b / 128]; }
};

// At two pixels a point the stage fills the middle 200 of 400 pixels, with a bar on each side. The
// outer clip leaves x from 0 to 40 and y from 10 to 30, and the inner one narrows that to x from
// 30 and y below 20. Blue comes after the inner clip and shows that the outer one is back in
// force.
TEST_F(Drawing, ClipsNestAndRespectTheLetterbox) {
    director.setFrameSize({400, 100});
    Node* outer = add(make<Clipper>(Rect(-20, 10, 60, 20)));
    add(ColorLayer::create(colors::red, {500, 500}), {-200, -200}, outer);
    add(ColorLayer::create(colors::green), {}, add(make<Clipper>(Rect(30, 0, 50, 20)), {}, outer));
    add(ColorLayer::create(colors::blue, {5, 5}), {5, 22}, outer);
    add(ColorLayer::create(colors::white, {50, 5}), {90, 0});
    EXPECT_EQ(colorsAt({{-1, 15}, {0, 15}, {29, 15}, {30, 15}, {39, 19}, {40, 15}, {35, 9}, {35, 20}, {6, 23}}),
              ".rrgg..rb");
    // The white layer runs on to x = 140 but must stop at the stage's edge.
    EXPECT_EQ(colorsAt({{99, 1}, {100, 1}}), "w.");
}

TEST_F(Drawing, BatchesMergeOnlyWhereTheOrderCannotShow) {
    for (int i = 0; i < 4; ++i) {
        addAtCorner(Sprite::create("flag.png"), {i * 20, 0});
        add(ColorLayer::create(colors::green, {4, 4}), {i * 20, 0});
    }
    // Each green square overlaps only its own flag. All flags can therefore go in one draw call
    // and all squares in a second, without a visible change.
    EXPECT_EQ(colorsAt({{61, 1}, {66, 1}}), "gb");
    EXPECT_EQ(director.getDrawCallCount(), 2);

    // This flag covers a green square, so it must not join the earlier flags. The white layer is
    // added last but lies behind everything, and shows only in the gaps.
    addAtCorner(Sprite::create("flag.png"), {60, 0});
    scene->addChild(ColorLayer::create(colors::white), -1);
    EXPECT_EQ(colorsAt({{61, 1}, {41, 1}, {15, 1}}), "bgw");
}

TEST_F(Drawing, OpacityReachesChildrenOnlyWhenItCascades) {
    Node* parent = add(Node::create());
    add(ColorLayer::create(colors::white), {}, add(Node::create(), {}, parent));
    parent->setOpacity(64);
    parent->setColor(colors::red);
    // The layer is a grandchild, with a plain node between. It stays fully white until the parent
    // cascades.
    EXPECT_EQ(director.captureFrame().at(5, 5).g, 255);
    parent->setCascadeOpacity(true);
    // White at opacity 64 over black gives 64. A green value above zero also shows that the
    // parent's red does not cascade.
    EXPECT_EQ(director.captureFrame().at(5, 5).g, 64);
}

TEST_F(Drawing, TrimmedFramesKeepTheirPlaceAndSheetsReloadOnlyWhenChanged) {
    write("sheet.plist", R"(<plist><dict><key>texture</key><string>flag.png</string><key>frames</key><dict>
        <key>top</key><dict><key>width</key><integer>12</integer><key>height</key><integer>4</integer>
        <key>offsetX</key><integer>2</integer><key>offsetY</key><integer>1</integer>
        <key>sourceWidth</key><integer>20</integer><key>sourceHeight</key><integer>20</integer></dict>
        </dict></dict></plist>)");
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    ASSERT_TRUE(frames.addSheet("sheet.plist"));
    Sprite* sprite = addAtCorner(Sprite::create("top"));
    // The offset counts from the top left of the 20 by 20 source. The frame thus covers x from 2
    // to 14 and y from 20 - 1 - 4 = 15 to 19.
    EXPECT_EQ(colorsAt({{1, 18}, {2, 18}, {2, 19}, {13, 15}, {13, 14}}), ".r.r.");
    sprite->setFlipX(true);
    // Flipping mirrors the whole source, margins included: the left edge moves to 20 - 2 - 12 = 6.
    EXPECT_EQ(colorsAt({{5, 18}, {6, 18}, {17, 18}}), ".rr");

    frames.removeAllFrames();
    TextureCache::shared().removeAllTextures();
    EXPECT_EQ(frames.getFrame("top"), nullptr);
    frames.addSheet("sheet.plist");
    // The sprite still holds its texture, and an unchanged file must lead back to that one instead
    // of a second copy.
    EXPECT_EQ(frames.getFrame("top")->getTexture(), sprite->getTexture());

    // A changed file must be read again. The sprite is still flipped, so x = 6 is its first
    // column.
    writeImage("flag.png", Image(40, 40, colors::green));
    frames.addSheet("sheet.plist");
    sprite->setImage("top");
    EXPECT_EQ(colorsAt({{6, 18}}), "g");
}

TEST_F(Drawing, NineSliceKeepsItsBorders) {
    Image frame(12, 12, colors::red);
    for (int y = 4; y < 8; ++y)
        std::fill_n(&frame.at(4, y), 4, colors::green);
    writeImage("frame.dat", frame);
    addAtCorner(NineSliceSprite::create("frame.dat"))->setContentSize({80, 40});
    // The borders stay 4 wide while the middle stretches: red up to 4, green from 4 to 76, red
    // again to 80. Vertically the upper border starts at 36.
    EXPECT_EQ(colorsAt({{3, 20}, {5, 20}, {74, 20}, {76, 20}, {80, 20}, {40, 3}, {40, 34}, {40, 36}}), "rggr.rgr");
}

TEST_F(Drawing, EverythingComesBackAfterALostContext) {
    addAtCorner(Sprite::create("flag.png"));
    RenderTexture* canvas = addAtCorner(RenderTexture::create({20.5, 20.25}), {20, 0});
    // The stamp never joins the scene, so after the loss the canvas cannot be filled again just by
    // drawing the scene.
    Sprite* stamp = Sprite::create("flag.png");
    stamp->setPosition(6, 6);
    canvas->render(stamp);
    add(TrueTypeLabel::create("Hi", "Any Name", 20), {70, 25});
    step();
    EXPECT_EQ(colorsAt({{2, 2}, {2, 9}, {22, 2}, {22, 9}, {22, 15}}), "brbr.");
    const Image before = director.captureFrame();
    EXPECT_GT(pixelsOfColor('w'), 30);

    context.recreate();
    director.reloadGraphics();
    EXPECT_TRUE(std::ranges::equal(director.captureFrame().pixels(), before.pixels()));
}

TEST_F(Drawing, BrokenFilesGiveNullAndAnErrorThatNamesThem) {
    const std::map<std::string, std::function<bool(const std::string&)>> loaders{
        {"png", [](const auto& file) { return Sprite::create(file); }},
        {"plist", [](const auto& file) { return SpriteFrameCache::shared().addSheet(file); }},
        {"fnt", [](const auto& file) { return BitmapLabel::create("A", file); }},
        {"ttf", [](const auto& file) { return TrueTypeLabel::create("A", file, 12); }}};
    for (const auto& [ending, load] : loaders) {
        // Scraps of several formats, none of them complete.
        write("broken." + ending, "\x89PNG <plist> char id=");
        for (const std::string& file : {"broken." + ending, "missing." + ending}) {
            // An unknown font name is no error, since another face stands in for it.
            if (file == "missing.ttf")
                continue;
            EXPECT_FALSE(load(file));
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
        }
    }
}

TEST_F(Drawing, TextWrapsKernsAndShrinks) {
    struct Case {
        const char* text;
        float width;
        Size expected;
    };
    // "AB A" is 10 - 2 + 10 + 5 + 10 = 33 wide. At width 35 the last line "AA A" fits exactly, and
    // the spaces at the break count for nothing. A word too long for the width is split, with at
    // least one letter to a line. Empty text still has the height of one line.
    for (const auto& [text, width, expected] :
         {Case{"", 0, {0, 24}}, Case{"AB A", 0, {33, 24}}, Case{"A\n\nBB", 0, {20, 72}}, Case{"AA  AA A", 35, {35, 48}},
          Case{"AAAAA", 20, {20, 72}}, Case{"AA", 1, {10, 48}}})
        EXPECT_EQ(BitmapLabel::create(text, "font.fnt", width)->getTextSize(), expected) << text;

    Label* label = BitmapLabel::create("AAAA", "font.fnt");
    label->setShrinkWidth(20);
    // Four letters are 40 wide, so shrinking to 20 halves the height as well.
    EXPECT_EQ(label->getContentSize(), Size(20, 12));
}

TEST_F(Drawing, TextIsAlignedInItsBox) {
    Label* label = addAtCorner(BitmapLabel::create("A", "font.fnt"));
    label->setDimensions({60, 44});
    // The glyph starts 1 from the left and 2 below the top, so its highest row lies just under 44
    // - 2 = 42.
    EXPECT_EQ(colorsAt({{1, 41}, {0, 41}, {1, 42}}), "r..");
    label->setAlignment(TextAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Center);
    // The line is 10 wide and 24 high. It starts at x = 50, and its top is at 44 - (44 - 24) / 2 =
    // 34.
    EXPECT_EQ(colorsAt({{51, 31}, {50, 31}, {51, 32}}), "r..");
}

TEST_F(Drawing, MissingCharactersComeFromTheFallbackFaces) {
    director.setFrameSize({200, 100});
    Label* bitmap = add(BitmapLabel::create("", "font.fnt"), {50, 25});
    // Holds the count of fill pixels for each text. Four different counts mean four different
    // glyphs, not one placeholder for all.
    std::set<long> shapes;
    for (const char* text : {"Ж", "漢", "z", "\xff"}) {
        bitmap->setString(text);
        shapes.insert(pixelsOfColor('g'));
        EXPECT_GT(pixelsOfColor('y'), 20) << text;
    }
    EXPECT_EQ(shapes.size(), 4);
    // Its yellow outline would otherwise count towards the next check.
    bitmap->removeFromParent();

    // The yellow must come from the glyph itself, as a black label colour would darken it if it
    // were tinted.
    add(TrueTypeLabel::create("😀", "Any Name", 30), {50, 25})->setColor(colors::black);
    EXPECT_GT(pixelsOfColor('y'), 500);
}

} // namespace
