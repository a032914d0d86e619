#pragma once

#include "MetaTextWriter.h"

#include <functional>
#include <string>
#include <string_view>

namespace tarnwick {

// The largest file read as a record: 1 GB, far above the largest real
// record, whose tree would already fill the memory of most machines.
inline constexpr std::size_t largestRecordFile = std::size_t(1) << 30;

// A file read a piece at a time, so that a large record need not stand
// whole in memory beside the elements read from it. Every failure throws
// MetaFileError, a directory and a file larger than largestRecordFile
// included.
class TextFilePieces {
public:
    explicit TextFilePieces(const std::string &path);
    ~TextFilePieces();

    TextFilePieces(const TextFilePieces &) = delete;
    TextFilePieces &operator=(const TextFilePieces &) = delete;

    // Few calls to the system, and a piece that stays in the processor's
    // cache while it is read and copied.
    static constexpr std::size_t pieceSize = std::size_t(64) << 10;

    // The next piece, valid until the next call; empty at the end.
    std::string_view next();
    // Whether rewind() can start again from the beginning: a regular file,
    // not a pipe or a device.
    bool canRewind() const { return m_regular; }
    // The size of a regular file when it was opened; 0 for any other.
    std::size_t size() const { return m_size; }
    void rewind();
    // `start`, the pieces read so far, followed by the rest of the file.
    std::string withRest(std::string_view start);

private:
    [[noreturn]] void fail(int error);

    std::string m_path;
    int m_descriptor = -1;
    bool m_regular = false;
    std::size_t m_size = 0;
    std::string m_buffer;
};

// Hands a text's bytes piece by piece, each valid until the next call; an
// empty piece ends them.
using TextPieces = std::function<std::string_view()>;

// The whole content of a file; throws MetaFileError when it cannot be read.
std::string readTextFile(const std::string &path);

// Writes metadata text to a file without ever destroying the previous one:
// a regular file is written beside the target under a temporary name and
// put in its place only by commit(), after everything was written and
// flushed; without commit() the temporary file is removed and the target is
// untouched. Devices and pipes are written directly. Every failure throws
// MetaFileError.
class FileTextWriter : public MetaTextWriter {
public:
    explicit FileTextWriter(const std::string &path);
    ~FileTextWriter() override;

    void commit();

protected:
    void flushChunk(std::string_view chunk) override;

private:
    void fail(const std::string &what);
    void closeDescriptor();

    std::string m_path;
    std::string m_targetPath;
    std::string m_temporaryPath;
    int m_descriptor = -1;
    bool m_committed = false;
};

} // namespace tarnwick
