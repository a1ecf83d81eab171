/*
 * Feeds small XML scenes to SceneReader and checks the node tree, the handlers and the logged
 * errors that result. The fixture is itself the scene's owner: the reader offers it nodes by
 * member name and asks it for selectors, and the tests then look the nodes up in the map it keeps.
 * A scene is hung in the running stage as soon as it is read, so touches and director updates
 * reach it. Taking the errors also empties the log, which lets a loop expect exactly one per case.
 */
#include "engine/loader/SceneReader.h"
#include "WidgetFixture.h"
#include "engine/text/TrueTypeLabel.h"
#include "engine/widgets/Menu.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Knows every member that starts with an underscore, and one selector of each kind.
class SceneFiles : public WidgetFixture, public SceneOwner {
protected:
    Node* read(const std::string& body) {
        Node* root = SceneReader::read("<scene>\n" + body + "</scene>", "Test.ccbi", this, {400, 200});
        scene->addChild(root);
        return root;
    }

    // The node is recorded even when the answer is false, and a later node of the same name
    // replaces an earlier one. The false answer is what gets a name such as "stranger" reported.
    bool assignMember(const std::string& name, Node* node) override {
        members[name] = node;
        return name.starts_with('_');
    }
    // An empty Handler means that the selector is unknown. The two lookups know different names,
    // so a button that asks for "play" fails although a menu item finds it.
    Handler resolveMenuSelector(const std::string& name) override { return name == "play" ? recorder() : Handler(); }
    Handler resolveControlSelector(const std::string& name) override { return name == "buy" ? recorder() : Handler(); }

    Handler recorder() {
        return [this](Node* sender) { tapped.push_back(sender->getName()); };
    }

    // Looking up an absent name with [] adds a null entry, so a test that counts the members must
    // do so before its lookups.
    std::map<std::string, Node*> members;
    std::vector<std::string> tapped;
};

class Tabs final : public Menu {};

} // namespace

TEST_F(SceneFiles, PlaceNodesAgainstTheirParentsSize) {
    FileUtils::setResourceRoot(MERROWDALE_RESOURCES);
    // The plate is 50% of 400 by 200 - 40, so 200 by 160, and centred on (200, 100) its corner is
    // (100, 20). Its children resolve against that size: the icon's top right corner is at (200 -
    // 10, 25% of 160) = (190, 40). Fitting its 40 by 20 picture into 20 by 20 gives 20 by 10,
    // hence the box at (170, 30).
    read(R"(<plate member="_panel" image="plain.png" size="50%,100%-40" pos="center" tag="3" color="#f008">
              <sprite member="_icon" image="plain.png" fit="20,20" pos="100%-10,25%" anchor="top-right" z="-1"/>
              <ttf member="_text" text="one\ntwo" align="left" scale="0.5" width="50%" color="10,20,30" opacity="40"/>
              <fill member="_shade" color="#00000080" visible="false"/>
            </plate>)");
    // The malformed colour costs one error and nothing else; the plate keeps its other attributes.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("#f008")));
    EXPECT_EQ(members["_panel"]->getBoundingBox(), Rect(100, 20, 200, 160));
    EXPECT_EQ(members["_panel"]->getTag(), 3);
    EXPECT_EQ(members["_icon"]->getBoundingBox(), Rect(170, 30, 20, 10));
    EXPECT_EQ(members["_icon"]->getZOrder(), -1);
    EXPECT_EQ(members["_shade"]->getBoundingBox(), Rect(0, 0, 200, 160));
    EXPECT_EQ(members["_shade"]->getOpacity(), 128);
    EXPECT_FALSE(members["_shade"]->isVisible());

    const auto* text = dynamic_cast<TrueTypeLabel*>(members["_text"]);
    // In a raw string \n is a backslash and a letter, so it is the reader that makes the line
    // break.
    EXPECT_EQ(text->getLineCount(), 2);
    EXPECT_EQ(text->getBoundingBox().x, 0);
    EXPECT_EQ(text->getBoundingBox().width, 100);
    EXPECT_EQ(text->getColor().withAlpha(text->getOpacity()), (Color{10, 20, 30, 40}));
}

