/*
 * Checks text on its way from markup and bytes to placed glyphs. Parsing and decoding are tested
 * as plain functions, line breaking and shaping through a TextBlock laid out in a given size, and
 * the Text component on a shown canvas. Wrapping widths are multiples of a measured word, so they
 * do not hang on the font's exact metrics.
 */
#include "engine/canvas/text/text.h"

#include "canvas_test.h"
#include "engine/canvas/text/utf8.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(RichText, AppliesNestedTagsAndLeavesTheRestAsText) {
    // The surplus closing tag vanishes without effect, while a lone < and a colour that is not
    // understood stay as text. Styles run parallel to the characters, line break included, so the
    // x has index 3.
    const StyledText styled = ParseRichText(
        "<size=54><color=#ff0000>+</color></size>1<br><b><s>x</s></b></b>2 < 3 <color=pink>", {20});

    EXPECT_EQ(EncodeUtf8(styled.characters), "+1\nx2 < 3 <color=pink>");
    EXPECT_EQ(styled.styles[0], (CharacterStyle{54, Color{1, 0, 0}}));
    EXPECT_EQ(styled.styles[1], CharacterStyle{20});
    EXPECT_EQ(styled.styles[3], (CharacterStyle{20, {}, true, true}));
    EXPECT_EQ(styled.styles[4], CharacterStyle{20});
}

TEST(Utf8, RoundTripsAndSurvivesBrokenBytes) {
    // These characters take one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("aé€𝄞"), U"aé€𝄞");
    EXPECT_EQ(EncodeUtf8(U"aé€𝄞"), "aé€𝄞");
    // A stray continuation byte, a lead byte cut short by z and one cut short by the end give one
    // replacement character each, and no z is swallowed.
    EXPECT_EQ(DecodeUtf8("\x80z\xE2z\xF0"), U"\uFFFDz\uFFFDz\uFFFD");
}

class CanvasText : public Testing::CanvasTest {
public:
    static std::vector<std::uint32_t> GlyphsOf(std::string text) {
        TextBlock block;
        block.source.text = std::move(text);
        std::vector<std::uint32_t> ids;
        for (const PlacedGlyph& glyph : block.LayOut({5000, 100}).glyphs) {
            ids.push_back(glyph.id);
        }
        return ids;
    }
};

TEST_F(CanvasText, WrapsAtWordsAndShrinksRatherThanOverflowOrSplitOne) {
    TextBlock block;
    block.source.text = "night night night";
    const float word = block.PreferredSize(120).x;
    // Two words and a space fit into 2.5 word widths, so the third wraps at full size.
    EXPECT_EQ(block.LayOut({word * 2.5f, 500}).lineCount, 2);
    EXPECT_EQ(block.LayOut({word * 2.5f, 500}).scale, 1.0f);

    EXPECT_LE(block.LayOut({word * 2, 30}).size.y, 30.01f);
    // Half a word's width gives one word per line at half scale, not a split word.
    EXPECT_EQ(block.LayOut({word / 2, 500}).lineCount, 3);
    EXPECT_NEAR(block.LayOut({word / 2, 500}).scale, 0.5f, 0.01f);

    // Without shrinking, words are split. Even at zero width a line takes one letter, so the 15
    // letters make 15 lines and the spaces add none.
    block.autoSize = false;
    EXPECT_LE(block.LayOut({word / 2, 500}).size.x, word / 2);
    EXPECT_EQ(block.LayOut({0, 0}).lineCount, 15);
}

TEST_F(CanvasText, EveryScriptHasGlyphsAndRightToLeftLinesAreTurnedRound) {
    for (const char* text :
         {"Größe ışğ Việt", "Привет", "Ελλάδα", "مرحبا", "שלום", "สวัสดี", "नमस्ते"}) {
        // Glyph 0 is a font's mark for a missing character.
        EXPECT_THAT(GlyphsOf(text), testing::Each(testing::Ne(0u))) << text;
    }
    const auto glyph = [](const char* letter) { return GlyphsOf(letter).at(0); };
    // Digits keep their left-to-right order inside the reversed line.
    EXPECT_THAT(GlyphsOf("אב12!"),
                ElementsAre(glyph("!"), glyph("1"), glyph("2"), glyph("ב"), glyph("א")));
    EXPECT_THAT(GlyphsOf("سس"), testing::Not(testing::Contains(glyph("س")))) << "letters join";
}

TEST_F(CanvasText, ARectangleCanFollowItsText) {
    Text& text =
        Show(R"({"components": {"RectTransform": {}, "Text": {"text": "1", "fitWidth": true}}})")
            .RequireComponent<Text>();
    const float narrow = text.GetRectTransform().Size().x;
    // No frame runs before the size is read, so the rectangle must follow at once. It widens
    // instead of wrapping at the spaces or shrinking the text.
    text.SetText("1 000 000");

    EXPECT_GT(text.GetRectTransform().Size().x, 5 * narrow);
    EXPECT_EQ(text.GetLayout().lineCount, 1);
    EXPECT_EQ(text.GetLayout().scale, 1.0f);
}

TEST_F(CanvasText, OnlyWhatCanBeSeenIsReported) {
    // The children after the first are hidden for a different reason each, and the first is
    // reported without its tags.
    Show(R"({"children": [
        {"components": {"Text": {"text": "<b>Seen</b>"}}},
        {"components": {"Text": {"text": ""}}},
        {"active": false, "components": {"Text": {"text": "Inactive"}}},
        {"scale": 0, "components": {"Text": {"text": "Shrunk"}}},
        {"components": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "Faded"}}},
        {"components": {"RectTransform": {"position": [900, 0]}, "Text": {"text": "Outside"}}}]})");

    EXPECT_THAT(CanvasSystem::Get().VisibleTexts(), ElementsAre("Seen"));
}

}  // namespace
}  // namespace Engine
