#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// Sink of the indented metadata text: one TAB per level, CR LF line ends.
// Lines are collected in a buffer that is handed to flushChunk() in large
// pieces; a subclass decides where the bytes go and throws MetaFileError
// when they cannot be written.
class MetaTextWriter {
public:
    virtual ~MetaTextWriter() = default;

    // "Tag:" at the given level.
    void writeHeader(int level, std::string_view tag);
    // "Tag: value" at the given level.
    void writeItem(int level, std::string_view tag, std::string_view value);
    // A memo's own line, unchanged, at the given level.
    void writeMemoLine(int level, std::string_view line);

    // Hands what is buffered to the destination.
    void flush();

protected:
    virtual void flushChunk(std::string_view chunk) = 0;

private:
    void indent(int level);
    void endLine();

    std::string m_buffer;
};

// Collects the text in memory (tests, the metadata file viewer).
class StringTextWriter : public MetaTextWriter {
public:
    // The whole text written so far.
    const std::string &text();

protected:
    void flushChunk(std::string_view chunk) override;

private:
    std::string m_text;
};

} // namespace tarnwick
