// SPDX-License-Identifier: MIT
#include "compare/files/file_name.h"

namespace compare {
namespace {

// Turns the bytes of a file name into a QString, and a QString into bytes or into a form for a
// person. FileNameFromNative walks the bytes and asks SequenceLength at each position whether
// valid UTF-8 begins there; a byte where none does becomes one unit from U+DC80 to U+DCFF.
// NativeFileName and ShownFileName look for units in that range with IsHeldByte.
constexpr char16_t kFirstHeldByte = 0xDC00;  // + the byte, 0x80 to 0xFF

bool IsHeldByte(char16_t c) { return c >= kFirstHeldByte + 0x80 && c <= kFirstHeldByte + 0xFF; }

// The length of the valid UTF-8 sequence at `at`, or 0.
qsizetype SequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  qsizetype length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out, as they could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the name is refused before its missing bytes are read.
  if (at + length > bytes.size()) return 0;
  // Only the second byte has the narrowed range; those after it may be anything from 0x80 to 0xBF.
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (qsizetype i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

QString FileNameFromNative(const QByteArray& native) {
  QString name;
  name.reserve(native.size());
  for (qsizetype at = 0; at < native.size();) {
    const qsizetype length = SequenceLength(native, at);
    if (length == 0) {
      // The cast to unsigned matters where char is signed: 0xFF would be -1 and give U+DBFF
      // instead of U+DCFF.
      name.append(QChar(static_cast<char16_t>(kFirstHeldByte + static_cast<unsigned char>(native[at]))));
      ++at;
    } else {
      name.append(QString::fromUtf8(native.constData() + at, length));
      at += length;
    }
  }
  return name;
}

QByteArray NativeFileName(const QString& name) {
  QByteArray native;
  native.reserve(name.size());
  qsizetype start = 0;  // of the text not yet encoded
  const auto flush = [&](qsizetype end) {
    native.append(QStringView(name).mid(start, end - start).toUtf8());
    // Steps over the unit at `end`, which the caller writes as a byte itself.
    start = end + 1;
  };
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (!IsHeldByte(c)) continue;
    flush(i);
    native.append(static_cast<char>(c - kFirstHeldByte));
  }
  // Encodes what follows the last held byte, or the whole name when there was none.
  flush(name.size());
  return native;
}

QString ShownFileName(const QString& name) {
  QString shown = name;
  for (QChar& c : shown) {
    if (IsHeldByte(c.unicode())) c = QChar::ReplacementCharacter;
  }
  return shown;
}

}  // namespace compare
