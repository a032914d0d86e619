/*
 * Each write appends the indentation, the text and CR LF to a buffer. Once a line end brings the
 * buffer to the threshold, endLine passes it to the subclass's flushChunk. flush sends whatever
 * remains, and StringTextWriter::text flushes first so that its result holds every line written.
 */
#include "MetaTextWriter.h"

namespace tarnwick {

namespace {
// 1 << 20 is 1,048,576 bytes; the buffer is passed on only after a whole line reaches this size.
constexpr std::string::size_type flushThreshold = 1 << 20;
}

void MetaTextWriter::indent(int level)
{
    // A negative level writes no TABs, just as level zero does.
    m_buffer.append(static_cast<std::string::size_type>(level > 0 ? level : 0), '\t');
}

void MetaTextWriter::endLine()
{
    m_buffer.append("\r\n");
    if (m_buffer.size() >= flushThreshold)
        flush();
}

void MetaTextWriter::writeHeader(int level, std::string_view tag)
{
    indent(level);
    m_buffer.append(tag);
    m_buffer.push_back(':');
    endLine();
}

void MetaTextWriter::writeItem(int level, std::string_view tag, std::string_view value)
{
    indent(level);
    m_buffer.append(tag);
    m_buffer.append(": ");
    m_buffer.append(value);
    endLine();
}

void MetaTextWriter::writeMemoLine(int level, std::string_view line)
{
    indent(level);
    m_buffer.append(line);
    endLine();
}

void MetaTextWriter::flush()
{
    if (m_buffer.empty())
        return;
    flushChunk(m_buffer);
    m_buffer.clear();
}

const std::string &StringTextWriter::text()
{
    flush();
    return m_text;
}

void StringTextWriter::flushChunk(std::string_view chunk)
{
    m_text.append(chunk);
}

} // namespace tarnwick
