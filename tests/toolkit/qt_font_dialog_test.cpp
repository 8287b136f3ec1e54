// The faces our font dialog offers, from the faces installed here.
#include "toolkit/qt/qt_font_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSet>

#include "toolkit/qt/dialog_faces.h"

namespace sovaki::toolkit {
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
}  // namespace sovaki::toolkit
