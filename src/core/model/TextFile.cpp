/*
 * Reads and writes files through POSIX descriptors. TextFilePieces opens a file, refuses a
 * directory or a file over largestRecordFile before reading, and hands out 64 KiB pieces through
 * one reused buffer. FileTextWriter writes a regular target into a temporary file created beside
 * it with mkstemp and given the target's mode. commit() syncs, closes and renames that file over
 * the target, and without a commit the destructor unlinks it. Existing non-regular targets are
 * truncated and written in place.
 */
#include "TextFile.h"

#include "MetaFileError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnwick {

namespace {

std::string errorText(int error)
{
    return std::strerror(error);
}

// A link is replaced at the file it points to, not by a file of its own.
std::string resolvedTarget(const std::string &path)
{
    char resolved[PATH_MAX];
    // When realpath fails, for example because the file does not yet exist, the path is used as
    // given.
    if (::realpath(path.c_str(), resolved))
        return resolved;
    return path;
}

mode_t modeForNewFile(const std::string &target)
{
    struct stat existing {};
    // An existing file keeps all its permission bits, setuid and sticky included.
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // The umask can only be read by setting it, so it is set to 0 and at once restored. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

TextFilePieces::TextFilePieces(const std::string &path)
    : m_path(path)
{
    m_descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0)
        throw MetaFileError(path, errorText(errno));
    struct stat status {};
    // If fstat fails, the file counts as not regular with size 0: the size check passes and
    // canRewind() is false.
    if (::fstat(m_descriptor, &status) == 0) {
        if (S_ISDIR(status.st_mode))
            fail(EISDIR);
        m_regular = S_ISREG(status.st_mode);
        if (m_regular)
            m_size = static_cast<std::size_t>(status.st_size);
    }
    // Told before a byte is read: a larger file would take minutes and more
    // memory than the machine has, only to be refused.
    if (m_size > largestRecordFile) {
        ::close(m_descriptor);
        // The constructor throws, so the destructor will not close the descriptor; it is closed
        // here.
        m_descriptor = -1;
        throw MetaFileError(path, "the file is larger than 1 GB, more than any record the program can hold");
    }
}

TextFilePieces::~TextFilePieces()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void TextFilePieces::fail(int error)
{
    ::close(m_descriptor);
    m_descriptor = -1;
    throw MetaFileError(m_path, errorText(error));
}

std::string_view TextFilePieces::next()
{
    m_buffer.resize(pieceSize);
    for (;;) {
        const auto count = ::read(m_descriptor, m_buffer.data(), m_buffer.size());
        // A count of 0 is the end and gives an empty piece. A read cut by a signal is tried again.
        if (count >= 0)
            return std::string_view(m_buffer).substr(0, static_cast<std::size_t>(count));
        if (errno != EINTR)
            fail(errno);
    }
}

void TextFilePieces::rewind()
{
    if (::lseek(m_descriptor, 0, SEEK_SET) < 0)
        fail(errno);
}

std::string TextFilePieces::withRest(std::string_view start)
{
    std::string content;
    // m_size is 0 for a pipe, so only start's size is reserved then.
    content.reserve(std::max(m_size, start.size()));
    // An empty start reads nothing more and yields empty content.
    for (auto piece = start; !piece.empty(); piece = next())
        content.append(piece);
    return content;
}

std::string readTextFile(const std::string &path)
{
    TextFilePieces file(path);
    return file.withRest(file.next());
}

FileTextWriter::FileTextWriter(const std::string &path)
    : m_path(path)
{
    const std::string target = resolvedTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw MetaFileError(path, errorText(EISDIR));

    // Renaming over a device or pipe would replace it with a regular file, so it is written
    // directly.
    if (exists && !S_ISREG(existing.st_mode)) {
        m_descriptor = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (m_descriptor < 0)
            throw MetaFileError(path, errorText(errno));
        return;
    }

    // The temporary file lies in the target's directory, so rename stays on one file system.
    std::string pattern = target + ".tmp-XXXXXX";
    m_descriptor = ::mkstemp(pattern.data());
    if (m_descriptor < 0)
        throw MetaFileError(path, errorText(errno));
    m_temporaryPath = pattern;
    m_targetPath = target;
    ::fchmod(m_descriptor, modeForNewFile(target));
}

FileTextWriter::~FileTextWriter()
{
    closeDescriptor();
    // An uncommitted temporary file is removed; the target stays as it was.
    if (!m_committed && !m_temporaryPath.empty())
        ::unlink(m_temporaryPath.c_str());
}

void FileTextWriter::closeDescriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

void FileTextWriter::fail(const std::string &what)
{
    throw MetaFileError(m_path, what);
}

void FileTextWriter::flushChunk(std::string_view chunk)
{
    if (m_descriptor < 0)
        fail("file is closed");
    while (!chunk.empty()) {
        // write may take fewer bytes than asked, so the loop sends the rest.
        const auto count = ::write(m_descriptor, chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            fail(errorText(errno));
        }
        chunk.remove_prefix(static_cast<std::size_t>(count));
    }
}

void FileTextWriter::commit()
{
    flush();
    if (m_temporaryPath.empty()) {
        closeDescriptor();
        m_committed = true;
        return;
    }
    // The data reaches the disk before the name points at it.
    if (::fsync(m_descriptor) != 0)
        fail(errorText(errno));
    const int descriptor = m_descriptor;
    // Cleared first, so a failing close is not repeated by the destructor, which then unlinks the
    // temporary file because m_committed is still false.
    m_descriptor = -1;
    if (::close(descriptor) != 0)
        fail(errorText(errno));
    if (::rename(m_temporaryPath.c_str(), m_targetPath.c_str()) != 0)
        fail(errorText(errno));
    m_committed = true;
}

} // namespace tarnwick
