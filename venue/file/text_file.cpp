/*
 * Turns a venue file's bytes into typed values line by line, and typed values back into lines.
 * TextFileReader keeps the whole file in contents_ and walks it with pos_ and line_; every Read
 * call goes through NextLine, which moves both forward before parsing, so an error names the line
 * just taken. TextFileWriter adds each value plus CR LF to contents_ and counts lines_; only Save
 * touches the disk, so a write that throws partway leaves the file as it was.
 */
#include "venue/file/text_file.h"

#include <cmath>
#include <utility>

#include "platform/core/errors.h"
#include "venue/file/disk.h"
#include "venue/file/text_values.h"
#include "venue/file/windows1252.h"

namespace venuefile {

using rtl::InOutError;

std::string ShownLine(std::string_view line, std::size_t maxChars) {
    const std::string utf8 = Windows1252ToUtf8(line);
    std::string shown;
    std::size_t chars = 0;
    // A character is counted when its first byte is met; the cut comes before the (maxChars+1)th
    // one. With maxChars 3, "abcd" gives "abc...".
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // A character starts at every byte but a UTF-8 continuation byte.
        if ((c & 0xC0) != 0x80 && chars++ == maxChars) return shown + "...";
        // The C1 controls (U+0080..U+009F, the bytes Windows-1252 leaves
        // undefined) are two bytes, 0xC2 then 0x80..0x9F: one "?".
        const bool c1 = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
        if (c1) ++i;
        shown += c < 0x20 || c == 0x7F || c1 ? '?' : utf8[i];
    }
    return shown;
}

TextFileReader::TextFileReader(std::string path, std::string contents)
    : path_(std::move(path)), contents_(std::move(contents)) {}

TextFileReader TextFileReader::Open(const std::string& path) {
    return TextFileReader(path, ReadWholeFile(path));
}

void TextFileReader::Fail(int code) const {
    throw InOutError(code, path_ + ", line " + std::to_string(line_));
}

std::string_view TextFileReader::NextLine() {
    // This check comes before the increment so that line_ cannot overflow; the error then names
    // INT32_MAX.
    if (line_ == INT32_MAX) Fail(InOutError::ReadBeyondEnd);
    ++line_;
    // line_ has already been raised here, so reading past the end names the line that was asked
    // for, one past the last.
    if (pos_ >= contents_.size()) Fail(InOutError::ReadBeyondEnd);
    const std::size_t start = pos_;
    const std::size_t end = contents_.find_first_of("\r\n", start);
    if (end == std::string::npos) {
        // A last line with no ending uses up the rest of the file, so AtEnd becomes true and the
        // next read throws.
        pos_ = contents_.size();
        return std::string_view(contents_).substr(start);
    }
    pos_ = end + 1;
    // CR LF counts as one ending, and a lone CR or LF as one each. For "a\r\nb", end is 1, pos_
    // goes to 2 and then 3, and the line is "a".
    if (contents_[end] == '\r' && pos_ < contents_.size() && contents_[pos_] == '\n') ++pos_;
    return std::string_view(contents_).substr(start, end - start);
}

double TextFileReader::ReadReal() {
    double v = 0;
    if (!ParseReal(NextLine(), v)) Fail(InOutError::InvalidNumericInput);
    return v;
}

std::int32_t TextFileReader::ReadInteger() {
    std::int32_t v = 0;
    if (!ParseInteger(NextLine(), v)) Fail(InOutError::InvalidNumericInput);
    return v;
}

double TextFileReader::ReadReal(std::string_view name) {
    double v = 0;
    const std::string_view line = NextLine();
    if (!ParseReal(line, v)) throw NotANumber(name, line);
    return v;
}

std::int32_t TextFileReader::ReadInteger(std::string_view name) {
    std::int32_t v = 0;
    const std::string_view line = NextLine();
    if (!ParseInteger(line, v)) throw NotANumber(name, line);
    return v;
}

// The error is returned, not thrown, so the callers throw it. It uses line_, which NextLine has
// already moved to the line being refused.
InOutError TextFileReader::NotANumber(std::string_view name, std::string_view line) const {
    return InOutError::Saying(InOutError::InvalidNumericInput,
                              std::string(name) + " = '" + ShownLine(line, kShownNumberChars) +
                                  "': " + InOutError::TextFor(InOutError::InvalidNumericInput),
                              path_ + ", line " + std::to_string(line_));
}

bool TextFileReader::ReadBoolean() { return ParseBoolean(NextLine()); }

std::string TextFileReader::ReadString() { return std::string(NextLine()); }

std::string TextFileReader::ReadText() { return Windows1252ToUtf8(NextLine()); }

void TextFileReader::Restart() noexcept {
    pos_ = 0;
    line_ = 0;
}

TextFileWriter::TextFileWriter(std::string path) : path_(std::move(path)) {}

void TextFileWriter::Put(std::string_view line) {
    contents_.append(line);
    contents_.append("\r\n");
    ++lines_;
}

void TextFileWriter::WriteReal(double value) {
    if (!std::isfinite(value))
        throw InOutError(InOutError::InvalidNumericInput, path_ + ", line " + std::to_string(lines_ + 1));
    Put(FormatReal(value));
}

void TextFileWriter::WriteInteger(std::int32_t value) { Put(FormatInteger(value)); }

void TextFileWriter::WriteBoolean(bool value) { Put(FormatBoolean(value)); }

void TextFileWriter::WriteString(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n') c = ' ';
    Put(line);
}

void TextFileWriter::WriteText(std::string_view utf8) { WriteString(Utf8ToWindows1252(utf8)); }

void TextFileWriter::Save() const { SaveFileAtomically(path_, contents_); }

}  // namespace venuefile