TEST_F(SceneFiles, ButtonsReachTheOwnerAndCustomClassesReplaceStockOnes) {
    NodeLoaderLibrary::shared().add("Tabs", [] { return make<Tabs>(); });
    // Neither the item nor the button has a name attribute: the item goes by its selector and the
    // button by its member name, which is what the handlers record.
    read(R"(<menu class="Tabs" member="_tabs">
              <item selector="play" image="ok.png" size="100,40" pos="60,60"><node member="_caption"/></item>
            </menu>
            <button selector="buy" member="_buy" size="30,30" pos="200,60" on="down"/>)");
    ASSERT_NE(dynamic_cast<Tabs*>(members["_tabs"]), nullptr);
    // Without a pos the item's child sits at the centre of its 100 by 40.
    EXPECT_EQ(members["_caption"]->getPosition(), Vec2(50, 20));

    // The item covers x 10 to 110 and y 40 to 80. The point lies in that area but outside the
    // picture's natural 40 by 20, so it is the given size that takes the touch.
    touch(TouchPhase::Began, {105, 75});
    EXPECT_EQ(dynamic_cast<Sprite*>(scene->findByName("play"))->getSpriteFrame(), frame("ok_press.png"));
    touch(TouchPhase::Ended, {105, 75});
    // With on="down" the button fires at Began, so no Ended follows.
    touch(TouchPhase::Began, {200, 60});
    EXPECT_THAT(tapped, ElementsAre("play", "_buy"));
}

