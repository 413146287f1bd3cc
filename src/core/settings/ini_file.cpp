/*
 * Keeps a settings file as a list of lines, each with its own text, ending and parsed kind, so
 * Text gives back the bytes that were read, unchanged until a write touches them. Load reads the
 * bytes and hands them to Parse, which splits at LF and strips one CR before it, while ParseLine
 * classifies each line. Reads go through FindEntry, which tracks the current section header by
 * header. Writes either rebuild the found line in place or add a line at InsertionPoint, creating
 * the section at the end when it is missing. New line endings copy the file's first existing
 * ending.
 */
#include "core/settings/ini_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "core/base/regular_file_reader.h"

namespace korvane {

namespace {

// Strips blanks, tabs and CR from both ends, so "  a b \t" gives "a b" and all-blank text gives an
// empty view. Once a first non-blank exists, find_last_not_of cannot fail, so the length is never
// computed from npos.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only ASCII letters change, so every byte outside a-z, non-ASCII bytes included, compares as it
// stands.
char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Equal length first, then byte by byte through AsciiUpper: "System" and "SYSTEM" match, "SYSTEM "
// does not.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) {
            return false;
        }
    }
    return true;
}

// Everything before the first CR or LF, or the whole text when there is none.
std::string_view UpToLineBreak(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

// A missing file leaves unreadable_ at 0, so it loads empty and Save may create it; any other open
// error is kept for Save to report.
IniFile IniFile::Load(const std::filesystem::path& path) {
    RegularFileReader file;
    // Only a regular file is ours to replace: never a directory or a device named by mistake.
    if (const int error = file.Open(path.string()); error != 0) {
        IniFile unreadable;
        unreadable.unreadable_ = error == ENOENT ? 0 : error;
        return unreadable;
    }
    std::string bytes;
    std::array<char, 64 * 1024> block{};
    // Read returns 0 both at end of file and on failure, so the loop stops either way and Error
    // tells the two apart afterwards.
    while (const std::size_t count = file.Read(block.data(), block.size())) {
        bytes.append(block.data(), count);
    }
    if (file.Error() != 0) {
        IniFile unreadable;
        unreadable.unreadable_ = file.Error();
        return unreadable;
    }
    return Parse(bytes);
}

// Each LF ends a line; a CR right before it belongs to the ending, a CR anywhere else stays in the
// text. "a\r\nb" gives "a" with ending CR LF and "b" with no ending; text that ends in LF adds no
// empty last line, and empty input gives no lines.
IniFile IniFile::Parse(std::string_view bytes) {
    IniFile file;
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        std::string_view text = bytes.substr(0, newline);
        std::string_view ending;
        if (newline == std::string_view::npos) {
            bytes = {};
        } else {
            ending = "\n";
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                ending = "\r\n";
            }
            bytes.remove_prefix(newline + 1);
        }
        file.lines_.push_back(ParseLine(text, ending));
    }
    return file;
}

// Keeps the raw text for Text and records a name and value only for the lines readers look at; ';'
// or '#' after leading blanks marks a comment.
IniFile::Line IniFile::ParseLine(std::string_view text, std::string_view ending) {
    Line line{std::string(text), std::string(ending), LineKind::Other, {}, {}};
    const std::string_view content = Trim(text);
    if (content.empty() || content.front() == ';' || content.front() == '#') {
        return line;
    }
    if (content.front() == '[') {
        // Anything after the first ']' is ignored: "[ A ] x" is section "A".
        const std::size_t close = content.find(']');
        if (close == std::string_view::npos) {
            line.kind = LineKind::BrokenSection;
        } else {
            line.kind = LineKind::Section;
            line.name = Trim(content.substr(1, close - 1));
        }
        return line;
    }
    const std::size_t equals = content.find('=');
    // A line with no '=', or with nothing but blanks before it such as "=5", stays Other and is
    // never found as an entry.
    if (equals == std::string_view::npos || Trim(content.substr(0, equals)).empty()) {
        return line;
    }
    // Splits at the first '=', so a value may itself contain '='.
    line.kind = LineKind::Entry;
    line.name = Trim(content.substr(0, equals));
    line.value = Trim(content.substr(equals + 1));
    return line;
}

// Any header, broken or not, ends the current section, so a section written twice in the file is
// searched in both places, while entries under a broken header match no section.
std::ptrdiff_t IniFile::FindEntry(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section || line.kind == LineKind::BrokenSection) {
            inSection = line.kind == LineKind::Section && SameName(line.name, section);
        } else if (inSection && line.kind == LineKind::Entry && SameName(line.name, key)) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

