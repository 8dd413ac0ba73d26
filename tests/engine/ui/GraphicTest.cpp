/*
 * Checks what interface graphics turn into: the vertices and batches BuildUiMesh makes of images,
 * the lines a Text breaks its string into, and the fonts behind them. The Graphics tests change a
 * component's fields, then build the mesh or lay out the text again, and compare the result with
 * figures worked out from the panel's rectangle. The Font tests make their own engines instead,
 * and swap the log sink for one that collects errors, so that a failed load or bake can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTree.h"

using namespace engine;

namespace {

class Graphics : public UiFixture {
protected:
    // Rebuilds the mesh from the world as it is now, so a change to a component shows up in the
    // next call without stepping the engine. It covers every vertex in the mesh, so a test using
    // it should have just the one visible graphic.
    UiRect MeshBounds() {
        BuildUiMesh(engine.world, mesh);
        // The box starts inside out, so the first vertex sets both corners. With no vertices it
        // stays that way, with min above max.
        UiRect r{Vec2(1e9f), Vec2(-1e9f)};
        for (const UiVertex& v : mesh.Vertices()) {
            r.min = glm::min(r.min, v.position);
            r.max = glm::max(r.max, v.position);
        }
        return r;
    }
    UiMesh mesh;
};

TEST_F(Graphics, FillAmountsCoverTheMatchingPartOfTheImage) {
    SceneObject& o = Panel("Ring", {540.f, 960.f}, {200.f, 200.f});  // 440..640 x 860..1060
    auto& image = *o.GetComponent<Image>();
    image.type = ImageType::Filled;
    struct Case {
        FillMethod method;
        float amount;
        UiRect bounds;
    };
    // The bounds follow from the 200-unit square with y pointing up. A horizontal fill of 0.25
    // keeps 50 units from the left, 440 to 490; a vertical fill of 0.5 keeps the lower half, 860
    // to 960; a quarter turn leaves only the upper right quadrant.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.25f, {{440.f, 860.f}, {490.f, 1060.f}}},
        {FillMethod::Vertical, 0.5f, {{440.f, 860.f}, {640.f, 960.f}}},
        {FillMethod::Radial360, 0.25f, {{540.f, 960.f}, {640.f, 1060.f}}},  // clockwise from the top
        {FillMethod::Radial360, 0.5f, {{540.f, 860.f}, {640.f, 1060.f}}},
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.SetFillAmount(c.amount);
        const UiRect r = MeshBounds();
        EXPECT_NEAR(r.min.x, c.bounds.min.x, 0.01f) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(r.min.y, c.bounds.min.y, 0.01f) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(r.max.x, c.bounds.max.x, 0.01f) << int(c.method) << " " << c.amount;
        EXPECT_NEAR(r.max.y, c.bounds.max.y, 0.01f) << int(c.method) << " " << c.amount;
    }
    // An amount below zero is clamped to 0, and an image filled to 0 adds no vertices at all, not
    // a shape of zero width.
    image.SetFillAmount(-1.f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.f);
    BuildUiMesh(engine.world, mesh);
    EXPECT_TRUE(mesh.Vertices().empty());
}

TEST_F(Graphics, TextWrapsAtSpacesToFitItsWidth) {
    SceneObject& o = Panel("Label", {540.f, 960.f}, {400.f, 300.f});
    auto& text = o.AddComponent<Text>();
    text.fontSize = 60.f;
    text.SetText("Tap to play the next level\nnow");
    const auto lines = text.Layout(400.f);
    // The line break accounts for two lines on its own, so a third proves that the sentence before
    // it was wrapped.
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) EXPECT_LE(line.width, 400.f);
    EXPECT_EQ(lines.back().codepoints, U"now");
    // Without wrapping only the line break splits the text, and the preferred width is that of the
    // whole first sentence, wider than the panel.
    text.wrap = false;
    EXPECT_EQ(text.Layout(400.f).size(), 2u);
    EXPECT_GT(text.PreferredSize().x, 400.f);
}

// A text keeps its layout from frame to frame; each thing the layout is made from lays it out again,
// into the same lines as a text laid out afresh.
TEST_F(Graphics, TextLaysOutAgainWhenItsStringSizeWrappingOrWidthChange) {
    auto& text = Panel("Label", {540.f, 960.f}, {400.f, 300.f}).AddComponent<Text>();
    auto lines = [](const Text& t, float width) {
        std::vector<std::u32string> out;
        for (const auto& line : t.Layout(width)) out.push_back(line.codepoints);
        return out;
    };
    // Gives the expected lines from a new Text with the same string, size and wrapping, which has
    // no earlier layout to reuse.
    auto afresh = [&](float width) {
        auto& other = Panel("Fresh", {540.f, 960.f}, {400.f, 300.f}).AddComponent<Text>();
        other.fontSize = text.fontSize;
        other.wrap = text.wrap;
        other.SetText(text.GetText());
        return lines(other, width);
    };
    text.fontSize = 60.f;
    text.SetText("one two three four five six seven");
    // This first layout at 2000 gives the text something to keep; the next call, at 300, must not
    // return it.
    EXPECT_EQ(lines(text, 2000.f).size(), 1u);
    const size_t narrow = lines(text, 300.f).size();
    EXPECT_GT(narrow, 1u);  // the width
    EXPECT_EQ(lines(text, 300.f), afresh(300.f));
    text.fontSize = 30.f;
    EXPECT_LT(lines(text, 300.f).size(), narrow);  // the size
    EXPECT_EQ(lines(text, 300.f), afresh(300.f));
    text.wrap = false;
    EXPECT_EQ(lines(text, 300.f).size(), 1u);  // the wrapping
    text.SetText("one\ntwo");
    EXPECT_EQ(lines(text, 300.f), (std::vector<std::u32string>{U"one", U"two"}));  // the string
    text.PreferredSize();  // laid out at no width apart from the drawn one
    EXPECT_EQ(lines(text, 300.f), afresh(300.f));
}

TEST_F(Graphics, GroupAlphaFadesGraphicsAndInvisibleOnesAreSkipped) {
    SceneObject& o = Panel("Panel", {540.f, 960.f}, {200.f, 200.f});
    auto& group = o.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    BuildUiMesh(engine.world, mesh);
    ASSERT_FALSE(mesh.Vertices().empty());
    // The group's 0.5 is multiplied into the image's own alpha of 1 and stored in the vertices.
    EXPECT_FLOAT_EQ(mesh.Vertices()[0].color.a, 0.5f);
    group.alpha = 0.f;  // invisible shapes are not drawn at all
    BuildUiMesh(engine.world, mesh);
    EXPECT_TRUE(mesh.Vertices().empty());
    EXPECT_EQ(mesh.Batches().size(), 0u);
}

TEST(Font, AMissingFontIsNamedAndDrawsNothing) {
    Engine e({.seed = 1});
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    EXPECT_EQ(Font::Load("fonts/NoSuchFont"), nullptr);
    // The sink refers to the local errors, so it is taken out before the first ASSERT, which would
    // leave the test at once on failure.
    Log::SetSink(previous);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("fonts/NoSuchFont"), std::string::npos);
    auto font = Font::Load(Font::kDefaultFont);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(Font::Load(Font::kDefaultFont), font);  // baked once
    ASSERT_NE(font->Find(U'é'), nullptr);
    // The same glyph pointer is expected, so a missing character costs no entry of its own.
    EXPECT_EQ(font->Find(U'\u4E2D'), font->Find(U'?'));  // no CJK in the font: shown as '?'
}

// Each engine of a process (a benchmark program makes dozens) finds the font baked by the first:
// baking it again would fill the atlas its glyphs live in.
TEST(Font, EnginesOfOneProcessShareTheBakedFont) {
    // Held across all the runs, this keeps the first font alive, so a font baked later could not
    // take its address and pass as the same one.
    std::shared_ptr<Font> first;
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors.push_back(m);
    });
    for (int run = 0; run < 12; ++run) {
        Engine e({.seed = 1});
        const std::shared_ptr<Font> font = Font::Default();
        ASSERT_NE(font, nullptr);
        if (!first) first = font;
        EXPECT_EQ(font, first) << run;
    }
    Log::SetSink(previous);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
