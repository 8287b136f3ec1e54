// The faces our font dialog offers, from the faces installed here.
#include "platform/qt/qt_font_dialog.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QListWidget>
#include <QSet>

#include "platform/qt/dialog_faces.h"
#include "tests/platform/qt/test_font.h"

namespace sovaki::platform {
namespace {

QStringList ListedFaces(const FontChooser& chooser) {
  QStringList faces;
  for (int row = 0; row < chooser.FaceList()->count(); ++row) {
    faces << chooser.FaceList()->item(row)->text();
  }
  return faces;
}

TEST(DialogFacesTest, TrueTypeTextFacesOnlyEachFamilyOnce) {
  const QStringList faces = DialogFaces();
  const struct {
    const char* family;
    bool offered;
  } kCases[] = {
      {"DejaVu Sans", true},           // Latin, TrueType
      {"Liberation Serif", true},      // Latin, TrueType
      {"IPAGothic", true},             // Japanese, TrueType
      {"IPAPGothic", true},            // Japanese, TrueType
      {"D050000L", false},             // dingbats
      {"Standard Symbols PS", false},  // symbols
      {"C059", false},                 // Type 1 and CFF only
      {"Nimbus Sans", false},          // Type 1 and CFF only
      {"Sans Serif", false},           // a generic name for DejaVu Sans
      {"Monospace", false},            // a generic name for DejaVu Sans Mono
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(faces.count(QString::fromUtf8(c.family)), c.offered ? 1 : 0);
  }
  for (const QString& face : faces) {
    EXPECT_FALSE(face.contains(QLatin1Char('['))) << face.toStdString();  // no foundry
  }
  EXPECT_EQ(QSet<QString>(faces.begin(), faces.end()).size(), faces.size());
}

// Faces made for the test decide by what they cover alone: each has
// TrueType outlines, and only the writing systems fontconfig guesses differ.
TEST(DialogFacesTest, TextFaceCoversLatinOrJapaneseLetters) {
  const struct {
    const char* family;
    const char* covers;
    bool offered;
  } kCases[] = {
      {"Sovaki Test Latin", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", true},
      {"Sovaki Test Kana", "あいうえおかきくけこアイウエオカキクケコ", true},
      {"Sovaki Test Dingbats", "✁✂✃✄✆✇✈✉✌✍✎✏", false},
      {"Sovaki Test Symbols", "αβγδεζηθ∀∂∃∅∇∈∉", false},
      {"Sovaki Test Some Capitals", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},
  };
  for (const auto& c : kCases) {
    const int id = QFontDatabase::addApplicationFontFromData(
        testing::MakeTrueTypeFont(QString::fromUtf8(c.family), QString::fromUtf8(c.covers)));
    ASSERT_NE(id, -1) << c.family;
    ASSERT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{QString::fromUtf8(c.family)});
  }
  const QStringList faces = DialogFaces();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(faces.contains(QString::fromUtf8(c.family)), c.offered);
  }
}

TEST(FontChooserTest, ListsTheDialogFacesWithTheInitialFaceSelected) {
  const QStringList offered = DialogFaces();
  const struct {
    const char* initial;
    QStringList listed;
  } kCases[] = {
      // A name mapped onto another face is listed under its own name.
      {"Arial", QStringList{QStringLiteral("Arial")} + offered},
      {"ＭＳ Ｐゴシック", QStringList{QStringLiteral("ＭＳ Ｐゴシック")} + offered},
      {"IPAGothic", offered},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.initial);
    const FontChooser chooser(nullptr, {c.initial, 17, false, false}, 17, 17);
    EXPECT_EQ(ListedFaces(chooser), c.listed);
    EXPECT_EQ(chooser.FaceList()->currentItem()->text().toStdString(), c.initial);
    EXPECT_EQ(chooser.FaceList()->accessibleName().toStdString(), "フォント名");
  }
}

}  // namespace
}  // namespace sovaki::platform
