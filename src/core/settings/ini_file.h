#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/atomic_file.h"

namespace korvane {

// A settings file in the INI format, held in memory from one Load to one Save.
//
// Sections ("[NAME]") and keys ("KEY=value") are found without regard to ASCII case; the first
// matching entry wins. Keys and values are trimmed of blanks and tabs. Everything the reader
// does not understand (comments, lines without "=", an unterminated "[" header, binary bytes)
// is kept byte for byte, and so is every line a write does not touch: a file edited by hand or
// by another program keeps its contents. Entries after an unterminated header belong to no
// section, so they are neither read nor written to.
class IniFile {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    IniFile() = default;

    // A missing file reads as an empty one. A file that exists but cannot be read is empty too,
    // and Save then refuses to write, so an unreadable file is never replaced by a stump.
    static IniFile Load(const std::filesystem::path& path);
    static IniFile Parse(std::string_view bytes);

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The value's leading optional sign and decimal digits, saturated to the int range; a missing
    // value or one that does not start with a number gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // The entries of a section in file order (the first of equal keys first).
    std::vector<Entry> SectionEntries(std::string_view section) const;

    // Replaces the value of the key or adds the key at the end of its section, adding the
    // section at the end of the file when it is missing. A value is cut at a line break, so
    // no value can ever add lines of its own.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    // Whether a value comes back exactly as written: one without a line break and without
    // blanks or tabs at its ends, which reading trims.
    static bool CanHold(std::string_view value);
    void DeleteKey(std::string_view section, std::string_view key);

    // The file's bytes as Save would write them.
    std::string Text() const;

    // Replaces the file through AtomicFileWriter: it is either the old one or the complete new
    // one, a link stays a link, a file with other names keeps them. Nothing when all went well;
    // a file that could not be read is not written (the error names why it was not read).
    FileWriteResult Save(const std::filesystem::path& path) const;

private:
    // An unterminated header is a section whose entries nobody can reach.
    enum class LineKind { Other, Section, BrokenSection, Entry };

    struct Line {
        std::string text;   // without its line ending
        std::string ending; // "\n", "\r\n" or empty for a last line without one
        LineKind kind = LineKind::Other;
        std::string name;  // section name or key, trimmed
        std::string value; // entry value, trimmed
    };

    static Line ParseLine(std::string_view text, std::string_view ending);
    // Index of the first entry of the key in the section, or -1.
    std::ptrdiff_t FindEntry(std::string_view section, std::string_view key) const;
    // Where a new key of the section goes: after its last entry, else after its header; -1
    // when the section does not exist.
    std::ptrdiff_t InsertionPoint(std::string_view section) const;
    void InsertLine(std::size_t position, Line line);
    std::string NewLine() const;

    std::vector<Line> lines_;
    int unreadable_ = 0; // the errno value of a file that exists but could not be read
};

} // namespace korvane