TEST_F(SceneFiles, TemplatesNestAndTakeParametersStylesAndContent) {
    // The kit imports itself, which must not send the reader round in circles.
    write("ccbi/shared/kit.xml", R"(<scene>
        <import file="shared/kit.xml"/>
        <define gap="10"/>
        <style name="wide" w="300" tag="1"/>
        <template name="frame" w="100" h="{w/2}" closable="">
          <node size="{w},{h}">
            <node name="close" if="{closable}"/>
            <node name="body" pos="{gap},{h - 2*gap}"><slot/></node>
            <node name="footer"><slot name="footer"/></node>
          </node>
        </template>
        <template name="dialog" note=""><frame closable="true"><node name="{note}"/><slot/></frame></template>
      </scene>)");
    // The import and the define follow the elements that use them and still count, and this gap of
    // 5 wins over the kit's 10. A doubled brace stands for a plain one, so the note becomes "{x}"
    // and is not evaluated.
    read(R"(<dialog member="_dialog" style="wide" tag="2" note="{{x}"><node member="_content"/></dialog>
            <frame member="_frame"><node member="_ok" slot="footer"/></frame>
            <import file="shared/kit.xml"/>
            <define gap="5"/>)");
    // The style's w of 300 passes through the dialog to the frame inside it, where h becomes 300 /
    // 2. The dialog's own tag of 2 wins over the style's 1.
    EXPECT_EQ(members["_dialog"]->getContentSize(), Size(300, 150));
    EXPECT_EQ(members["_dialog"]->getTag(), 2);
    // The content goes through the dialog's slot into the frame's, so its parent is the body at
    // (5, 150 - 2*5).
    EXPECT_EQ(members["_content"]->getParent()->getPosition(), Vec2(5, 140));
    EXPECT_NE(members["_dialog"]->findByName("{x}"), nullptr);
    EXPECT_NE(members["_dialog"]->findByName("close"), nullptr);
    EXPECT_EQ(members["_frame"]->findByName("close"), nullptr);
    EXPECT_EQ(members["_ok"]->getParent()->getName(), "footer");
}

TEST_F(SceneFiles, RepeatsNumberAndSpaceWhatTheyMake) {
    read(R"(<repeat count="6" from="1" rows="2" step="30,-20">
              <node member="_cell{i}" tag="{col*10 + row}" pos="50%,100"/>
            </repeat>
            <repeat each="coin:3, chip:7" as="item:tag" step="0,40">
              <repeat count="2" index="j" step="5,0"><node member="_{item}{j}" tag="{tag + i}"/></repeat>
            </repeat>)");
    // Six cells and two times two items make ten.
    EXPECT_EQ(members.size(), 10U);
    // The sixth cell has index 5, and columns of two rows put it in column 2, row 1: (200 + 2*30,
    // 100 - 20), with tag 2*10 + 1.
    EXPECT_EQ(members["_cell6"]->getPosition(), Vec2(260, 80));
    EXPECT_EQ(members["_cell6"]->getTag(), 21);
    // The inner repeat counts in j, so i is still the outer index, 1 for the chip: the tag is 7 +
    // 1 and the two steps add up to (5, 40).
    EXPECT_EQ(members["_chip1"]->getPosition(), Vec2(5, 40));
    EXPECT_EQ(members["_chip1"]->getTag(), 8);
}

TEST_F(SceneFiles, TimelinesRunOnceOrForEver) {
    read(R"(<node member="_a"><loop><step time="1" move="10,0"/><step time="1"/></loop></node>
            <sprite member="_b"><once><step time="1" opacity="55" ease="out"/><frame image="dim.png"/></once></sprite>)");
    // The ticks make 5.5 seconds. The loop moves in seconds 0 to 1, 2 to 3 and 4 to 5 and rests in
    // between, so three moves of 10 are done and the end falls within a rest.
    for (int tick = 0; tick < 22; ++tick)
        Director::shared().update(0.25F);
    EXPECT_NEAR(members["_a"]->getPositionX(), 30, 0.01);
    EXPECT_EQ(members["_b"]->getOpacity(), 55);
    EXPECT_EQ(dynamic_cast<Sprite*>(members["_b"])->getSpriteFrame(), frame("dim.png"));
    EXPECT_EQ(members["_b"]->getRunningActionCount(), 0);
}

TEST_F(SceneFiles, EachMistakeIsReportedWithItsLineAndTheRestIsBuilt) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<sprit/>)", "<sprit>"},
        {R"(<node colour="#fff"/>)", "colour"},
        {R"(<node pos="1;2"/>)", "1;2"},
        {R"(<node tag="{1/0}"/>)", "division by zero"},
        {R"(<node tag="{width}"/>)", "width"},
        {R"(<node member="stranger"/>)", "stranger"},
        {R"(<node class="Absent"/>)", "Absent"},
        {R"(<node>Hello</node>)", "stray text"},
        {R"(<sprite image="absent.png"/>)", "absent.png"},
        {R"(<label font="absent.fnt" text="x"/>)", "absent.fnt"},
        {R"(<button selector="play"/>)", "control selector"},
        {R"(<item selector="play"/>)", "<menu>"},
        {R"(<import file="shared/absent.xml"/>)", "absent.xml"},
        {R"(<style name="s" style="s"/><node style="s"/>)", "circular"},
        {R"(<template name="t"><t/></template><t/>)", "uses itself"},
        {R"(<template name="t"><node/></template><t><node slot="x"/></t>)", "no slot"},
        {R"(<repeat count="99999"><node/></repeat>)", "count"},
    };
    for (const auto& [mistake, message] : cases) {
        const Node* root = read(std::string("\n") + mistake + R"(<node name="rest"/>)");
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr("Test.ccbi:3: "), HasSubstr(message)))) << mistake;
        EXPECT_NE(root->findByName("rest"), nullptr) << mistake;
    }
}

TEST_F(SceneFiles, WhatIsNoSceneGivesNull) {
    for (const char* bytes : {"", "\x89PNG", "<scene><node></scene>", "<plist/>", R"(<scene type="absent"/>)"}) {
        EXPECT_EQ(SceneReader::read(bytes, "Bad.ccbi", nullptr, {}), nullptr) << bytes;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Bad.ccbi:1")));
    }
}
