#include "tests/platform/qt/test_font.h"

#include <QtEndian>
#include <algorithm>
#include <map>
#include <vector>

namespace sovaki::testing {
namespace {

class Writer {
 public:
  Writer& U16(int value) {
    const auto v = qToBigEndian(static_cast<quint16>(value));
    bytes_.append(reinterpret_cast<const char*>(&v), 2);
    return *this;
  }
  Writer& U32(quint32 value) {
    const auto v = qToBigEndian(value);
    bytes_.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  Writer& Zeros(int count) {
    bytes_.append(count, '\0');
    return *this;
  }
  Writer& Bytes(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
  }
  const QByteArray& Get() const { return bytes_; }

 private:
  QByteArray bytes_;
};

constexpr int kUnitsPerEm = 1000;

// Format 4, one segment per character and the closing segment.
QByteArray CharacterMap(const std::vector<quint16>& codes) {
  const int segments = static_cast<int>(codes.size()) + 1;
  int searchRange = 2;
  int entrySelector = 0;
  while (searchRange * 2 <= segments * 2) {
    searchRange *= 2;
    ++entrySelector;
  }
  Writer sub;
  sub.U16(4).U16(16 + segments * 8).U16(0);
  sub.U16(segments * 2).U16(searchRange).U16(entrySelector).U16(segments * 2 - searchRange);
  for (const quint16 code : codes) sub.U16(code);
  sub.U16(0xFFFF).U16(0);
  for (const quint16 code : codes) sub.U16(code);
  sub.U16(0xFFFF);
  // Glyph 0 is the missing glyph; character i maps to glyph i + 1.
  for (std::size_t i = 0; i < codes.size(); ++i)
    sub.U16((static_cast<int>(i) + 1 - codes[i]) & 0xFFFF);
  sub.U16(1);
  for (int i = 0; i < segments; ++i) sub.U16(0);
  Writer cmap;
  cmap.U16(0).U16(1).U16(3).U16(1).U32(12).Bytes(sub.Get());
  return cmap.Get();
}

QByteArray Names(const QString& family) {
  const QString full = family;
  const std::vector<std::pair<int, QString>> records = {
      {1, family}, {2, QStringLiteral("Regular")}, {4, full}, {6, QString(family).remove(' ')}};
  Writer table;
  table.U16(0).U16(static_cast<int>(records.size())).U16(6 + 12 * static_cast<int>(records.size()));
  QByteArray strings;
  for (const auto& [id, text] : records) {
    QByteArray utf16;
    for (const QChar c : text)
      utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    table.U16(3)
        .U16(1)
        .U16(0x409)
        .U16(id)
        .U16(static_cast<int>(utf16.size()))
        .U16(static_cast<int>(strings.size()));
    strings.append(utf16);
  }
  return table.Bytes(strings).Get();
}

}  // namespace

QByteArray MakeTrueTypeFont(const QString& family, const QString& characters) {
  std::vector<quint16> codes;
  for (const QChar c : characters) codes.push_back(c.unicode());
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  const int glyphs = static_cast<int>(codes.size()) + 1;

  std::map<QByteArray, QByteArray> tables;
  tables["cmap"] = CharacterMap(codes);
  tables["glyf"] = QByteArray();
  tables["head"] = Writer()
                       .U32(0x00010000)  // version
                       .U32(0x00010000)  // font revision
                       .U32(0)           // checksum adjustment, unchecked
                       .U32(0x5F0F3CF5)  // magic number
                       .U16(0x000B)      // flags
                       .U16(kUnitsPerEm)
                       .Zeros(16)  // created, modified
                       .U16(0)     // xMin
                       .U16(0)     // yMin
                       .U16(kUnitsPerEm)
                       .U16(kUnitsPerEm)
                       .U16(0)  // style
                       .U16(8)  // smallest readable size
                       .U16(2)  // direction hint
                       .U16(0)  // short glyph offsets
                       .U16(0)  // glyph data format
                       .Get();
  tables["hhea"] = Writer()
                       .U32(0x00010000)     // version
                       .U16(800)            // ascender
                       .U16(-200 & 0xFFFF)  // descender
                       .U16(0)              // line gap
                       .U16(kUnitsPerEm)    // widest advance
                       .U16(0)              // smallest left side bearing
                       .U16(0)              // smallest right side bearing
                       .U16(kUnitsPerEm)    // largest extent
                       .U16(1)              // caret slope rise
                       .U16(0)              // caret slope run
                       .U16(0)              // caret offset
                       .Zeros(8)            // reserved
                       .U16(0)              // metric data format
                       .U16(glyphs)         // advances in hmtx
                       .Get();
  Writer hmtx;
  for (int i = 0; i < glyphs; ++i) hmtx.U16(kUnitsPerEm / 2).U16(0);
  tables["hmtx"] = hmtx.Get();
  Writer loca;
  for (int i = 0; i <= glyphs; ++i) loca.U16(0);  // every glyph empty
  tables["loca"] = loca.Get();
  tables["maxp"] = Writer().U32(0x00010000).U16(glyphs).Zeros(26).Get();
  tables["name"] = Names(family);
  // Windows loads no TrueType font without this table; Linux does not ask.
  tables["OS/2"] = Writer()
                       .U16(3)                // version
                       .U16(kUnitsPerEm / 2)  // average width
                       .U16(400)              // weight: regular
                       .U16(5)                // width: normal
                       .U16(0)                // embedding allowed
                       .Zeros(20)             // sub- and superscripts, strikeout
                       .U16(0)                // family class
                       .Zeros(10)             // PANOSE
                       .Zeros(16)             // Unicode ranges
                       .Bytes("NONE")         // vendor
                       .U16(0x40)             // regular
                       .U16(codes.empty() ? 0 : codes.front())
                       .U16(codes.empty() ? 0 : codes.back())
                       .U16(800)            // typographic ascender
                       .U16(-200 & 0xFFFF)  // typographic descender
                       .U16(0)              // line gap
                       .U16(800)            // Windows ascent
                       .U16(200)            // Windows descent
                       .U32(1)              // code pages: Latin 1
                       .U32(0)
                       .Zeros(10)  // x and capital heights, default and break characters, context
                       .Get();
  tables["post"] = Writer().U32(0x00030000).Zeros(28).Get();

  const int count = static_cast<int>(tables.size());
  int searchRange = 1;
  int entrySelector = 0;
  while (searchRange * 2 <= count) {
    searchRange *= 2;
    ++entrySelector;
  }
  Writer font;
  font.U32(0x00010000)
      .U16(count)
      .U16(searchRange * 16)
      .U16(entrySelector)
      .U16(count * 16 - searchRange * 16);
  QByteArray data;
  int offset = 12 + 16 * count;
  for (const auto& [tag, table] : tables) {
    font.Bytes(tag)
        .U32(0)
        .U32(static_cast<quint32>(offset))
        .U32(static_cast<quint32>(table.size()));
    QByteArray padded = table;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    data.append(padded);
    offset += static_cast<int>(padded.size());
  }
  return font.Bytes(data).Get();
}

}  // namespace sovaki::testing