// Only the first header of the section counts; the scan stops at the next header. For "[A]",
// "k=1", ";c", "[B]" the point is 2, before the comment, so comments after the last entry stay
// below the new one.
std::ptrdiff_t IniFile::InsertionPoint(std::string_view section) const {
    std::ptrdiff_t point = -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.kind == LineKind::Section || line.kind == LineKind::BrokenSection) {
            if (point >= 0) {
                break;
            }
            if (line.kind == LineKind::Section && SameName(line.name, section)) {
                point = static_cast<std::ptrdiff_t>(i) + 1;
            }
        } else if (point >= 0 && line.kind == LineKind::Entry) {
            point = static_cast<std::ptrdiff_t>(i) + 1;
        }
    }
    return point;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const std::ptrdiff_t index = FindEntry(section, key);
    return index < 0 ? std::string(defaultValue) : lines_[static_cast<std::size_t>(index)].value;
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    const std::ptrdiff_t index = FindEntry(section, key);
    if (index < 0) {
        return defaultValue;
    }
    std::string_view text = lines_[static_cast<std::size_t>(index)].value;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    // Digits after the sign are read up to the first non-digit: "12abc" gives 12, while "-", "+"
    // or "x1" give the default.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return defaultValue;
    }
    long long magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // Capping at INT_MAX + 1 keeps the sum from overflowing and still lets "-2147483648" reach
        // INT_MIN exactly; a positive value that large is clamped to INT_MAX.
        magnitude = std::min<long long>(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Tracks sections the same way FindEntry does, so every occurrence of the section contributes its
// entries.
std::vector<IniFile::Entry> IniFile::SectionEntries(std::string_view section) const {
    std::vector<Entry> entries;
    bool inSection = false;
    for (const Line& line : lines_) {
        if (line.kind == LineKind::Section || line.kind == LineKind::BrokenSection) {
            inSection = line.kind == LineKind::Section && SameName(line.name, section);
        } else if (inSection && line.kind == LineKind::Entry) {
            entries.push_back({line.name, line.value});
        }
    }
    return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // The key is trimmed and cut, the value only cut; blanks kept in the value stay in the line's
    // text, but reading trims them.
    key = Trim(UpToLineBreak(key));
    value = UpToLineBreak(value);
    const std::ptrdiff_t index = FindEntry(section, key);
    // An existing entry is rewritten as the file's own key spelling, '=' and the value, keeping
    // its line ending, so "key = 1" becomes "key=2" and the key's case stays as found.
    if (index >= 0) {
        Line& line = lines_[static_cast<std::size_t>(index)];
        line = ParseLine(line.name + "=" + std::string(value), line.ending);
        return;
    }
    const Line entry = ParseLine(std::string(key) + "=" + std::string(value), NewLine());
    std::ptrdiff_t point = InsertionPoint(section);
    // For a missing section a blank line separates it from the content above, unless the file is
    // empty, and the new entry goes right after the header.
    if (point < 0) {
        if (!lines_.empty()) {
            // A last line without an ending gets one first, or the blank line would join it.
            if (lines_.back().ending.empty()) {
                lines_.back().ending = NewLine();
            }
            lines_.push_back(ParseLine("", NewLine()));
        }
        std::string header(1, '[');
        header.append(UpToLineBreak(section)).push_back(']');
        lines_.push_back(ParseLine(header, NewLine()));
        point = static_cast<std::ptrdiff_t>(lines_.size());
    }
    InsertLine(static_cast<std::size_t>(point), entry);
}

bool IniFile::CanHold(std::string_view value) {
    return value.find_first_of("\r\n") == std::string_view::npos && Trim(value).size() == value.size();
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

// Removes only the first entry of the key; a later duplicate then becomes the one read.
void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    const std::ptrdiff_t index = FindEntry(section, key);
    if (index >= 0) {
        lines_.erase(lines_.begin() + index);
    }
}

void IniFile::InsertLine(std::size_t position, Line line) {
    // The line before may be the file's last one without an ending.
    if (position > 0 && lines_[position - 1].ending.empty()) {
        lines_[position - 1].ending = NewLine();
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), std::move(line));
}

std::string IniFile::NewLine() const {
    // New lines follow the file's own convention, so a file from Windows stays CR LF.
    for (const Line& line : lines_) {
        if (!line.ending.empty()) {
            return line.ending;
        }
    }
    // An empty file, or one whose lines have no ending, gets LF.
    return "\n";
}

std::string IniFile::Text() const {
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.ending;
    }
    return text;
}

FileWriteResult IniFile::Save(const std::filesystem::path& path) const {
    // The error goes out at the kResolve step with the errno that Load kept.
    if (unreadable_ != 0) {
        return FileWriteError{FileWriteStep::kResolve, unreadable_, path.string()};
    }
    return ReplaceFile(path.string(), Text());
}

} // namespace korvane
