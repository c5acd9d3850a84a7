/*
 * Reads font lines through ParseGraph and ReadFontLine into the current font's fields and its
 * packed short form, then turns that short form back into a font line with FeatureFont2Font. The
 * short form always lists its twelve items in one order: F, S, C, O, B, I, U, SO, BGC, OL, OC,
 * OLW. Text after "font=" is passed on without the prefix, so both routes go through the same
 * reader.
 */
#include "ReaderFixture.h"
#include "model/ScriptText.h"
#include "script/FontLine.h"

namespace orbisk {
namespace {

// Flag values follow these cases: "true" or an empty value becomes T, "false" becomes F, and any
// other value such as "-1" is kept as written. "outline" with no colon also gives T.
TEST_F(ReaderTest, FontLinesBuildTheShortForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"Font=Face:Arial;Color:Blue;Size:32;Bold:true;Italic:true;UNderline:true;",
       "F:arial;S:32;C:blue;O:;B:T;I:T;U:T;SO:;BGC:;OL:;OC:;OLW:;"},
      {"font=bold:", "F:;S:;C:;O:;B:T;I:;U:;SO:;BGC:;OL:;OC:;OLW:;"},
      {"font=bgcolor:;outline", "F:;S:;C:;O:;B:;I:;U:;SO:;BGC:T;OL:T;OC:;OLW:;"},
      {"font=face:truetype sans;strikeout:false", "F:Ttype sans;S:;C:;O:;B:;I:;U:;SO:F;BGC:;OL:;OC:;OLW:;"},
      {"font=orientation:x", "F:;S:;C:;O:x;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;"},
      {"font=outcolor:red;outlinewidth:2;color:rgb(1,2,3)",
       "F:;S:;C:rgb(1,2,3);O:;B:;I:;U:;SO:;BGC:;OL:;OC:red;OLW:2;"},
      // Keys are neither trimmed nor corrected.
      {"font=face:a; size:12;strkeout:true;Size :3", "F:a;S:;C:;O:;B:;I:;U:;SO:;BGC:;OL:;OC:;OLW:;"},
      {"font=size:1000000000;italic:-1", "F:;S:1000000000;C:;O:;B:;I:-1;U:;SO:;BGC:;OL:;OC:;OLW:;"},
  };
  for (const auto& [line, shortForm] : cases) {
    // A fresh session for each case keeps one case's font from leaking into the short form of the
    // next.
    Session fresh;
    ASSERT_TRUE(ParseGraph(fresh, std::string("qx-orbisk\n") + line));
    EXPECT_EQ(fresh.Reader.TheFont.text, shortForm) << line;
  }
}

// Only the first character counts, so "r" and "radial" both give R, while a value that starts with
// no known letter, such as "x", is stored whole.
TEST(FontLine, OrientationTakesItsLetterByTheFirstCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"horizontal", "H"}, {"radial", "R"}, {"tangential", "T"}, {"arc", "A"},
      {"vertical", "V"},   {"r", "R"},      {"x", "x"},          {"", ""},
  };
  for (const auto& [value, field] : cases) {
    tFontSpec font;
    ReadFontLine(font, std::string("orientation:") + value);
    EXPECT_EQ(font.Orientation, field) << value;
  }
}

// The second font line sets only the orientation, so face, size and bold from the first line stay
// in place. The field keeps "true" while the short form holds T.
TEST_F(ReaderTest, FontLineChangesOnlyWhatItNamesAndLasts) {
  Read("font=face:arial;size:12;bold:true");
  Read("Font=Orientation:horizontal");
  const tFontSpec& f = S.Reader.TheFont;
  EXPECT_EQ(f.Face, "arial");
  EXPECT_EQ(f.Size, "12");
  EXPECT_EQ(f.Bold, "true");
  EXPECT_EQ(f.Orientation, "H");
  EXPECT_EQ(f.text, "F:arial;S:12;C:;O:H;B:T;I:;U:;SO:;BGC:;OL:;OC:;OLW:;");
}

// Items are written in the order they appear in the short form, and each flag goes through
// Bool2Value.
TEST(FontLine, FeatureFont2FontTurnsTheShortFormBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"F:arial;B:F;", "font=face:arial;bold:false;"},
      {"F:arial;S:32;C:blue;O:;B:T;I:T;U:T;SO:;BGC:;OL:;OC:;OLW:;",
       "font=face:arial;size:32;color:blue;orientation:;bold:true;italic:true;underline:true;"
       "strikeout:false;bgcolor:;outline:false;outcolor:;outlinewidth:;"},
      {"OL:T;OC:red;OLW:3;BGC:white;SO:x", "font=outline:true;outcolor:red;outlinewidth:3;bgcolor:white;strikeout:false;"},
      // Keys are exact and case-sensitive; unknown ones add nothing.
      {"f:arial;X:1;S;B:t", "font=size:;bold:false;"},
      {"", "font="},
  };
  for (const auto& [shortForm, line] : cases) EXPECT_EQ(FeatureFont2Font(shortForm), line) << shortForm;
  // Only an exact "T" becomes "true". Lowercase "t" and even "true" itself both become "false".
  EXPECT_EQ(Bool2Value("T"), "true");
  EXPECT_EQ(Bool2Value("t"), "false");
  EXPECT_EQ(Bool2Value("true"), "false");
}

// A font line, its short form turned back into a font line and read again
// gives the same fields, except that empty flags come back filled in.
TEST(FontLine, ShortFormRoundTripsThroughFeatureFont2Font) {
  // An unset flag comes back as "false". An unset bgcolor comes back as "true", because it is
  // written as "bgcolor:" with an empty value, and reading that sets the flag.
  struct Case {
    const char* Line;
    tFontSpec Back;  // fields expected after the round trip
  };
  const Case cases[] = {
      {"face:arial;size:32;color:blue;bold:true;italic:true;underline:true",
       {"arial", "32", "blue", "", "true", "true", "true", "false", "true", "false", "", ""}},
      {"orientation:t;strikeout:false;bgcolor:white;outline:true;outcolor:red;outlinewidth:2",
       {"", "", "", "T", "false", "false", "false", "false", "white", "true", "red", "2"}},
      {"bold:yes;size:-4", {"", "-4", "", "", "false", "false", "false", "false", "true", "false", "", ""}},
  };
  for (const Case& c : cases) {
    tFontSpec font;
    ReadFontLine(font, c.Line);
    const std::string line = FeatureFont2Font(font.text);
    ASSERT_TRUE(StartsWith(line, "font=")) << line;
    tFontSpec back;
    // substr(5) drops the "font=" prefix, which ReadFontLine does not expect.
    ReadFontLine(back, std::string_view(line).substr(5));
    const tFontSpec& e = c.Back;
    EXPECT_EQ(std::tie(back.Face, back.Size, back.Color, back.Orientation, back.Bold, back.Italic,
                       back.Underline, back.StrikeOut, back.BGColor, back.Outline, back.OutColor,
                       back.OutLineWidth),
              std::tie(e.Face, e.Size, e.Color, e.Orientation, e.Bold, e.Italic, e.Underline,
                       e.StrikeOut, e.BGColor, e.Outline, e.OutColor, e.OutLineWidth))
        << c.Line;
  }
}

}  // namespace
}  // namespace orbisk
